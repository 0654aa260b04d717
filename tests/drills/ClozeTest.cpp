// Blanks are cut only from Chinese characters, 2 to 21 characters apart and never next to each other, the text
// around them is kept whole, and the candidates of a blank always hold its answer; no text makes the drawing hang.
#include "drills/Cloze.h"

#include "core/Pinyin.h"
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

class ClozeTest : public ::testing::Test
{
protected:
    void TearDown() override { SetRandomSource({}); }

    void seed(unsigned s)
    {
        auto engine = std::make_shared<std::mt19937>(s);
        SetRandomSource([engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); });
    }

    // The cloze with each "(k)__" put back as its answer, and the source positions (from 1) of the blanks.
    static QString restored(const Cloze& c, QList<int>* blanks = nullptr)
    {
        QString text;
        int from = 0;
        for (int k = 1; k <= c.Positions.size(); ++k) {
            const int at = c.Positions.at(k - 1);
            text += c.Text.mid(from, at - from);
            text += c.Answers.at(k - 1);
            if (blanks)
                blanks->append(int(text.size()));
            EXPECT_EQ(c.Text.mid(at, BlankLabel(k).size() + 2), BlankLabel(k) + QStringLiteral("__"));
            from = at + int(BlankLabel(k).size()) + 2;
        }
        return text + c.Text.mid(from);
    }
};

const QString Chinese
    = QStringLiteral("我每天早上七点起床。我先喝一杯牛奶，再吃早饭。八点我坐公共汽车去学校。上午我们有四节课。"
                     "中午我和朋友在食堂吃午饭。下午我去图书馆看书。晚上六点半我回家吃晚饭。");

} // namespace

