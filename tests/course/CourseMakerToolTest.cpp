// coursemaker encodes UTF-8 text into a course file, decodes one as the program reads it, and fails with one line.
#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/ui/DataFile.h"
#include "support/ProgramFixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace
{

struct ToolRun {
    // Stays -1 when the tool does not finish, so a later exit-code check on such a run also fails.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

class CourseMakerToolTest : public ProgramFixture
{
protected:
    ToolRun coursemaker(const QStringList& arguments)
    {
        QProcess process;
        // Runs the built tool in the fixture folder, so relative file arguments resolve there.
        process.setWorkingDirectory(m_dir.path());
        process.start(QStringLiteral(COURSEMAKER_PATH), arguments);
        ToolRun run;
        // Waits up to 30 seconds. A timeout or a crash records one failure and returns the run
        // with no output.
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
            ADD_FAILURE() << "coursemaker did not finish";
            return run;
        }
        run.exitCode = process.exitCode();
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }

    void expectOneLineError(const ToolRun& run, const char* what)
    {
        // A failure must exit non-zero, print nothing on standard output and write exactly one
        // newline-terminated line to standard error.
        EXPECT_NE(run.exitCode, 0) << what;
        EXPECT_TRUE(run.out.isEmpty()) << what;
        EXPECT_TRUE(run.err.endsWith('\n')) << what;
        EXPECT_EQ(run.err.count('\n'), 1) << what << ": " << run.err.constData();
    }
};

} // namespace

TEST_F(CourseMakerToolTest, EncodeThenDecodePrintsTheLines)
{
    const QStringList lines { "zh.ao3 x.ue2", QString::fromUtf8("找学"), "look for; learn", "" };
    const QByteArray text = lines.join("\r\n").toUtf8();
    // The input starts with a UTF-8 byte order mark and uses CRLF line ends with an empty last
    // line. The decoded output below has LF ends, no mark and no empty final line.
    writeFile(QStringLiteral("in.txt"), QByteArray("\xEF\xBB\xBF") + text);
    // Creates the Lessons folder so the output path exists; allFiles then shows that encoding
    // wrote only the one output file.
    writeFile(QStringLiteral("Lessons/keep"), QByteArray());

    const ToolRun encoded = coursemaker({ "encode", "--tag", "RW", "in.txt", path("Lessons/icwp.zem") });
    ASSERT_EQ(encoded.exitCode, 0) << encoded.err.constData();
    EXPECT_TRUE(encoded.out.isEmpty());
    EXPECT_TRUE(encoded.err.isEmpty());
    EXPECT_EQ(allFiles(), QStringList({ "Lessons/icwp.zem", "Lessons/keep", "in.txt" }));
    const QByteArray bytes = readFile(QStringLiteral("Lessons/icwp.zem"));
    // The encoded file's length is a whole multiple of six bytes.
    EXPECT_EQ(bytes.size() % 6, 0);

    const ToolRun decoded = coursemaker({ "decode", "--tag", "RW", path("Lessons/icwp.zem") });
    ASSERT_EQ(decoded.exitCode, 0) << decoded.err.constData();
    EXPECT_EQ(QString::fromUtf8(decoded.out), QString::fromUtf8("zh.ao3 x.ue2\n找学\nlook for; learn\n"));

    // It prints what the program's reader gives.
    ReadDataFile(path("Lessons/icwp.zem"), "RW", 0);
    QString read;
    for (const QString& line : FileLines)
        read += line + "\n";
    EXPECT_EQ(QString::fromUtf8(decoded.out), read);

    // The same text gives the same file again.
    ASSERT_EQ(coursemaker({ "encode", "--tag", "RW", "in.txt", "again.zem" }).exitCode, 0);
    // Encoding the same text again gives identical bytes.
    EXPECT_EQ(readFile(QStringLiteral("again.zem")), bytes);
}

TEST_F(CourseMakerToolTest, FailuresExitWithOneLine)
{
    writeFile(QStringLiteral("in.txt"), QByteArray("hello\n"));
    writeFile(QStringLiteral("latin1.txt"), QByteArray("caf\xE9\n"));
    // The explicit length of 4 keeps the NUL and the bytes after it. The latin1 file's single 0xE9
    // byte is not valid UTF-8.
    writeFile(QStringLiteral("nul.txt"), QByteArray("a\0b\n", 4));
    writeFile(QStringLiteral("in.zem"), QByteArray(12, '\0'));
    // Each failing run must leave the folder exactly as it was, with no partial output file.
    const QStringList before = allFiles();
    struct Case {
        const char* name;
        QStringList arguments;
    };
    const Case cases[] = {
        { "bad tag, encode", { "encode", "--tag", "XX", "in.txt", "out.zem" } },
        { "bad tag, decode", { "decode", "--tag", "rt", "in.zem" } },
        { "no tag", { "decode", "in.zem" } },
        { "tag without value", { "decode", "in.zem", "--tag" } },
        { "no command", {} },
        { "unknown command", { "show", "--tag", "RT", "in.zem" } },
        { "missing input, encode", { "encode", "--tag", "RT", "none.txt", "out.zem" } },
        { "missing input, decode", { "decode", "--tag", "RT", "none.zem" } },
        { "input in a missing folder", { "decode", "--tag", "RT", "Nowhere/none.zem" } },
        { "a folder as input", { "decode", "--tag", "RT", "." } },
        { "input not UTF-8", { "encode", "--tag", "RT", "latin1.txt", "out.zem" } },
        { "a NUL character, which would read back as blanks", { "encode", "--tag", "RT", "nul.txt", "out.zem" } },
        { "output in a missing folder", { "encode", "--tag", "RT", "in.txt", "Nowhere/out.zem" } },
        { "layout with a file", { "layout", "in.txt" } },
        { "layout with a tag", { "layout", "--tag", "RT" } },
    };
    for (const Case& c : cases) {
        expectOneLineError(coursemaker(c.arguments), c.name);
        EXPECT_EQ(allFiles(), before) << c.name;
    }
}

