// coursemaker encodes UTF-8 text into a course file, decodes one as the program reads it, and fails with one line.
#include "core/DataFile.h"
#include "core/Module1.h"
#include "support/ProgramFixture.h"

#include <QProcess>

namespace
{

struct ToolRun {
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
        process.setWorkingDirectory(m_dir.path());
        process.start(QStringLiteral(COURSEMAKER_PATH), arguments);
        ToolRun run;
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
    writeFile(QStringLiteral("in.txt"), QByteArray("\xEF\xBB\xBF") + text);
    writeFile(QStringLiteral("Lessons/keep"), QByteArray());

    const ToolRun encoded = coursemaker({ "encode", "--tag", "RW", "in.txt", path("Lessons/icwp.zem") });
    ASSERT_EQ(encoded.exitCode, 0) << encoded.err.constData();
    EXPECT_TRUE(encoded.out.isEmpty());
    EXPECT_TRUE(encoded.err.isEmpty());
    EXPECT_EQ(allFiles(), QStringList({ "Lessons/icwp.zem", "Lessons/keep", "in.txt" }));
    const QByteArray bytes = readFile(QStringLiteral("Lessons/icwp.zem"));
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
    EXPECT_EQ(readFile(QStringLiteral("again.zem")), bytes);
}

TEST_F(CourseMakerToolTest, FailuresExitWithOneLine)
{
    writeFile(QStringLiteral("in.txt"), QByteArray("hello\n"));
    writeFile(QStringLiteral("latin1.txt"), QByteArray("caf\xE9\n"));
    writeFile(QStringLiteral("nul.txt"), QByteArray("a\0b\n", 4));
    writeFile(QStringLiteral("in.zem"), QByteArray(12, '\0'));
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
    };
    for (const Case& c : cases) {
        expectOneLineError(coursemaker(c.arguments), c.name);
        EXPECT_EQ(allFiles(), before) << c.name;
    }
}
