// Every way of ending the real program ends the process at once with code 0 and writes no file, leaving its
// sound-server connections to the process's end.
#include "DrivenProgram.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

struct ExitPath {
    const char* action;
    bool warning; // the display check is forced to fail, so the start-up warning shows
};

void PrintTo(const ExitPath& path, std::ostream* os)
{
    *os << path.action;
}

class ExitPathsTest : public ::testing::TestWithParam<ExitPath>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The program's folder is the course folder: a bare course whose files read as empty.
        m_program = PlaceProgram(m_dir.path());
        ASSERT_FALSE(m_program.isEmpty());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Lessons/Script/Lesson_1")));
        QFile title(m_dir.filePath(QStringLiteral("Lessons/Title.zem")));
        ASSERT_TRUE(title.open(QIODevice::WriteOnly));
        title.close();
        m_before = files();
    }

    QStringList files() const
    {
        QStringList list;
        QDir dir(m_dir.path());
        for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
            list.append(info.fileName());
        return list;
    }

    QTemporaryDir m_dir;
    QString m_program;
    QStringList m_before;
};

TEST_P(ExitPathsTest, EndsTheProcessWithCodeZeroCreatingNoFile)
{
    const ExitPath path = GetParam();
    QProcess program;
    QProcessEnvironment env = DrivenEnvironment(QString::fromLatin1(path.action));
    if (path.warning)
        env.insert(QStringLiteral("TESSALY_FAIL_DISPLAY_CHECK"), QStringLiteral("1"));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(m_dir.path());
    program.start(m_program, {});
    ASSERT_TRUE(program.waitForStarted(5000));

    // Start-up, then the driver's action.
    QByteArray out = ReadUntilActed(program);
    ASSERT_TRUE(out.contains("acted\n")) << out.toStdString() << program.readAllStandardError().toStdString();

    QElapsedTimer ending;
    ending.start();
    const bool ended = WaitForEnd(program);
    out += program.readAllStandardOutput();
    // What the program wrote on standard error goes with every failure: a sanitizer's report, a crash's cause.
    const std::string err = "its standard error:\n" + program.readAllStandardError().toStdString();
    EXPECT_TRUE(ended) << "still running " << ending.elapsed() << " ms after the action; " << err;
    if (program.exitStatus() == QProcess::CrashExit)
        ADD_FAILURE() << "ended by signal " << program.exitCode() << "; " << err;
    else
        EXPECT_EQ(program.exitCode(), 0) << err;
    EXPECT_FALSE(out.contains("box: ")) << out.toStdString();
    EXPECT_FALSE(out.contains("sound server: ")) << out.toStdString();
    EXPECT_EQ(files(), m_before);
}

INSTANTIATE_TEST_SUITE_P(EveryEnd, ExitPathsTest,
    ::testing::Values(ExitPath { "cancel", true }, ExitPath { "close-warning", true }, ExitPath { "exit-item", false },
        ExitPath { "escape", false }, ExitPath { "close-backdrop", false }, ExitPath { "close-menu", false }),
    [](const ::testing::TestParamInfo<ExitPath>& info) {
        QString name = QString::fromLatin1(info.param.action);
        name.remove(QLatin1Char('-'));
        return name.toStdString();
    });

} // namespace