// The sample maker names its files from these patterns: each one filled in is the path the program reads.
TEST_F(CourseMakerToolTest, LayoutGivesThePathOfEveryCourseFile)
{
    const ToolRun run = coursemaker({ "layout" });
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    // The layout command prints a JSON object from pattern names to paths with {part}
    // placeholders.
    const QJsonObject patterns = QJsonDocument::fromJson(run.out).object();

    struct Case {
        const char* name;
        QList<std::pair<QString, QString>> values;
        QString program; // the path the program reads
        const char* expected;
    };
    const Case cases[] = {
        { "lessonTitles", {}, LessonTitlesFile(), "Lessons/Title.zem" },
        { "lessonText", { { "lesson", "12" } }, LessonTextFile(12), "Lessons/Script/Lesson_12/lifr.zem" },
        { "lessonWords", { { "lesson", "1" } }, LessonWordsFile(1), "Lessons/Script/Lesson_1/icwp.zem" },
        { "lessonQuestions", { { "lesson", "140" } }, LessonQuestionsFile(140), "Lessons/Script/Lesson_140/ogae.zem" },
        { "lessonTimings", { { "lesson", "81" } }, LessonTimingsFile(81), "Lessons/Script/Lesson_81/yeap.zem" },
        { "lessonLineRecording", { { "lesson", "12" }, { "line", "3" } }, LessonLineRecording(12, 3),
            "Lessons/Sound/Lesson_12/3.wav" },
        { "listeningRecording", { { "lesson", "82" } }, ListeningRecording(82), "Lessons/Sound/82.mp3" },
        { "listeningPicture", { { "lesson", "81" }, { "picture", "2" } }, ListeningPicture(81, 2),
            "Lessons/Picture/Lesson_81/2.jpg" },
        { "vocabularyFile", { { "file", "20" } }, VocabularyFile(20), "Vocabulary/ci20.zem" },
        { "spokenCategoryFile", { { "category", "7" } }, SpokenCategoryFile(7), "Spoken/Script_7.zem" },
        { "spokenPlainFile", { { "file", "1" } }, SpokenPlainFile(1), "Spoken/Script1.zem" },
        { "dialoguesFile", {}, DialoguesFile(), "Spoken/Script.zem" },
        { "dialogueRecording", { { "name", "hay.wav" } }, DialogueRecording(QStringLiteral("hay.wav")),
            "Spoken/Sound/hay.wav" },
        { "goodbyeRecording", {}, GoodbyeRecording(), "Spoken/Sound/b.wav" },
        { "rightSound", {}, RightSound(), "Sound/right.WAV" },
        { "wrongSound", {}, WrongSound(), "Sound/wrong.WAV" },
        { "carefulSound", {}, CarefulSound(), "Sound/careful.WAV" },
        { "carryOnSound", {}, CarryOnSound(), "Sound/carryon.WAV" },
        { "numberRecording", { { "code", "a" } }, NumberRecording(QStringLiteral("a")), "Numbers/a.wav" },
        { "strokeFile", { { "n", "200" } }, StrokeFile(200), "Characters/200.zem" },
        { "syllableRecording", { { "letter", "Z" }, { "syllable", "zhuang1" } },
            SyllableRecording(QStringLiteral("zhuang1")), "Phonetic Symbols/Z/zhuang1.wav" },
    };
    QStringList names;
    for (const Case& c : cases) {
        names << QString::fromLatin1(c.name);
        QString filled = patterns.value(QString::fromLatin1(c.name)).toString();
        for (const auto& [part, value] : c.values)
            filled.replace(QLatin1Char('{') + part + QLatin1Char('}'), value);
        EXPECT_EQ(filled, QString::fromUtf8(c.expected)) << c.name;
        // The program's own path function must give the same path, so the tool and the program
        // agree on every file.
        EXPECT_EQ(c.program, QString::fromUtf8(c.expected)) << c.name;
    }
    QStringList given = patterns.keys();
    given.sort();
    names.sort();
    // The sorted names must match exactly, so every pattern the tool prints is checked here and
    // every case is printed by the tool.
    EXPECT_EQ(given, names);
}
