// The read-aloud walk finds, from each place in the text, the longest word the lesson knows (its new words first,
// then its vocabulary with two fixed exceptions), passes over what it cannot speak, and speaks a word with the
// syllables of its place in its entry.
#include "support/ProgramFixture.h"
#include "support/QtPrinters.h"

#include "core/Module1.h"
#include "reading/WordWalk.h"

namespace
{

class WordWalkTest : public ProgramFixture
{
protected:
    static void words(const QStringList& chinese)
    {
        WordTable.clear();
        for (const QString& w : chinese)
            WordTable.appendEntry({ w, QStringLiteral("meaning"), QStringLiteral("x.x1") });
        WordCount = qint16(chinese.size());
    }

    static void vocabulary(const QStringList& chinese)
    {
        VocabWords.clear();
        VocabPinyin.clear();
        for (const QString& w : chinese) {
            VocabWords.appendEntry({ w, QStringLiteral(" meaning ") });
            VocabPinyin.append(QStringLiteral("x.x1"));
        }
        VocabCount = VocabPinyinCount = LessonVocabCount = qint16(chinese.size());
    }

    // The whole walk: each word as "word@place:S|V index[+]", S a new word, V vocabulary, + searched.
    static QStringList walk(const QString& text)
    {
        QStringList steps;
        int scanPos = 1;
        for (int guard = 0; guard < 100; ++guard) {
            const WalkStep s = NextWalkWord(text, int(text.size()), scanPos);
            if (s.End) {
                EXPECT_EQ(s.ScanPos, text.size() + 1);
                return steps;
            }
            steps.append(QStringLiteral("%1@%2:%3%4%5")
                             .arg(s.Word)
                             .arg(s.ScanPos)
                             .arg(s.Source ? QStringLiteral("S") : QStringLiteral("V"))
                             .arg(s.Index)
                             .arg(s.Search ? QStringLiteral("+") : QString()));
            scanPos = s.ScanPos + int(s.Word.size());
        }
        ADD_FAILURE() << "the walk did not end";
        return steps;
    }
};

} // namespace

TEST_F(WordWalkTest, EachPlaceGivesTheLongestKnownWord)
{
    const struct {
        QStringList words;
        QStringList vocabulary;
        const char* text;
        QStringList steps;
    } cases[] = {
        { { "我", "我们", "我们的" }, {}, "我们的书", { "我们的@1:S3+" } },
        { { "我", "我们" }, {}, "我们的书", { "我们@1:S2+" } },
        // Two equal candidates: the earlier entry.
        { { "书", "书" }, {}, "书", { "书@1:S1+" } },
        // A new word beats a longer vocabulary word.
        { { "我" }, { "我们" }, "我们", { "我@1:S1+", "们@2:V1" } },
        // A dotted new word offers each part, never the parts joined.
        { { "打.电话" }, {}, "打电话", { "打@1:S1+", "电话@2:S1+" } },
        { { "一点(儿)" }, {}, "一点儿", { "一点@1:S1+" } },
        // Nothing Chinese: the walk ends at once.
        { { "我" }, { "我" }, "Hello, 1 2 3.", {} },
        // Marks and letters are passed over; a character nobody holds is passed over in silence.
        { { "好" }, {}, "A好。好!鱼", { "好@2:S1+", "好@4:S1+" } },
        // A character written as a surrogate pair is walked whole.
        { {}, { "野𠮷" }, "𠮷", { "𠮷@1:V1" } },
        { { "𠀁" }, { "书𠀀" }, "𠀀𠀁a", { "𠀀@1:V1", "𠀁@3:S1+" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        words(c.words);
        vocabulary(c.vocabulary);
        EXPECT_EQ(walk(QString::fromUtf8(c.text)), c.steps);
    }
}

TEST_F(WordWalkTest, TheLessonVocabularyHasTwoFixedExceptions)
{
    words({});
    vocabulary({ "我", "我看", "看", "书", "小山", "小", "山", "羊", "上", "鸟" });
    const struct {
        const char* text;
        QStringList steps;
    } cases[] = {
        { "我看书", { "我@1:V1+", "看@2:V3+", "书@3:V4+" } },
        { "我看。", { "我看@1:V2+" } },
        { "书我看", { "书@1:V4+", "我@2:V1+", "看@3:V3+" } },
        { "我看a", { "我看@1:V2+" } },
        { "小山羊", { "小@1:V6+", "山@2:V7+", "羊@3:V8+" } },
        { "小山上", { "小山@1:V5+", "上@3:V9+" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(walk(QString::fromUtf8(c.text)), c.steps);
    }
}

TEST_F(WordWalkTest, ACharacterWithoutAWordOfItsOwnIsSpokenFromAnEntryHoldingIt)
{
    words({});
    // 看 only in the entry 我看, which never fits at the end of a text.
    vocabulary({ "我看", "老师", "好老" });
    EXPECT_EQ(walk(QStringLiteral("我看")), QStringList({ "我@1:V1+", "看@2:V1" }));
    // 师 begins no entry: the first entry holding it is listed alone.
    EXPECT_EQ(walk(QStringLiteral("师")), QStringList({ "师@1:V2" }));
    // Only the lesson part of the vocabulary counts.
    LessonVocabCount = 1;
    EXPECT_EQ(walk(QStringLiteral("老师")), QStringList());
}

TEST_F(WordWalkTest, AWordIsSpokenWithTheSyllablesOfItsPlaceInItsEntry)
{
    const struct {
        const char* word;
        const char* chinese;
        const char* pinyin;
        const char* sound;
    } cases[] = {
        { "我看", "我看", "w.o3 k.an4", "wo3 kan4" },
        { "我", "我看", "w.o3 k.an4", "wo3" },
        { "看", "我看", "w.o3 k.an4", " kan4" },
        { "电话", "打.电话", "d.a3 d.ian4 h.ua4", " dian4 hua4" },
        { "你好", "你好！", "n.i3 h.ao3", "ni3 hao3" },
        { "一点", "一点(儿)", "y.i4 d.ian3 r.0", "yi4 dian3" },
        // Too few syllables, or a word the entry does not hold.
        { "好吗", "好吗", "h.ao3", "hao3" },
        { "书", "我看", "w.o3 k.an4", "" },
        { "吗", "吗", "", "" },
        // A surrogate pair is one character with one syllable.
        { "𠮷", "𠮷野", "j.i2 y.e3", "ji2" },
        { "野", "𠮷野", "j.i2 y.e3", " ye3" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(WordSyllables(QString::fromUtf8(c.word), QString::fromUtf8(c.chinese), QString::fromUtf8(c.pinyin)),
            QString::fromUtf8(c.sound));
    }
}
