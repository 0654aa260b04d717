// The related expressions of a word: which vocabulary entries each caller lists, in vocabulary order, up to its row
// limit, with the pinyin columns each kind of row carries; and how one syllable is spoken.
#include "support/ProgramFixture.h"
#include "support/QtPrinters.h"

#include "core/Module1.h"
#include "reading/RelatedRows.h"

namespace
{

// Fixture with nine lesson vocabulary entries and two additional ones after them, plus three new
// words.
class RelatedRowsTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Lesson vocabulary.
        vocabulary(QStringLiteral("好"), QStringLiteral("good; well"), QStringLiteral("h.ao3"));
        vocabulary(QStringLiteral("好"), QStringLiteral("to like"), QStringLiteral("h.ao4"));
        // This repeats the first entry exactly, so duplicate rows show up in the expected lists.
        vocabulary(QStringLiteral("好"), QStringLiteral("good; well"), QStringLiteral("h.ao3"));
        vocabulary(QStringLiteral("你好"), QStringLiteral("hello"), QStringLiteral("n.i3 h.ao3"));
        vocabulary(QStringLiteral("好看"), QStringLiteral("good-looking"), QStringLiteral("h.ao3 k.an4"));
        vocabulary(QStringLiteral("你"), QStringLiteral("you"), QStringLiteral("n.i3"));
        vocabulary(QStringLiteral("你们"), QStringLiteral("you (plural)"), QStringLiteral("n.i3 m.en0"));
        vocabulary(QStringLiteral("一点(儿)"), QStringLiteral("a little"), QStringLiteral("y.i4 d.ian3 (r)"));
        vocabulary(QStringLiteral("老师好"), QStringLiteral("hello teacher"), QStringLiteral("l.ao3 sh.i1 h.ao3"));
        // Everything appended after this point lies outside the lesson part of the vocabulary.
        LessonVocabCount = VocabCount;
        // Additional vocabulary.
        vocabulary(QStringLiteral("好人"), QStringLiteral("good person"), QStringLiteral("h.ao3 r.en2"));
        vocabulary(QStringLiteral("一点儿"), QStringLiteral("a bit"), QStringLiteral("y.i4 d.ian3 r.0"));

        words({ { QStringLiteral("你好"), QStringLiteral("hello"), QStringLiteral("n.i3 h.ao3") },
            { QStringLiteral("好"), QStringLiteral("good"), QStringLiteral("h.ao3") },
            { QStringLiteral("你好吗"), QStringLiteral("how are you"), QStringLiteral("n.i3 h.ao3 m.a0") } });
    }

    // The English is stored padded with one space on each side. Both counts are bumped together so
    // they stay aligned with the pinyin list.
    static void vocabulary(const QString& chinese, const QString& english, const QString& pinyin)
    {
        VocabWords.appendEntry({ chinese, QLatin1Char(' ') + english + QLatin1Char(' ') });
        VocabPinyin.append(pinyin);
        ++VocabCount;
        ++VocabPinyinCount;
    }

    static void words(const QList<std::array<QString, 3>>& entries)
    {
        WordTable.clear();
        for (const auto& e : entries)
            WordTable.appendEntry(e);
        // WordCount is set to the number of rows, since it is set apart from the table.
        WordCount = qint16(entries.size());
    }

    // Reduces rows to their Chinese column so whole lists can be compared in order.
    static QStringList chinese(const QList<RelatedRow>& rows)
    {
        QStringList list;
        for (const RelatedRow& r : rows)
            list.append(r.Chinese);
        return list;
    }
};

} // namespace

