// Every way of ending the real program ends the process at once with code 0 and writes no file.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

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
        m_program = m_dir.filePath(QStringLiteral("tessaly"));
        // A hard link where the folders share a file system, else a copy.
        if (::link(TESSALY_PATH, QFile::encodeName(m_program).constData()) != 0) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(TESSALY_PATH), m_program));
        }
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
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString runtimeFirst = QStringLiteral(SANITIZER_RUNTIME);
    if (runtimeFirst.isEmpty()) {
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(EXIT_DRIVER_PATH));
    } else {
        // A sanitized program: its runtime comes before the driver, and the leaks known in libraries are left.
        env.insert(QStringLiteral("LD_PRELOAD"), runtimeFirst + QLatin1Char(':') + QStringLiteral(EXIT_DRIVER_PATH));
        env.insert(QStringLiteral("LSAN_OPTIONS"),
            QStringLiteral("suppressions=" SANITIZERS_DIR "/lsan.supp:print_suppressions=0"));
    }
    env.insert(QStringLiteral("TESSALY_DRIVE"), QString::fromLatin1(path.action));
    if (path.warning)
        env.insert(QStringLiteral("TESSALY_FAIL_DISPLAY_CHECK"), QStringLiteral("1"));
    else
        env.remove(QStringLiteral("TESSALY_FAIL_DISPLAY_CHECK"));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(m_dir.path());
    program.start(m_program, {});
    ASSERT_TRUE(program.waitForStarted(5000));

    // Start-up, then the driver's action.
    QByteArray out;
    QElapsedTimer waited;
    waited.start();
    while (!out.contains("acted\n") && program.state() == QProcess::Running && waited.elapsed() < 20000) {
        program.waitForReadyRead(200);
        out += program.readAllStandardOutput();
    }
    ASSERT_TRUE(out.contains("acted\n")) << out.toStdString() << program.readAllStandardError().toStdString();

    QElapsedTimer ending;
    ending.start();
    const bool ended = program.waitForFinished(5000);
    if (!ended) {
        program.kill();
        program.waitForFinished(2000);
    }
    out += program.readAllStandardOutput();
    EXPECT_TRUE(ended) << "still running " << ending.elapsed() << " ms after the action";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_FALSE(out.contains("box: ")) << out.toStdString();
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
