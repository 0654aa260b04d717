// The synthetic course is a full-size course made the same way from the same seed, and the program loads all of it.
#include "course/synthetic/SyntheticCourse.h"
#include "core/Module1.h"
#include "core/ui/DataFile.h"
#include "core/ui/SpokenSentences.h"
#include "platform/ui/Windows.h"
#include "shell/LoadData.h"
#include "support/ProgramFixture.h"
#include "support/Timers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

namespace
{

QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(file), f.readAll());
    }
    return files;
}

class SyntheticCourseTest : public ProgramFixture
{
protected:
    int lineCount(const QString& relative, const char* tag)
    {
        ReadDataFile(path(relative), QString::fromLatin1(tag), 0);
        const int lines = FileLineCount;
        FileLines.clear();
        FileLineCount = 0;
        return lines;
    }
};

TEST_F(SyntheticCourseTest, TheSameSeedMakesTheSameFiles)
{
    QTemporaryDir a;
    QTemporaryDir b;
    QTemporaryDir c;
    ASSERT_TRUE(MakeSyntheticCourse(a.path(), 5).ok);
    ASSERT_TRUE(MakeSyntheticCourse(b.path(), 5).ok);
    ASSERT_TRUE(MakeSyntheticCourse(c.path(), 6).ok);
    const auto first = filesUnder(a.path());
    EXPECT_EQ(first.size(), 472);
    EXPECT_TRUE(first == filesUnder(b.path()));
    const auto other = filesUnder(c.path());
    EXPECT_EQ(other.keys(), first.keys());
    EXPECT_NE(other.value(QStringLiteral("Lessons/Title.zem")), first.value(QStringLiteral("Lessons/Title.zem")));
}

TEST_F(SyntheticCourseTest, FilesHaveTheSizesOfARealCourse)
{
    const SyntheticCourseSummary made = MakeSyntheticCourse(path(QString()), 3);
    ASSERT_TRUE(made.ok);
    EXPECT_EQ(made.files, 472);

    ReadDataFile(path(QStringLiteral("Lessons/Title.zem")), QStringLiteral("RT"), 0);
    ASSERT_EQ(FileLineCount, 140);
    const Array1<QString> titles = FileLines;

    int words = 0;
    int sentences = 0;
    for (int lesson = 1; lesson <= 140; ++lesson) {
        SCOPED_TRACE(lesson);
        const QString folder = QStringLiteral("Lessons/Script/Lesson_%1/").arg(lesson);
        const int wordLines = lineCount(folder + QStringLiteral("icwp.zem"), "RW");
        EXPECT_EQ(wordLines % 3, 0);
        EXPECT_GE(wordLines / 3, 15);
        EXPECT_LE(wordLines / 3, 40);
        words += wordLines / 3;

        ReadDataFile(path(folder + QStringLiteral("lifr.zem")), QStringLiteral("RT"), 0);
        const int header = lesson <= 80 ? 1 : 2;
        EXPECT_GE(FileLineCount - header, 10);
        EXPECT_LE(FileLineCount - header, 31);
        if (lesson > 80) {
            EXPECT_EQ(FileLines(2), titles(lesson));
        }
        sentences += FileLineCount - header;

        EXPECT_GE(lineCount(folder + QStringLiteral("ogae.zem"), "RQ"), 3 * 5);
    }
    EXPECT_EQ(words, made.lessonWords);
    EXPECT_EQ(sentences, made.exampleSentences);

    int vocabulary = 0;
    for (int file = 1; file <= 20; ++file) {
        const int lines = lineCount(QStringLiteral("Vocabulary/ci%1.zem").arg(file), "VO");
        EXPECT_EQ(lines % 3, 0);
        EXPECT_GE(lines / 3, 900);
        EXPECT_LE(lines / 3, 1100);
        vocabulary += lines / 3;
    }
    EXPECT_EQ(vocabulary, made.vocabularyWords);

    int spoken = 0;
    for (int k = 1; k <= 20; ++k)
        spoken += lineCount(QStringLiteral("Spoken/Script_%1.zem").arg(k), "SP") / 3;
    EXPECT_EQ(spoken, made.categorisedSentences);
    spoken = 0;
    for (int i = 1; i <= 11; ++i)
        spoken += lineCount(QStringLiteral("Spoken/Script%1.zem").arg(i), "SP") / 3;
    EXPECT_EQ(spoken, made.plainSentences);
    EXPECT_GE(made.categorisedSentences + made.plainSentences, 2000);
    EXPECT_FALSE(exists(QStringLiteral("Spoken/Script12.zem")));
}

TEST_F(SyntheticCourseTest, ScaleMultipliesOnlyTheVocabularyFiles)
{
    QTemporaryDir single;
    QTemporaryDir twice;
    const SyntheticCourseSummary one = MakeSyntheticCourse(single.path(), 9, 1.0);
    const SyntheticCourseSummary two = MakeSyntheticCourse(twice.path(), 9, 2.0);
    ASSERT_TRUE(one.ok && two.ok);
    EXPECT_EQ(two.lessonWords, one.lessonWords);
    EXPECT_EQ(two.exampleSentences, one.exampleSentences);
    EXPECT_GE(two.vocabularyWords, 2 * 20 * 900);
    EXPECT_LE(two.vocabularyWords, 2 * 20 * 1100);
    const auto a = filesUnder(single.path());
    const auto b = filesUnder(twice.path());
    EXPECT_EQ(a.value(QStringLiteral("Lessons/Script/Lesson_140/icwp.zem")),
        b.value(QStringLiteral("Lessons/Script/Lesson_140/icwp.zem")));
    EXPECT_GT(
        b.value(QStringLiteral("Vocabulary/ci1.zem")).size(), a.value(QStringLiteral("Vocabulary/ci1.zem")).size());
}

TEST_F(SyntheticCourseTest, TheWholeCourseLoads)
{
    struct Case {
        double scale;
        bool capped;
    };
    for (const Case c : { Case { 1.0, false }, Case { 2.0, true } }) {
        SCOPED_TRACE(c.scale);
        ResetProgramState();
        QTemporaryDir folder;
        AppFolder = folder.path() + QLatin1Char('/');
        const SyntheticCourseSummary made = MakeSyntheticCourse(folder.path(), 21, c.scale);
        ASSERT_TRUE(made.ok);

        int finished = 0;
        SetLoadingFinishedHook(linkOwner(), [&] { ++finished; });
        QPointer<LoadData> window = &Windows::Load<LoadData>();
        EXPECT_TRUE(FireTimer(window->Timer1));
        EXPECT_EQ(finished, 1);

        const int words = made.lessonWords + made.vocabularyWords;
        EXPECT_EQ(LessonVocabCount, made.lessonWords);
        EXPECT_EQ(VocabCount, c.capped ? 32767 : words);
        EXPECT_EQ(c.capped, words > 32767);
        EXPECT_EQ(VocabPinyinCount, VocabCount);
        EXPECT_EQ(ExampleSentenceCount, made.exampleSentences);
        EXPECT_FALSE(LessonTitles(140).isEmpty());
        EXPECT_GT(CharacterCount, 2000);
        EXPECT_EQ(CharacterIndex.size(), CharacterCount);
        EXPECT_EQ(window->ProgressBar2.Value(), 160);
        EXPECT_EQ(window->ProgressBar3.Value(), 140);
        EXPECT_EQ(window->ProgressBar4.Max(), VocabCount);
        EXPECT_EQ(window->ProgressBar4.Value(), VocabCount);

        LoadSpokenScripts();
        EXPECT_EQ(SpokenCategorisedCount, made.categorisedSentences);
        EXPECT_EQ(SpokenCount, made.categorisedSentences + made.plainSentences);
        Windows::Reset();
    }
}

} // namespace