TEST_F(RelatedRowsTest, ANewWordListsEntriesSharingItsCharactersButNotItsOwnMeaning)
{
    const struct {
        const char* word;
        const char* english;
        QStringList expected;
    } cases[] = {
        // One character: the same character with another meaning, and longer entries holding it.
        { "好", "good; well", { "好", "你好", "好看", "老师好", "好人" } },
        { "好", "hello", { "好", "好", "好", "好看", "老师好", "好人" } },
        // Several characters: the characters inside it whatever their meaning, then longer entries ending with
        // its last character, or else starting with its first.
        { "你好", "hello", { "好", "好", "好", "你", "你们", "老师好" } },
        { "你们", "you (plural)", { "你好", "你" } },
        { "一点儿", "a little", { "一点儿" } },
        { "谢谢", "thanks", {} },
        { "", "", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(chinese(NewWordRelations(QString::fromUtf8(c.word), QString::fromUtf8(c.english))), c.expected);
    }
    const QList<RelatedRow> rows = NewWordRelations(QStringLiteral("你"), QStringLiteral("you"));
    ASSERT_EQ(chinese(rows), QStringList({ "你好", "你们" }));
    // Pinyin is shown with tone marks, English without its padding, and Pinyin1 keeps the raw
    // dotted form.
    EXPECT_EQ(rows.at(1).Pinyin, QStringLiteral("nǐ men"));
    EXPECT_EQ(rows.at(1).English, QStringLiteral("you (plural)"));
    EXPECT_EQ(rows.at(1).Pinyin1, QStringLiteral("n.i3 m.en0"));
}

TEST_F(RelatedRowsTest, EachCallerStopsAtItsRowLimit)
{
    for (int i = 0; i < 30; ++i)
        vocabulary(QStringLiteral("好") + QString::number(i), QStringLiteral("x%1").arg(i), QStringLiteral("h.ao3"));
    const QList<RelatedRow> newWord = NewWordRelations(QStringLiteral("好"), QStringLiteral("good; well"));
    // Five rows from the fixture (every entry holding 好 except the one with its own meaning) plus
    // 好0 to 好14 make the 20-row limit.
    EXPECT_EQ(newWord.size(), 20);
    EXPECT_EQ(newWord.last().Chinese, QStringLiteral("好14"));
    const QList<RelatedRow> typed = TypedCharacterRelations(QStringLiteral("好"), false);
    // This list stops at 10 rows. It keeps all three 好 rows, since the typed-character lookup does
    // not drop the word's own meaning, then adds four longer entries and 好0 to 好2.
    EXPECT_EQ(chinese(typed), QStringList({ "好", "好", "好", "你好", "好看", "老师好", "好人", "好0", "好1", "好2" }));
    for (const RelatedRow& r : typed)
        EXPECT_EQ(r.Pinyin, QString());
    // The second argument controls whether Pinyin is filled in: false leaves it empty, true gives
    // "hǎo".
    EXPECT_EQ(TypedCharacterRelations(QStringLiteral("好"), true).first().Pinyin, QStringLiteral("hǎo"));
    // The lesson part of the vocabulary is what the walk searches: the extra entries stand after it.
    LessonVocabCount = VocabCount;
    // Moving LessonVocabCount up brings the added entries into the searched part, and the walk's
    // list stops at 10.
    EXPECT_EQ(WalkedWordRelations(QStringLiteral("好"), true, 1, false, true).size(), 10);
}

TEST_F(RelatedRowsTest, AWalkedWordListsItsEntryFirstAndOtherEntriesOfTheSameTableWithSearch)
{
    // The index is 1-based into the table the source flag picks: the new words when source is
    // true, otherwise the vocabulary. For example, vocabulary 2 is "好" "to like" and 7 is "你们".
    // Index 0 or 99 matches no first row.
    const struct {
        const char* word;
        int index;
        bool source;
        bool search;
        QStringList expected;
    } cases[] = {
        { "好", 2, false, false, { "好" } },
        { "好", 2, false, true, { "好", "好", "好", "你好", "好看", "老师好" } },
        { "一点", 8, false, true, { "一点(儿)" } },
        { "点", 6, false, true, { "你", "一点(儿)" } },
        { "你好", 1, true, true, { "你好", "你好吗" } },
        { "好", 2, true, true, { "好", "你好", "你好吗" } },
        { "好", 2, true, false, { "好" } },
        // An entry outside its table lists no first row.
        { "好", 0, true, true, { "你好", "好", "你好吗" } },
        { "好", 99, false, false, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        SCOPED_TRACE(c.index);
        EXPECT_EQ(
            chinese(WalkedWordRelations(QString::fromUtf8(c.word), true, c.index, c.source, c.search)), c.expected);
    }
    // Word row 3 is "你好吗". Its Pinyin1 comes without the dots, unlike the vocabulary row below.
    const RelatedRow lesson = WalkedWordRelations(QStringLiteral("你好吗"), false, 3, true, false).first();
    EXPECT_EQ(lesson.Pinyin, QStringLiteral("nǐ hǎo ma"));
    EXPECT_EQ(lesson.English, QStringLiteral("how are you"));
    EXPECT_EQ(lesson.Pinyin1, QStringLiteral("ni3 hao3 ma0"));
    const RelatedRow vocab = WalkedWordRelations(QStringLiteral("你们"), true, 7, false, false).first();
    EXPECT_EQ(vocab.English, QStringLiteral("you (plural)"));
    EXPECT_EQ(vocab.Pinyin1, QStringLiteral("n.i3 m.en0"));
}

TEST_F(RelatedRowsTest, ASyllableIsSpokenFromItsToneRecording)
{
    const struct {
        const char* pinyin;
        const char* tone;
        const char* file;
    } cases[] = {
        { "h.ao3", "3", "Phonetic Symbols/H/hao3.wav" },
        { "m.a0", "0", "Phonetic Symbols/M/ma1.wav" },
        { "zh.ao4", "4", "Phonetic Symbols/Z/zhao4.wav" },
        { "ma", "0", "Phonetic Symbols/M/ma.wav" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pinyin);
        const SyllableSound s = SyllableSoundOf(QString::fromUtf8(c.pinyin));
        EXPECT_EQ(s.Tone, QString::fromUtf8(c.tone));
        EXPECT_EQ(s.File, QString::fromUtf8(c.file));
    }
}
