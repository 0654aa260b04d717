// A course path resolves to the file that exists, whatever the case of its components or
// the slashes it is written with; existence tests see only ordinary files and folders.
#include "platform/base/Paths.h"
#include "support/ProgramFixture.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace
{

// The fixture lays out mixed-case names, an empty file, two dot files and an empty folder with a
// space in its name, all under the folder that root() names.
class PathsTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Four bytes, the size the stamp test expects.
        writeFile(QStringLiteral("Sound/right.WAV"), "RIFF");
        writeFile(QStringLiteral("Lessons/Script/Lesson_12/icwp.zem"), "x");
        writeFile(QStringLiteral("Lessons/Script/Lesson_12/1.wav"), "x");
        // It is empty, yet FileExists still counts it as an ordinary file.
        writeFile(QStringLiteral("Study.zem"), "");
        // Dot files count as neither file nor folder in the existence tests.
        writeFile(QStringLiteral(".hidden"), "x");
        writeFile(QStringLiteral("Sound/.secret.wav"), "x");
        QDir().mkpath(path(QStringLiteral("Empty Folder")));
    }
    // It ends in a slash so each case can append a path relative to the fixture's folder, and root
    // itself is expected back unchanged.
    QString root() const { return m_dir.path() + QLatin1Char('/'); }
};

TEST_F(PathsTest, APathResolvesToTheFileThatExists)
{
    struct {
        const char* asked;
        const char* found;
    } const cases[] = {
        { "Sound/right.WAV", "Sound/right.WAV" },
        { "Sound\\right.WAV", "Sound/right.WAV" },
        { "sound/RIGHT.wav", "Sound/right.WAV" },
        { "SOUND\\Right.Wav", "Sound/right.WAV" },
        { "lessons\\script\\lesson_12\\ICWP.ZEM", "Lessons/Script/Lesson_12/icwp.zem" },
        { "Lessons\\Script\\Lesson_12\\1.WAV", "Lessons/Script/Lesson_12/1.wav" },
        { "study.zem", "Study.zem" },
        { "empty folder", "Empty Folder" },
        { "EMPTY FOLDER/", "Empty Folder/" },
        { "Sound//right.wav", "Sound/right.WAV" },
    };
    // Backslashes become slashes and each component takes its case on disk. A doubled slash
    // collapses and a trailing slash is kept, so "EMPTY FOLDER/" gives "Empty Folder/".
    for (const auto& c : cases) {
        EXPECT_EQ(ResolvePath(root() + QString::fromUtf8(c.asked)), root() + QString::fromUtf8(c.found)) << c.asked;
    }
}

TEST_F(PathsTest, AMissingPathComesBackAsWritten)
{
    struct {
        const char* asked;
        const char* result;
    } const cases[] = {
        // Nothing under the course folder matches: unchanged, slashes turned.
        { "Video\\clip.mpg", "Video/clip.mpg" },
        { "Sounds/right.wav", "Sounds/right.wav" },
        // The folders that exist are found; the missing file keeps its name.
        { "sound\\missing.wav", "Sound/missing.wav" },
        { "lessons/Script/Lesson_13/icwp.zem", "Lessons/Script/Lesson_13/icwp.zem" },
        { "Setting.zem", "Setting.zem" },
    };
    // Components are matched while they exist, and from the first missing one the rest stays as
    // written. In "lessons/Script/Lesson_13/icwp.zem" only "Lessons" changes, even though
    // Lesson_12 holds an icwp.zem.
    for (const auto& c : cases) {
        EXPECT_EQ(ResolvePath(root() + QString::fromUtf8(c.asked)), root() + QString::fromUtf8(c.result)) << c.asked;
    }
    // An empty path stays empty, and a relative path outside the fixture only has its slashes
    // turned.
    EXPECT_EQ(ResolvePath(QString()), QString());
    EXPECT_EQ(ResolvePath(QStringLiteral("no\\such\\relative.txt")), QStringLiteral("no/such/relative.txt"));
}

TEST_F(PathsTest, TheExactPathIsUsedWhenItExists)
{
    // Two names differing only in case: the one asked for wins.
    writeFile(QStringLiteral("Sound/RIGHT.wav"), "other");
    // With both Sound/right.WAV and Sound/RIGHT.wav on disk, an exact match is taken before a
    // case-blind one, so each spelling reaches its own file.
    EXPECT_EQ(ResolvePath(root() + QStringLiteral("Sound/RIGHT.wav")), root() + QStringLiteral("Sound/RIGHT.wav"));
    EXPECT_EQ(ResolvePath(root() + QStringLiteral("Sound\\right.WAV")), root() + QStringLiteral("Sound/right.WAV"));
}

TEST_F(PathsTest, FileExistsSeesOnlyOrdinaryFilesAndFolderExistsOnlyFolders)
{
    struct {
        const char* asked;
        bool file;
        bool folder;
    } const cases[] = {
        { "sound\\RIGHT.wav", true, false },
        { "Study.zem", true, false },
        { "Sound", false, true },
        { "sound\\", false, true },
        { "empty folder", false, true },
        { ".hidden", false, false },
        { "Sound/.secret.wav", false, false },
        { "Sound/missing.wav", false, false },
        { "Nowhere", false, false },
        { "", false, false },
    };
    for (const auto& c : cases) {
        // An empty case passes a null path rather than root(), which would name an existing
        // folder.
        const QString full = QString::fromUtf8(c.asked).isEmpty() ? QString() : root() + QString::fromUtf8(c.asked);
        EXPECT_EQ(FileExists(full), c.file) << c.asked;
        EXPECT_EQ(FolderExists(full), c.folder) << c.asked;
    }
}

// A file's stamp changes with what is written to it; only a file has one.
TEST_F(PathsTest, AStampTellsAFileRewrittenFromTheSameFile)
{
    // Folders, a missing file and a wrongly cased name all give no stamp, so StampOf is expected
    // not to resolve case the way ResolvePath does.
    for (const char* notAFile : { "Sound", "Empty Folder", "Sound/missing.wav", "sound/RIGHT.wav" })
        EXPECT_FALSE(StampOf(root() + QString::fromUtf8(notAFile))) << notAFile;

    const QString file = root() + QStringLiteral("Sound/right.WAV");
    const std::optional<FileStamp> first = StampOf(file);
    ASSERT_TRUE(first);
    // The four bytes of "RIFF" written in SetUp.
    EXPECT_EQ(first->size, 4);
    // Two stamps of an unchanged file compare equal.
    EXPECT_EQ(StampOf(file), first);

    // The same size, written again a second later.
    writeFile(QStringLiteral("Sound/right.WAV"), "RIFX");
    // The new content keeps the same size. The modification time is pushed a second forward, so
    // the stamps are expected to differ even if the rewrite falls in the same clock second as the
    // first write.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        f.setFileTime(f.fileTime(QFileDevice::FileModificationTime).addSecs(1), QFileDevice::FileModificationTime));
    f.close();
    const std::optional<FileStamp> second = StampOf(file);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->size, 4);
    EXPECT_NE(second, first);
}

} // namespace
