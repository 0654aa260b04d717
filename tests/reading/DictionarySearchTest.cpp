// The dictionary finds entries by Chinese, English or pinyin, chooses a row, and writes an entry's details and
// examples.
#include "reading/DictionarySearch.h"

#include "support/CourseTables.h"
#include "support/ProgramFixture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

// Ten entries are added. The trailing number is the 1-based index that SearchVocabulary returns
// for that entry. The last two arguments become Origin1 and Origin2 of the entry's row, as the row
// test shows for entry 9.
class DictionarySearchTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        AddVocabulary(QStringLiteral("我"), QStringLiteral("I; me"), QStringLiteral("w.o3"), 1, 1); // 1
        AddVocabulary(QStringLiteral("我们"), QStringLiteral("we; us"), QStringLiteral("w.o3 m.en0"), 1, 1); // 2
        AddVocabulary(QStringLiteral("我们的"), QStringLiteral("our"), QStringLiteral("w.o3 m.en0 d.e0"), 1, 2); // 3
        AddVocabulary(QStringLiteral("爱"), QStringLiteral("love; to love"), QStringLiteral(".ai4"), 1, 2); // 4
        AddVocabulary(QStringLiteral("爱好"), QStringLiteral("hobby"), QStringLiteral(".ai4 h.ao4"), 1, 12); // 5
        AddVocabulary(QStringLiteral("好"), QStringLiteral("good; well"), QStringLiteral("h.ao3"), 1, 12); // 6
        AddVocabulary(QStringLiteral("不错"), QStringLiteral("good, fine"), QStringLiteral("b.u2 c.uo4"), 1, 12); // 7
        // Entry 8 repeats 我们 under lesson 12, so a search gives two rows with the same word that
        // differ only in lesson, which ChooseRow has to tell apart.
        AddVocabulary(QStringLiteral("我们"), QStringLiteral("we"), QStringLiteral("w.o3 m.en0"), 1, 12); // 8
        AddVocabulary(
            QStringLiteral("一点(儿)"), QStringLiteral("a little"), QStringLiteral("y.i4 d.ian3 (.er0)"), 2, 3); // 9
        AddVocabulary(QStringLiteral("好"), QStringLiteral("fond of"), QStringLiteral("h.ao4"), 2, 3); // 10
    }

    // Rows are numbered from 1 in hit order, so the ChooseRow results below are 0-based positions
    // in this list.
    static QList<ResultRow> rowsOf(const QList<int>& hits)
    {
        QList<ResultRow> rows;
        for (int n = 1; n <= hits.size(); ++n)
            rows.append(ResultRowOf(n, hits.at(n - 1)));
        return rows;
    }
};

