// The vocabulary drill's options: every meaning of the word in its own slot, the other
// slots from other words, never two options with the same text, and no hang on thin lessons.
#include "drills/DrillOptions.h"
#include "platform/base/Random.h"

#include <QSet>
#include <gtest/gtest.h>

namespace
{

QStringList list(std::initializer_list<const char*> items)
{
    QStringList result;
    for (const char* i : items)
        result.append(QString::fromUtf8(i));
    return result;
}

// The rules every set of options keeps, whatever was drawn.
void expectSound(const DrillOptions& o, const QStringList& english, int current)
{
    QSet<QString> seen;
    int right = 0;
    for (int i = 0; i < DrillOptionCount; ++i) {
        const QString& text = o.Text[std::size_t(i)];
        if (text.isEmpty()) {
            // Only a word without any English has an empty right option.
            if (o.Right[std::size_t(i)]) {
                EXPECT_EQ(o.Meanings, QStringList { QString() });
            }
            right += o.Right[std::size_t(i)] ? 1 : 0;
            continue;
        }
        EXPECT_FALSE(seen.contains(text)) << "twice: " << text.toStdString();
        seen.insert(text);
        if (o.Right[std::size_t(i)]) {
            ++right;
            EXPECT_TRUE(o.Meanings.contains(text));
        } else {
            EXPECT_FALSE(o.Meanings.contains(text));
            bool fromOther = false;
            for (int k = 0; k < english.size(); ++k)
                for (const QString& piece : english.at(k).split(QLatin1Char(';')))
                    fromOther = fromOther || (k != current && piece.trimmed() == text);
            EXPECT_TRUE(fromOther) << text.toStdString();
        }
    }
    EXPECT_EQ(right, o.Meanings.size());
    for (int m = 0; m < o.Meanings.size(); ++m)
        EXPECT_EQ(o.Text[std::size_t(o.MeaningSlot[std::size_t(m)])], o.Meanings.at(m));
}

class DrillOptionsTest : public ::testing::Test
{
protected:
    void TearDown() override { SetRandomSource({}); }
};

} // namespace

TEST_F(DrillOptionsTest, MeaningsAreTheTrimmedDistinctPiecesAtMostEight)
{
    struct Case {
        const char* english;
        QStringList meanings;
    } cases[] = {
        { "good; well", list({ "good", "well" }) },
        { "  you ", list({ "you" }) },
        { "a;;b;", list({ "a", "b" }) },
        { "also; too; also", list({ "also", "too" }) },
        { "1;2;3;4;5;6;7;8;9;10", list({ "1", "2", "3", "4", "5", "6", "7", "8" }) },
        { "", list({ "" }) },
        { " ; ", list({ ";" }) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrillMeanings(QString::fromUtf8(c.english)), c.meanings) << c.english;
}

TEST_F(DrillOptionsTest, EveryDrawKeepsTheRules)
{
    const QStringList lessons[] = {
        list({ "you", "good; well", "hello; hi", "I; me", "very; quite", "to thank; thanks", "also; too", "goodbye",
            "teacher", "(particle)" }),
        // Shared meanings: "also" is right for one word and must not stand as a wrong copy.
        list({ "also", "also; too", "too; very", "very" }),
        // Few words, few texts: fewer options than slots.
        list({ "one", "two" }),
        list({ "one; uno", "one" }),
        list({ "a;b;c;d;e;f;g;h;i", "x", "y" }),
        list({ "same", "same", "same" }),
        list({ "only" }),
        list({ "", "" }),
    };
    for (const QStringList& english : lessons)
        for (int current = 0; current < english.size(); ++current)
            for (int run = 0; run < 50; ++run) {
                SCOPED_TRACE(english.join(QLatin1Char('/')).toStdString() + " word " + std::to_string(current));
                expectSound(ChooseDrillOptions(english, current), english, current);
            }
}

TEST_F(DrillOptionsTest, AWordWithTwoMeaningsShowsBothAndAnySlotCanHoldOne)
{
    const QStringList english = list({ "good; well", "you", "I", "he", "she", "we", "they", "it", "this" });
    QSet<int> slotsUsed;
    for (int run = 0; run < 400; ++run) {
        const DrillOptions o = ChooseDrillOptions(english, 0);
        ASSERT_EQ(o.Meanings, list({ "good", "well" }));
        EXPECT_NE(o.MeaningSlot[0], o.MeaningSlot[1]);
        slotsUsed.insert(o.MeaningSlot[0]);
        slotsUsed.insert(o.MeaningSlot[1]);
        for (const QString& t : o.Text)
            EXPECT_FALSE(t.isEmpty());
    }
    EXPECT_EQ(slotsUsed.size(), DrillOptionCount);
}

TEST_F(DrillOptionsTest, OneWordGivesItsOwnMeaningsAndEmptySlots)
{
    const DrillOptions o = ChooseDrillOptions(list({ "hello; hi" }), 0);
    int shown = 0;
    for (const QString& t : o.Text)
        shown += t.isEmpty() ? 0 : 1;
    EXPECT_EQ(shown, 2);
}

TEST_F(DrillOptionsTest, AStuckRandomSourceCannotHangTheChoice)
{
    for (double r : { 0.0, 0.999999 }) {
        SetRandomSource([r] { return r; });
        const QStringList english = list({ "a;b;c;d;e;f;g;h", "x; y", "z" });
        for (int current = 0; current < english.size(); ++current)
            expectSound(ChooseDrillOptions(english, current), english, current);
    }
}

TEST_F(DrillOptionsTest, FollowsTheDrawOrderOfSlotsThenWordsThenPieces)
{
    // The slot of "good", then for slots 0, 1, 3... a word and, where it has several
    // meanings, a piece.
    QList<double> draws = { 0.30, // meaning slot 2
        0.5, // slot 0: word 2 "teacher"
        0.0, 0.9, // slot 1: word 0 is the current word, again: word 3 "hello; hi"
        0.6, // piece 2 "hi"
        0.3, // slot 3: word 1 "you"
        0.5, // slot 4: word 2 "teacher" again: already shown, drawn anew
        0.9, 0.1 }; // word 3, piece 1 "hello"; then nothing is left to draw
    SetRandomSource([&draws] { return draws.isEmpty() ? 0.75 : draws.takeFirst(); });
    const QStringList english = list({ "good", "you", "teacher", "hello; hi" });
    const DrillOptions o = ChooseDrillOptions(english, 0);
    EXPECT_EQ(o.MeaningSlot[0], 2);
    EXPECT_EQ(o.Text[2], QStringLiteral("good"));
    EXPECT_EQ(o.Text[0], QStringLiteral("teacher"));
    EXPECT_EQ(o.Text[1], QStringLiteral("hi"));
    EXPECT_EQ(o.Text[3], QStringLiteral("you"));
    EXPECT_EQ(o.Text[4], QStringLiteral("hello"));
    // Every text of the lesson is shown: the last slots stay empty.
    for (int i : { 5, 6, 7 })
        EXPECT_TRUE(o.Text[std::size_t(i)].isEmpty()) << i;
}