TEST_F(ClozeTest, TheTextStartsAfterTheTitlePaddingAndKeepsItsParagraphs)
{
    struct Case {
        const char* name;
        QStringList lines;
        QString title;
        bool textLesson;
        QString text;
        int padding;
    } cases[] = {
        { "a text lesson runs its lines on, breaking before two blanks",
            { "第一课 你好", "  李明：你好！", "你呢？", "  王：再见！" }, "第一课 你好", true,
            QString(44, ' ') + "第一课 你好\r\n  李明：你好！你呢？\r\n  王：再见！", 44 },
        { "a listening lesson puts the title and each line on a line of its own", { "一。", "二。" }, "第八十一课",
            false, QString(46, ' ') + "第八十一课\r\n一。\r\n二。", 46 },
        { "a title of 28 characters or more gets no padding", { "我们。" }, QString(30, QChar(0x4E00)), true, "我们。",
            0 },
        { "no lines", {}, "题", false, QString(54, ' ') + "题", 54 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClozeSource source = ComposeClozeSource(c.lines, c.title, c.textLesson);
        EXPECT_EQ(source.Text, c.text);
        EXPECT_EQ(source.Padding, c.padding);
    }
}

TEST_F(ClozeTest, BlanksFallOnChineseCharactersTwoToTwentyOneApart)
{
    const QString mixed
        = QStringLiteral("  ") + Chinese + QStringLiteral("\r\n  Li Ming 3 点, “你好”（再见）") + Chinese;
    for (int padding : { 0, 6 }) {
        const QString source = QString(padding, QLatin1Char(' ')) + mixed;
        for (unsigned s = 1; s <= 200; ++s) {
            SCOPED_TRACE(s);
            seed(s);
            const Cloze c = PlaceBlanks(source, padding);
            QList<int> at;
            ASSERT_EQ(restored(c, &at), source);
            ASSERT_EQ(c.Answers.size(), c.Positions.size());
            ASSERT_FALSE(c.Answers.isEmpty());
            int before = padding;
            for (int k = 0; k < at.size(); ++k) {
                EXPECT_FALSE(HasNonHanzi(source.mid(at.at(k) - 1, 1)));
                EXPECT_EQ(c.Answers.at(k), source.mid(at.at(k) - 1, 1));
                EXPECT_GE(at.at(k) - before, 2);
                EXPECT_LE(at.at(k) - before, 21);
                before = at.at(k);
            }
        }
    }
}

TEST_F(ClozeTest, TextsWithoutChineseWithinReachNeverHang)
{
    struct Case {
        const char* name;
        QString source;
        bool blanks; // some blank is always made
    } cases[] = {
        { "no Chinese at all", QStringLiteral("Hello, this is a lesson without a single Chinese character."), false },
        { "empty", QString(), false },
        { "a long Latin stretch between Chinese", QStringLiteral("我们去学校，abcdefghijklmnopqrstuvwxy，学校很大。"),
            true },
        { "a stretch of digits and marks up to the end", QStringLiteral("你好1234567890，。！？1234567890123"), false },
        { "a character written as a surrogate pair is never cut in half",
            QStringLiteral("𠀀𠀁𠀂𠀃𠀄𠀅𠀆𠀇𠀈𠀉𠀊𠀋𠀌𠀍"), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (unsigned s = 1; s <= 50; ++s) {
            seed(s);
            const Cloze cloze = PlaceBlanks(c.source, 0);
            EXPECT_EQ(restored(cloze), c.source);
            if (c.blanks) {
                EXPECT_FALSE(cloze.Answers.isEmpty());
            }
            for (const QString& a : cloze.Answers)
                EXPECT_FALSE(a.front().isSurrogate() || HasNonHanzi(a));
        }
    }
    // After the Latin stretch blanks go on.
    bool after = false;
    const QString source = QStringLiteral("我们去学校，abcdefghijklmnopqrstuvwxy，") + Chinese;
    for (unsigned s = 1; s <= 50 && !after; ++s) {
        seed(s);
        const Cloze cloze = PlaceBlanks(source, 0);
        after = !cloze.Positions.isEmpty() && cloze.Positions.back() > 40;
    }
    EXPECT_TRUE(after);
}

TEST_F(ClozeTest, TheDrawFollowsTheNearestWholeNumberWithHalvesToEven)
{
    // 20 x 0.075 + 0 + 1 = 2.5 goes to 2: the second character; 0 gives 3, the character right after the blank,
    // drawn again; 20 x 0.125 + 2 + 1 = 5.5 goes to 6; 0.99 passes the end.
    QList<double> draws = { 0.075, 0.0, 0.125, 0.99 };
    SetRandomSource([&draws] { return draws.isEmpty() ? 0.99 : draws.takeFirst(); });
    const Cloze c = PlaceBlanks(QStringLiteral("一二三四五六"), 0);
    EXPECT_EQ(c.Text, QStringLiteral("一(1)__三四五(2)__"));
    EXPECT_EQ(c.Answers, QStringList({ "二", "六" }));
    EXPECT_EQ(c.Positions, QList<int>({ 1, 9 }));
}

TEST_F(ClozeTest, CandidatesAlwaysHoldTheAnswer)
{
    const QStringList pool = { "你", "好", "我", "很", "好", "谢" };
    for (unsigned s = 1; s <= 300; ++s) {
        seed(s);
        const QString correct = pool.at(int(s % unsigned(pool.size())));
        const std::array<QString, 4> c = DrawCandidates(pool, correct);
        EXPECT_NE(std::find(c.begin(), c.end(), correct), c.end());
        // Drawn without repetition: no character more often than the pool has it, the answer once more at most.
        for (const QString& x : c)
            EXPECT_LE(std::count(c.begin(), c.end(), x), pool.count(x) + (x == correct ? 1 : 0));
    }
    // The answer missing from the four drawn takes the place the next draw gives.
    QList<double> draws = { 0.0, 0.0, 0.0, 0.0, 0.5 };
    SetRandomSource([&draws] { return draws.isEmpty() ? 0.0 : draws.takeFirst(); });
    const std::array<QString, 4> c = DrawCandidates(pool, QStringLiteral("谢"));
    EXPECT_EQ(QStringList(c.begin(), c.end()), QStringList({ "你", "好", "谢", "很" }));

    seed(9);
    QStringList dealt = DealAnswers({ "一", "二", "三" });
    dealt.sort();
    EXPECT_EQ(dealt, QStringList({ "一", "三", "二" }));
}
