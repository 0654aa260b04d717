// The read-aloud walk selects each word where the walk reached it, not where the word first stands in the text, and
// hands its window the sentence walk once the text is passed.
#include "support/CourseTables.h"
#include "support/ProgramFixture.h"
#include "support/QtPrinters.h"
#include "support/Timers.h"

#include "core/Module1.h"
#include "platform/ui/Controls.h"
#include "reading/ReadAloudWalk.h"

#include <QTest>

namespace
{

// A reading window reduced to what the walk uses.
class Reader : public Form
{
public:
    Reader()
        : Form(QStringLiteral("Reader"))
    {
        setClientSize(6000, 3000);
        Text1.setMultiLine(true);
        Text1.setLocked(true);
        Text1.Move(0, 0, 6000, 2000);
        Command5.setCaption(QStringLiteral("Start"));
        Command5.Move(0, 2200, 1215, 375);
        Command5.Click = [this] { Walk.Start(); };
        Timer6.onTimer = [this] {
            Timer6.setEnabled(false);
            Walk.ReadAloudNextWord();
        };
    }

    TextBox Text1 { this, "Text1" };
    CommandButton Command5 { this, "Command5" };
    Timer Timer6 { this, "Timer6", 3000, false };
    int sentenceWalks = 0;
    ReadAloudWalk Walk { Text1, Command5, Timer6, [this] { ++sentenceWalks; } };
};

class ReadAloudWalkTest : public ProgramFixture
{
};

TEST_F(ReadAloudWalkTest, EachWordIsSelectedWhereTheWalkReachedIt)
{
    // No syllables to speak: each word goes on after the pause.
    WordTable.appendEntry({ QStringLiteral("你好"), QStringLiteral("hello"), QString() });
    WordCount = 1;
    AddVocabulary(QStringLiteral("好"), QStringLiteral("good"), QString());

    Reader reader;
    reader.Text1.setText(QStringLiteral("好，你好，好"));
    reader.show();
    reader.Walk.Prepare();
    EXPECT_EQ(reader.Walk.WalkPhase(), 1);
    QTest::mouseClick(&reader.Command5, Qt::LeftButton);
    EXPECT_EQ(reader.Command5.Caption(), QStringLiteral("Stop"));
    EXPECT_FALSE(reader.Command5.isEnabled());

    const struct {
        int selStart;
        const char* word;
    } walk[] = { { 0, "好" }, { 2, "你好" }, { 5, "好" } };
    for (const auto& w : walk) {
        SCOPED_TRACE(w.word);
        EXPECT_EQ(reader.Text1.SelStart(), w.selStart);
        EXPECT_EQ(reader.Text1.SelText(), QString::fromUtf8(w.word));
        EXPECT_EQ(reader.sentenceWalks, 0);
        ASSERT_TRUE(FireTimer(reader.Timer6));
    }

    EXPECT_EQ(reader.sentenceWalks, 1);
    EXPECT_EQ(reader.Walk.WalkPhase(), 2);
    EXPECT_EQ(reader.Walk.ScanPos(), 0);
    EXPECT_EQ(reader.Text1.SelStart(), 0);
    EXPECT_EQ(reader.Text1.SelLength(), 0);
    EXPECT_FALSE(reader.Timer6.Enabled());
    // The text window's sentence walk counts its lines on from there.
    EXPECT_EQ(reader.Walk.NextLine(), 1);
    EXPECT_EQ(reader.Walk.NextLine(), 2);
}

} // namespace
