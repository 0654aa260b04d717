// The real program starts on damaged progress and settings files, reaches the lesson chooser (with one warning for a
// progress naming no lesson or task), ends cleanly and leaves both files as they were.
#include "DrivenProgram.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

struct DamagedFiles {
    const char* name;
    QByteArray study;
    QByteArray setting;
    bool warned; // the progress names no lesson or task
};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

TEST(DamagedStateStartTest, TheProgramStartsAndLeavesTheFilesAsTheyWere)
{
    const DamagedFiles cases[] = {
        { "one byte each", QByteArray(1, '\x8C'), QByteArray(1, '\x07'), false },
        { "all bits set", QByteArray(16, '\xFF'), QByteArray(16, '\xFF'), true },
        { "extremes", QByteArray("\x00\x80\xFF\x7F\x01", 5), QByteArray("\xFF\x7F\x00\x80\x2C\x01\x00\x00\x00", 9),
            true },
        { "finished course", QByteArray("\x8D\x00\x01\x00", 4), QByteArray("\x01\x00\x7F\x00\x00\x00\x00", 7), false },
    };
    for (const DamagedFiles& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString program = PlaceProgram(dir.path());
        ASSERT_FALSE(program.isEmpty());
        // A bare course: every lesson's folder, no files; the chooser opens the lesson reached, within the list.
        for (int n = 1; n <= 140; ++n)
            ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Lessons/Script/Lesson_%1").arg(n)));
        writeAll(dir.filePath(QStringLiteral("Lessons/Title.zem")), {});
        writeAll(dir.filePath(QStringLiteral("Study.zem")), c.study);
        writeAll(dir.filePath(QStringLiteral("Setting.zem")), c.setting);

        QProcess run;
        // The driver closes the main menu once the lesson chooser is on screen.
        run.setProcessEnvironment(DrivenEnvironment(QStringLiteral("close-menu")));
        run.setWorkingDirectory(dir.path());
        run.start(program, {});
        ASSERT_TRUE(run.waitForStarted(5000));

        QByteArray out = ReadUntilActed(run);
        const bool ended = WaitForEnd(run);
        out += run.readAllStandardOutput();
        EXPECT_TRUE(out.contains("acted\n")) << out.toStdString() << run.readAllStandardError().toStdString();
        EXPECT_TRUE(ended);
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 0);
        const QByteArray warning
            = "box: The file " + QFile::encodeName(dir.filePath(QStringLiteral("Study.zem"))) + " is corrupted!\n";
        EXPECT_EQ(out.count("box: "), c.warned ? 1 : 0) << out.toStdString();
        EXPECT_EQ(out.contains(warning), c.warned) << out.toStdString();
        EXPECT_EQ(readAll(dir.filePath(QStringLiteral("Study.zem"))), c.study);
        EXPECT_EQ(readAll(dir.filePath(QStringLiteral("Setting.zem"))), c.setting);
    }
}

} // namespace