// A fullMatch of 0 finds the word anywhere in an entry. A fullMatch of -1 needs the whole entry,
// so 我 matches entry 1 alone. With 1, 我们 drops entry 3, 我们的.
TEST_F(DictionarySearchTest, EachModeFindsItsEntriesInVocabularyOrder)
{
    struct Case {
        const char* word;
        int fullMatch;
        QList<int> hits;
    };
    const Case cases[] = {
        { "ai4", 0, { 4, 5 } },
        { "AI4", 0, { 4, 5 } }, // letter case is ignored
        { "hao4", 0, { 5, 10 } },
        { "hao3", 0, { 6 } },
        { "wo3 men0", 0, { 2, 3, 8 } }, // whole syllables spaced as stored
        { "o3", 0, {} }, // part of a syllable
        { "ai", 0, {} }, // no digit: an English search
        { "3", 0, {} }, // a digit alone is a pinyin search
        { "Good", 0, { 6 } }, // before a semicolon; "good," is not a whole word
        { "goo", 0, {} },
        { "well", 0, { 6 } },
        { "LOVE", 0, { 4 } },
        { "我", 0, { 1, 2, 3, 8 } },
        { "我", -1, { 1 } },
        { "我们", 1, { 2, 8 } },
        { "一点儿", 0, { 9 } }, // brackets of the entry are dropped before the comparison
        { "一点(儿)", -1, { 9 } }, // the whole match compares the entry as stored
        { "他", 0, {} },
        { "", 0, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SearchVocabulary(QString::fromUtf8(c.word), c.fullMatch), c.hits) << c.word;
}

// A final digit makes the search pinyin even after a Chinese character. The English mode needs a
// first character that é does not count as, so éclair falls back to Chinese.
TEST_F(DictionarySearchTest, SearchModeLooksAtTheLastThenTheFirstCharacter)
{
    EXPECT_EQ(SearchModeOf(QStringLiteral("hao3")), SearchMode::Pinyin);
    EXPECT_EQ(SearchModeOf(QStringLiteral("好3")), SearchMode::Pinyin);
    EXPECT_EQ(SearchModeOf(QStringLiteral("good")), SearchMode::English);
    EXPECT_EQ(SearchModeOf(QStringLiteral("好good")), SearchMode::Chinese);
    EXPECT_EQ(SearchModeOf(QStringLiteral("éclair")), SearchMode::Chinese);
}

// The row number is padded to three characters, the English is wrapped in single spaces, and the
// pinyin is kept as stored.
TEST_F(DictionarySearchTest, RowsCarryTheEntryAndItsOrigin)
{
    const ResultRow row = ResultRowOf(7, 9);
    EXPECT_EQ(row.Index, QStringLiteral("  7"));
    EXPECT_EQ(row.Chinese, QStringLiteral("一点(儿)"));
    EXPECT_EQ(row.English, QStringLiteral(" a little "));
    EXPECT_EQ(row.Pinyin, QStringLiteral("y.i4 d.ian3 (.er0)"));
    EXPECT_EQ(row.Origin1, QStringLiteral("2"));
    EXPECT_EQ(row.Origin2, QStringLiteral("3"));
}

// ChooseRow returns a position in the list, or -1. Outside the drill it picks the first row whose
// word matches. In the drill it picks the row of the given lesson: lesson 12 gives position 2
// (entry 8) and lesson 2 gives position 1 (entry 3), while no row has lesson 50.
TEST_F(DictionarySearchTest, TheChosenRowIsTheExactWordOrInTheDrillTheOpenLessons)
{
    const QList<ResultRow> we = rowsOf(SearchVocabulary(QStringLiteral("我们"), 0)); // entries 2, 3, 8
    EXPECT_EQ(ChooseRow(we, QStringLiteral("我们"), false, 12), 0);
    EXPECT_EQ(ChooseRow(we, QStringLiteral("我们"), true, 12), 2);
    EXPECT_EQ(ChooseRow(we, QStringLiteral("我们"), true, 2), 1); // the drill takes the lesson, not the word
    EXPECT_EQ(ChooseRow(we, QStringLiteral("我们"), true, 50), -1);
    const QList<ResultRow> good = rowsOf(SearchVocabulary(QStringLiteral("Good"), 0));
    EXPECT_EQ(ChooseRow(good, QStringLiteral("Good"), false, 12), -1); // an English search shows no row
    EXPECT_EQ(ChooseRow({}, QStringLiteral("我"), false, 1), -1);
}

// Text inside brackets is dropped, and a dot or a closing bracket ends a part. Empty parts are
// left out, so the trailing dot of "a.b." adds nothing. An unclosed bracket swallows the rest of
// the headword.
TEST(HeadwordPartsTest, BracketsAreSkippedAndPointsAndClosingBracketsEndAPart)
{
    struct Case {
        const char* headword;
        QStringList parts;
    };
    const Case cases[] = {
        { "我们", { QStringLiteral("我们") } },
        { "看.见", { QStringLiteral("看"), QStringLiteral("见") } },
        { "一点(儿)", { QStringLiteral("一点") } },
        { "好(hao)好", { QStringLiteral("好"), QStringLiteral("好") } },
        { "(x)一点", { QStringLiteral("一点") } },
        { "a.b.", { QStringLiteral("a"), QStringLiteral("b") } },
        { "a)b", { QStringLiteral("a"), QStringLiteral("b") } },
        { "(儿)", {} },
        { "(unclosed", {} },
        { "", {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(HeadwordParts(QString::fromUtf8(c.headword)), c.parts) << c.headword;
}

// The search word's surrounding spaces do not count: only the two characters 我们 are selected. From
// start 3 the headword at 0 is skipped, so the first hit is at 26, after "1）". The next start
// comes out as 26 + 2 + 1 = 29, which then finds the 我们 at 38. From 41 nothing is left, so the
// search goes back to the restart value 3 and finds 26 again.
TEST(LocateHeadwordTest, WalksThroughTheOccurrencesAndStartsAgainBehindTheSearchWord)
{
    const QString details = QStringLiteral("我们  ( wǒ men )  \r\n we \r\n1）我们好 2）Hello 我们");
    // The first Locate after a row is shown starts behind the headword.
    LocateResult r = LocateHeadword(details, QStringLiteral(" 我们 "), 3, 3);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(details.mid(r.selStart, r.selLength), QStringLiteral("我们"));
    EXPECT_EQ(r.selStart, 26);
    EXPECT_EQ(r.nextStart, 29);
    r = LocateHeadword(details, QStringLiteral("我们"), r.nextStart, 3);
    EXPECT_EQ(r.selStart, 38);
    // Past the last one the search starts again from the restart position.
    r = LocateHeadword(details, QStringLiteral("我们"), r.nextStart, 3);
    EXPECT_EQ(r.selStart, 26);

    r = LocateHeadword(details, QStringLiteral("hello"), 1, 1);
    EXPECT_EQ(r.selStart, 32); // letter case is ignored
    EXPECT_FALSE(LocateHeadword(details, QStringLiteral("他们"), 1, 1).found);
    EXPECT_FALSE(LocateHeadword(details, QStringLiteral("(儿)"), 1, 1).found); // no part to search
    EXPECT_FALSE(LocateHeadword(QString(), QStringLiteral("我"), 1, 1).found);
    // When both the start and the restart lie past the end, nothing is found.
    EXPECT_FALSE(LocateHeadword(details, QStringLiteral("我们"), 9999, 9999).found);
}

// Lesson 12 gets three sentences, one of them empty. The line helper builds the exact text
// ExampleLines writes for each hit, starting with CR LF and numbering from 1.
class ExampleLinesTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        AddExampleSentence(11, QStringLiteral("我们去"));
        AddExampleSentence(12, QStringLiteral("我们好"));
        AddExampleSentence(12, QString());
        AddExampleSentence(12, QStringLiteral("他看不见我们"));
        AddExampleSentence(13, QStringLiteral("见了看我们"));
        AddExampleSentence(140, QStringLiteral("我们走"));
    }

    static QString line(int n, const char* sentence, int lesson)
    {
        return QStringLiteral("\r\n%1）%2 [Lesson  第 %3 课]").arg(n).arg(QString::fromUtf8(sentence)).arg(lesson);
    }
};

// For lesson 12, its two sentences come first in the order they were added. The other lessons
// follow in ascending order, 11, 13, 140, and the numbering runs on across both groups.
TEST_F(ExampleLinesTest, TheOwnLessonComesFirstThenTheOthersInLessonOrder)
{
    EXPECT_EQ(ExampleLines(QStringLiteral("我们"), 12, 0),
        line(1, "我们好", 12) + line(2, "他看不见我们", 12) + line(3, "我们去", 11) + line(4, "见了看我们", 13)
            + line(5, "我们走", 140));
    EXPECT_EQ(ExampleLines(QStringLiteral("我们"), 140, 0),
        line(1, "我们走", 140) + line(2, "我们去", 11) + line(3, "我们好", 12) + line(4, "他看不见我们", 12)
            + line(5, "见了看我们", 13));
}

TEST_F(ExampleLinesTest, TwoPartsABracketOrTheDrillsExactLookUpKeepToTheOwnLesson)
{
    // Parts must come in order: "见了看我们" holds both, but 见 before 看.
    EXPECT_EQ(ExampleLines(QStringLiteral("看.见"), 12, 0), line(1, "他看不见我们", 12));
    // When there are no lines, the text "0" is returned and not an empty string.
    EXPECT_EQ(ExampleLines(QStringLiteral("看.见"), 13, 0), QStringLiteral("0"));
    // A bracket in the headword keeps the search to lesson 11, even though 我们 also appears in
    // lessons 12, 13 and 140.
    EXPECT_EQ(ExampleLines(QStringLiteral("我们(儿)"), 11, 0), line(1, "我们去", 11));
    EXPECT_EQ(ExampleLines(QStringLiteral("我们"), 11, -1), line(1, "我们去", 11));
    // An additional file's number counts as its lesson.
    EXPECT_EQ(ExampleLines(QStringLiteral("去"), 3, 0), line(1, "我们去", 11));
}

TEST_F(ExampleLinesTest, AWordInNoSentenceHasNoLines)
{
    EXPECT_EQ(ExampleLines(QStringLiteral("飞机"), 12, 0), QStringLiteral("0"));
}

TEST_F(ExampleLinesTest, OtherLessonsStopAtTwentyLinesCountingTheOwnOnes)
{
    // Lesson 20 gets 25 sentences with 好 and lesson 30 gets 22 more, which is far more than the
    // limit.
    for (int i = 0; i < 25; ++i)
        AddExampleSentence(20, QStringLiteral("好") + QString::number(i));
    for (int i = 0; i < 22; ++i)
        AddExampleSentence(30, QStringLiteral("好好") + QString::number(i));
    const QString fromTwenty = ExampleLines(QStringLiteral("好"), 20, 0);
    EXPECT_EQ(fromTwenty.count(QStringLiteral("\r\n")), 26); // 25 own lines have no limit, then one more
    EXPECT_TRUE(fromTwenty.endsWith(line(26, "我们好", 12)));
    // Asked from lesson 12, the one own line plus 19 from other lessons stops exactly at 20.
    EXPECT_EQ(ExampleLines(QStringLiteral("好"), 12, 0).count(QStringLiteral("\r\n")), 20);
}

// The head is made of the word with tone-marked pinyin, the English, and the origin line. Hiding
// puts a marker where the examples go. Task 3 keeps only the first line and the examples. When the
// examples are "0" or empty, no example heading appears at all.
TEST(EntryDetailsTest, TheDetailsFollowTheTaskAndTheExamples)
{
    const ResultRow lesson { QStringLiteral("  1"), QStringLiteral("我们"), QStringLiteral(" we; us "),
        QStringLiteral("w.o3 m.en0"), QStringLiteral("1"), QStringLiteral("12") };
    const QString l1 = QStringLiteral("我们  ( wǒ men )  ");
    const QString head = l1 + QStringLiteral("\r\n we; us \r\n[Lesson 第 12 课]\r\n");
    const QString x = QStringLiteral("\r\n1）我们好 [Lesson  第 12 课]");
    struct Case {
        bool hide;
        int task;
        QString examples;
        QString details;
    };
    const Case cases[] = {
        { true, 1, x, head + QStringLiteral("Example Sentences  例句：(being hid)") },
        { false, 1, x, head + QStringLiteral("Example Sentences  例句：") + x },
        { false, 3, x, l1 + x }, // the drill hides the English and the origin
        { false, 1, QStringLiteral("0"), head },
        { false, 3, QStringLiteral("0"), head }, // no sentence: the same three lines in every task
        { false, 2, QString(), head },
    };
    for (const Case& c : cases)
        EXPECT_EQ(EntryDetails(lesson, c.hide, c.task, c.examples), c.details) << c.task << c.hide;
}

// Kind "2" names additional vocabulary and kind "1" names the lesson from Origin2. The pinyin is
// turned into tone marks only when it has both a dot and a tone digit; without a dot it is shown
// as stored, and with neither it is left out.
TEST(EntryDetailsTest, OriginAndPinyinShowWhatTheEntryHas)
{
    struct Case {
        const char* pinyin;
        const char* kind;
        QString details;
    };
    const Case cases[] = {
        { "h.ao3", "2", QStringLiteral("好  ( hǎo )  \r\n good \r\n[Additional Vocabulary 附加词汇]\r\n") },
        { "", "1", QStringLiteral("好\r\n good \r\n[Lesson 第 5 课]\r\n") }, // no empty brackets
        { "h.ao", "1", QStringLiteral("好\r\n good \r\n[Lesson 第 5 课]\r\n") }, // no tone digit
        { "hao3", "1", QStringLiteral("好  ( hao3 )  \r\n good \r\n[Lesson 第 5 课]\r\n") }, // no dot: as stored
        { ".", "1", QStringLiteral("好\r\n good \r\n[Lesson 第 5 课]\r\n") },
        { "h.", "0", QStringLiteral("好\r\n good \r\n") }, // an unknown kind names no origin
    };
    for (const Case& c : cases) {
        const ResultRow row { QStringLiteral("  1"), QStringLiteral("好"), QStringLiteral(" good "),
            QString::fromUtf8(c.pinyin), QString::fromUtf8(c.kind), QStringLiteral("5") };
        EXPECT_EQ(EntryDetails(row, false, 1, QStringLiteral("0")), c.details) << c.pinyin;
    }
}

// A word of several characters gives its syllables without dots. A single character gives a file
// under its capitalised initial. Tone 0 plays the tone-1 recording but still reports tone "0".
// Full-width brackets do not count as characters. Pinyin without a digit plays the bare syllable,
// and empty pinyin plays nothing.
TEST(EntrySoundTest, OneCharacterPlaysItsRecordingAndLongerWordsQueueTheirSyllables)
{
    struct Case {
        const char* chinese;
        const char* pinyin;
        bool one;
        QString syllables;
        QString file;
        QString tone;
    };
    const Case cases[] = {
        { "我们", "w.o3 m.en0", false, QStringLiteral("wo3 men0"), {}, {} },
        { "好", "h.ao3", true, {}, QStringLiteral("Phonetic Symbols/H/hao3.wav"), QStringLiteral("3") },
        { "吗", "m.a0", true, {}, QStringLiteral("Phonetic Symbols/M/ma1.wav"), QStringLiteral("0") },
        { "（好）", "h.ao4", true, {}, QStringLiteral("Phonetic Symbols/H/hao4.wav"), QStringLiteral("4") },
        { "好", "hao", true, {}, QStringLiteral("Phonetic Symbols/H/hao.wav"), QStringLiteral("0") },
        { "好", "", true, {}, {}, QStringLiteral("0") }, // nothing to play
    };
    for (const Case& c : cases) {
        const ResultRow row { {}, QString::fromUtf8(c.chinese), {}, QString::fromUtf8(c.pinyin), QStringLiteral("1"),
            QStringLiteral("1") };
        const EntrySound s = EntrySoundOf(row);
        EXPECT_EQ(s.oneCharacter, c.one) << c.chinese;
        EXPECT_EQ(s.syllables, c.syllables) << c.chinese;
        EXPECT_EQ(s.file, c.file) << c.chinese;
        EXPECT_EQ(s.tone, c.tone) << c.chinese;
    }
}

} // namespace
