// Every fuzz target's seed inputs and the inputs of its past findings pass its checks in the normal build.
#include "tests/fuzz/FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// FuzzEntries.h is included twice: here, with FUZZ_ENTRY declaring name_Initialize and
// name_TestOneInput for each name it lists, and below to build the table.
#define FUZZ_ENTRY(name)                                                                                               \
    extern "C" int name##_Initialize(int*, char***);                                                                   \
    extern "C" int name##_TestOneInput(const uint8_t*, size_t);
#include "FuzzEntries.h"
#undef FUZZ_ENTRY

namespace
{

// One target as the test runs it: its name, shown in test names, and its two entry points.
struct Target {
    const char* name;
    int (*initialize)(int*, char***);
    int (*testOneInput)(const uint8_t*, size_t);
};

// One table entry per name, in the order FuzzEntries.h lists them.
#define FUZZ_ENTRY(name) Target { #name, name##_Initialize, name##_TestOneInput },
const Target Targets[] = {
#include "FuzzEntries.h"
};
#undef FUZZ_ENTRY

// The files under base that a pattern of "/"-separated names matches, "*" matching within one name.
QStringList matching(const QString& base, const QString& pattern)
{
    QStringList found { base };
    for (const QString& part : pattern.split(QLatin1Char('/'))) {
        QStringList next;
        for (const QString& dir : found)
            for (const QString& name :
                QDir(dir).entryList({ part }, QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name))
                next.append(dir + QLatin1Char('/') + name);
        found = next;
    }
    return found;
}

// The sample course's text files, made once by its maker script (the fuzz script seeds from the same files).
const QString& sampleCourse()
{
    // All three are static, so the maker script runs at most once per process and its folders live
    // until exit.
    static QTemporaryDir out;
    static QTemporaryDir work;
    static const bool made = [] {
        QProcess process;
        process.start(QStringLiteral(NODE_PATH),
            { QStringLiteral(MAKE_SAMPLE_SCRIPT), QStringLiteral("--text-only"), QStringLiteral("--source"),
                QStringLiteral(REPOSITORY_DIR "/course/sample"), QStringLiteral("--out"), out.path(),
                QStringLiteral("--work"), work.path(), QStringLiteral("--coursemaker"),
                QStringLiteral(COURSEMAKER_PATH) });
        // The course counts as made only if the script exits normally with code 0 within 120
        // seconds; otherwise the path is empty.
        return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }();
    static const QString path = made ? out.path() : QString();
    return path;
}

// The inputs of one target: its seeds, the sample course's files that the list names for it, and its findings.
QStringList inputsOf(const QString& target)
{
    QStringList inputs;
    const QString fuzz = QStringLiteral(FUZZ_INPUTS_DIR);
    // The target's own inputs are every file in seeds/<target> and regressions/<target>.
    for (const QString& folder : { QStringLiteral("seeds"), QStringLiteral("regressions") })
        inputs += matching(fuzz + QLatin1Char('/') + folder, target + QStringLiteral("/*"));

    QFile list(fuzz + QStringLiteral("/seeds/course.txt"));
    EXPECT_TRUE(list.open(QIODevice::ReadOnly));
    // Each line of course.txt is a target name followed by patterns; lines naming another target
    // or blank lines are skipped.
    for (const QString& line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'))) {
        const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (words.isEmpty() || words.first() != target)
            continue;
        for (const QString& pattern : words.mid(1)) {
            if (pattern.startsWith(QLatin1String("source:"))) {
                // mid(7) drops the "source:" prefix, and the rest is matched under the repository
                // instead of the sample course.
                inputs += matching(QStringLiteral(REPOSITORY_DIR), pattern.mid(7));
            } else {
                // The sample course is made only when a line asks for one of its files, and a
                // failure to make it fails the test without stopping it.
                EXPECT_FALSE(sampleCourse().isEmpty()) << "the sample course could not be made";
                if (!sampleCourse().isEmpty())
                    inputs += matching(sampleCourse(), pattern);
            }
        }
    }
    return inputs;
}

// The target's name in test listings, not its bytes.
void PrintTo(const Target& target, std::ostream* os)
{
    *os << target.name;
}

class FuzzReplayTest : public ::testing::TestWithParam<Target>
{
};

} // namespace

TEST_P(FuzzReplayTest, SeedsAndFindingsPassTheTargetsChecks)
{
    const Target& target = GetParam();
    int argc = 0;
    char** argv = nullptr;
    // SetUpFuzzing's folder is static, so every target run in this process shares the same
    // AppFolder.
    target.initialize(&argc, &argv);

    const QStringList inputs = inputsOf(QString::fromLatin1(target.name));
    EXPECT_FALSE(inputs.isEmpty()) << "every target has a seed";
    for (const QString& path : inputs) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = file.readAll();
        // In this build FuzzFailure throws, so a failing input adds a failure naming its path and
        // the loop goes on with the next; any other exception is not caught here.
        try {
            target.testOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
        } catch (const FuzzFinding& finding) {
            ADD_FAILURE() << path.toStdString() << ": " << finding.what();
        }
    }
}

// Each instance is named after its target, so a listing shows
// Targets/FuzzReplayTest.SeedsAndFindingsPassTheTargetsChecks/<name>.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest, ::testing::ValuesIn(Targets),
    [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });
