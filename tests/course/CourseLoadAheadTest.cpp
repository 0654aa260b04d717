// The start-up load done ahead gives the program what the three loading steps give, or leaves it to them.
#include "core/Module1.h"
#include "core/ui/CourseData.h"
#include "course/maker/DataFileEncoder.h"
#include "course/synthetic/SyntheticCourse.h"
#include "platform/base/FileFault.h"
#include "platform/base/Random.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Windows.h"
#include "shell/LoadData.h"
#include "support/MsgBoxRecorder.h"
#include "support/ProgramFixture.h"
#include "support/QtPrinters.h"
#include "support/TextOnlyCourse.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace
{

// The three bars of a loading window, outside any window.
struct Bars {
    ProgressBar vocabulary;
    ProgressBar sentences;
    ProgressBar characters;
    // Builds a LoadingBars from the three members on each call, so each loading step and the load
    // ahead get one over the same bars.
    LoadingBars loading() { return { vocabulary, sentences, characters }; }
};

// Every table the load fills and the bars it leaves, as text.
QStringList loaded(Bars& bars)
{
    QStringList dump;
    // Each table's counts come before its entries, so a difference in size shows at that count
    // line before entries start to shift.
    dump << QStringLiteral("titles %1").arg(LessonTitles.size());
    for (const QString& title : LessonTitles)
        dump << title;
    dump << QStringLiteral("words %1 %2 %3 %4 %5")
                .arg(VocabCount)
                .arg(VocabPinyinCount)
                .arg(LessonVocabCount)
                .arg(VocabWords.entries())
                .arg(VocabPinyin.size());
    // The vocabulary tables are read from index 1 to entries(). Each line joins both word columns,
    // the pinyin and both source numbers with '|'.
    for (int k = 1; k <= VocabWords.entries(); ++k)
        dump << VocabWords(0, k) + u'|' + VocabWords(1, k) + u'|' + VocabPinyin(k) + u'|'
                + QString::number(VocabSource(0, k)) + u'|' + QString::number(VocabSource(1, k));
    dump << QStringLiteral("sentences %1 %2").arg(ExampleSentenceCount).arg(ExampleSentences.size());
    for (int i = 1; i <= ExampleSentences.size(); ++i)
        dump << ExampleSentences(i) + u'|' + QString::number(ExampleSentenceLesson(i));
    dump << QStringLiteral("characters %1 %2").arg(CharacterCount).arg(CharacterIndex.size());
    for (const CharacterEntry& entry : CharacterIndex) {
        QString line = entry.Char + u' ' + QString::number(entry.ReadingCount);
        // Each character's line holds its reading count and then all six fields of every reading,
        // so an order or field difference changes the line.
        for (const CharReading& r : entry.Readings)
            line += u' ' + QStringList { r.Letter, r.Dotted, r.Syllable, r.Tone, r.SoundTone, r.SourceTone }.join(u'|');
        dump << line;
    }
    // The bars' minimum, maximum and value are part of the dump, so the load ahead must leave the
    // bars where the steps do.
    for (const ProgressBar* bar : { &bars.vocabulary, &bars.sentences, &bars.characters })
        dump << QStringLiteral("bar %1 %2 %3").arg(bar->Min()).arg(bar->Max()).arg(bar->Value());
    return dump;
}

// The first line where two loads differ.
void expectSameLoad(const QStringList& ahead, const QStringList& steps)
{
    for (qsizetype i = 0; i < qMin(ahead.size(), steps.size()); ++i)
        ASSERT_EQ(ahead.at(i), steps.at(i)) << "line " << i;
    EXPECT_EQ(ahead.size(), steps.size());
}

class CourseLoadAheadTest : public ProgramFixture
{
protected:
    void writeData(const QString& relative, const QStringList& lines, const char* tag)
    {
        // Encodes with the fixture's MakerRandom seeded with 11, so the files written depend only
        // on the lines and the seed.
        writeFile(relative, EncodeDataFile(lines.join(u'\n'), QString::fromLatin1(tag), m_random));
    }

    // The tables the three steps load, the program's state then emptied again.
    QStringList loadedBySteps()
    {
        Bars bars;
        // Runs the three loading steps in order, titles, vocabulary, then the character index,
        // each with bars over the same members.
        LoadTitles(bars.loading());
        LoadVocabulary(bars.loading());
        BuildCharacterIndex(bars.loading());
        const QStringList dump = loaded(bars);
        // Empties the program again and points AppFolder back at the fixture folder, so
        // loadedAhead starts from the same state the steps had.
        ResetProgramState();
        AppFolder = path(QString());
        return dump;
    }

    // The tables the load ahead gives the program.
    QStringList loadedAhead()
    {
        Bars bars;
        // The load ahead starts on construction; Take must succeed for each course here and hand
        // the program what it read.
        CourseLoadAhead ahead(bars.loading());
        EXPECT_TRUE(ahead.Take(bars.loading()));
        return loaded(bars);
    }

    MakerRandom m_random { 11 };
};

TEST_F(CourseLoadAheadTest, SampleCourse)
{
    QTemporaryDir work;
    ASSERT_NO_FATAL_FAILURE(MakeTextOnlyCourse(m_dir.path(), work));
    const QStringList steps = loadedBySteps();
    // More than 300 lines shows that the sample course loads real content, not a near-empty course
    // that would match trivially.
    ASSERT_GT(steps.size(), 300);
    expectSameLoad(loadedAhead(), steps);
}

TEST_F(CourseLoadAheadTest, SyntheticCourse)
{
    ASSERT_TRUE(MakeSyntheticCourse(m_dir.path(), 3, 0.2).ok);
    const QStringList steps = loadedBySteps();
    expectSameLoad(loadedAhead(), steps);
}

TEST_F(CourseLoadAheadTest, CoursesAtTheLoadsLimits)
{
    struct Case {
        const char* name;
        std::function<void()> write;
    };
    // One word record is three lines, padded with spaces, an ideographic space and a tab, which
    // both loads must handle the same way.
    const QStringList word { QStringLiteral(" h.ao3 "), QStringLiteral("\u3000好 "), QStringLiteral("\tgood") };
    const Case cases[] = {
        { "nothing but titles, more than 140",
            [&] {
                QStringList titles;
                // 150 titles with surrounding spaces, past the 140 the case name gives as a limit,
                // with no other course files.
                for (int i = 1; i <= 150; ++i)
                    titles << QStringLiteral(" Title %1 ").arg(i);
                writeData(QStringLiteral("Lessons/Title.zem"), titles, "RT");
            } },
        { "every word file, the bar jumping to 160",
            [&] {
                writeData(QStringLiteral("Lessons/Title.zem"), { QStringLiteral("One") }, "RT");
                // A word file in each of lessons 1 to 140 plus four vocabulary files. The case
                // name says this makes the vocabulary bar jump to 160.
                for (int lesson = 1; lesson <= 140; ++lesson)
                    writeData(QStringLiteral("Lessons/Script/Lesson_%1/icwp.zem").arg(lesson), word, "RW");
                for (int file = 1; file <= 4; ++file)
                    writeData(QStringLiteral("Vocabulary/ci%1.zem").arg(file),
                        { QStringLiteral("n.i3 m.en0"), QStringLiteral("你们"), QStringLiteral("you") }, "VO");
            } },
        { "texts with headers, empty lines and incomplete records",
            [&] {
                writeData(QStringLiteral("Lessons/Title.zem"), { QStringLiteral("One") }, "RT");
                // A trailing "x" after a full three-line record leaves an incomplete record. The
                // text files add header lines and an empty line, and ci7.zem is an empty file.
                writeData(QStringLiteral("Lessons/Script/Lesson_2/icwp.zem"),
                    word + QStringList { QStringLiteral("x") }, "RW");
                writeData(QStringLiteral("Lessons/Script/Lesson_6/lifr.zem"),
                    { QStringLiteral("x"), QStringLiteral("T"), QStringLiteral(" a "), QString(), QStringLiteral("b") },
                    "RT");
                writeData(QStringLiteral("Lessons/Script/Lesson_90/lifr.zem"),
                    { QStringLiteral("x"), QStringLiteral("Title"), QStringLiteral(" 早上好。 ") }, "RT");
                writeFile(QStringLiteral("Vocabulary/ci7.zem"), QByteArray());
            } },
        { "more words than a count holds",
            [&] {
                writeData(QStringLiteral("Lessons/Title.zem"), { QStringLiteral("One") }, "RT");
                QStringList lines;
                // Three files of 11,000 records each give 33,000 words, more than 32,767, the
                // count limit the case is named for.
                for (int i = 0; i < 11000; ++i)
                    lines << QStringLiteral("sh.ui4 zh.ao2") << QStringLiteral("睡着") << QStringLiteral("sleep");
                for (int file = 1; file <= 3; ++file)
                    writeData(QStringLiteral("Vocabulary/ci%1.zem").arg(file), lines, "VO");
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder and an empty program, so files and tables from the
        // previous case cannot leak into it.
        ASSERT_TRUE(m_dir.remove());
        ASSERT_TRUE(QDir().mkpath(m_dir.path()));
        ResetProgramState();
        AppFolder = path(QString());
        c.write();
        const QStringList steps = loadedBySteps();
        expectSameLoad(loadedAhead(), steps);
    }
}

// A course that needs a message or the program's random generator, or that changed after it was
// read ahead, is left to the steps: the program is not touched.
TEST_F(CourseLoadAheadTest, WhatTheLoadAheadCannotGiveIsLeftToTheSteps)
{
    // Every case first writes this base course of a title file, one word file and one text file,
    // then alters it.
    const QString words = QStringLiteral("Lessons/Script/Lesson_3/icwp.zem");
    const QString text = QStringLiteral("Lessons/Script/Lesson_5/lifr.zem");
    const QStringList threeLines { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") };
    struct Case {
        const char* name;
        std::function<void()> before; // the course as it is read ahead
        std::function<void()> after; // what happens to it before the timer
    };
    const Case cases[] = {
        { "no title file", [&] { QFile::remove(path(QStringLiteral("Lessons/Title.zem"))); }, [] {} },
        { "a run of random blanks",
            [&] { writeFile(words, EncodeDataFile(threeLines.join(u'\n'), "RW", m_random) + QByteArray(6, '\0')); },
            [] {} },
        { "a file rewritten", [] {},
            [&] {
                writeData(text, { QStringLiteral("x"), QStringLiteral("changed") }, "RT");
                QFile file(path(text));
                ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                // Moving the modification time five seconds on makes the rewritten file's time
                // differ from the one seen while reading ahead.
                ASSERT_TRUE(file.setFileTime(
                    file.fileTime(QFileDevice::FileModificationTime).addSecs(5), QFileDevice::FileModificationTime));
            } },
        { "a file gone", [] {}, [&] { ASSERT_TRUE(QFile::remove(path(text))); } },
        { "a file come", [] {}, [&] { writeData(QStringLiteral("Vocabulary/ci9.zem"), threeLines, "VO"); } },
        { "a file failing to open", [] {},
            [&] {
                const QString failing = path(words);
                // Fails only reads of the words file; every other file and access opens normally.
                SetFileFault([failing](const QString& at, FileAccess access) {
                    return at == failing && access == FileAccess::Read;
                });
            } },
    };
    // A fixed random source keeps any random blank filling the same from run to run.
    SetRandomSource([] { return 0.02; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_dir.remove());
        ASSERT_TRUE(QDir().mkpath(m_dir.path()));
        writeData(QStringLiteral("Lessons/Title.zem"), { QStringLiteral("One") }, "RT");
        writeData(words, threeLines, "RW");
        writeData(text, { QStringLiteral("x"), QStringLiteral("T"), QStringLiteral("a") }, "RT");
        c.before();

        Bars bars;
        CourseLoadAhead ahead(bars.loading());
        // Waiting lets the read finish before after() alters the course, so the change falls
        // between reading ahead and Take.
        ahead.Wait();
        c.after();
        const QStringList untouched = loaded(bars);
        MsgBoxRecorder boxes;
        // Take refuses, the tables and bars equal the dump taken before it, and no box appeared,
        // which leaves the whole load to the steps.
        EXPECT_FALSE(ahead.Take(bars.loading()));
        EXPECT_EQ(loaded(bars), untouched);
        EXPECT_TRUE(boxes.boxes.isEmpty());
        // Clears the fault hook so later cases and tests read files normally.
        SetFileFault({});
    }
}

// The window may go before its timer, while the load ahead still reads.
TEST_F(CourseLoadAheadTest, AWindowLeftBeforeItsTimerEndsItsLoadAhead)
{
    ASSERT_TRUE(MakeSyntheticCourse(m_dir.path(), 3, 0.2).ok);
    for (int round = 0; round < 3; ++round) {
        // Loading and at once unloading the window ends it before its timer. A zero VocabCount
        // shows nothing from the abandoned load reached the program, and the three rounds show a
        // new load can start after one.
        Windows::Load<LoadData>();
        Windows::UnloadAll();
        EXPECT_EQ(VocabCount, 0);
    }
}

} // namespace
