// Closing a drill window brings the menus back with its focus rule after its companions and its player; the
// drills answer Esc, keep their own flags and close themselves when the lesson gives them nothing to ask.
#include "support/ChooserFixture.h"

#include "support/MsgBoxRecorder.h"

#include "core/Module1.h"
#include "core/ui/Sound.h"
#include "drills/Typing.h"
#include "drills/Vocabulary.h"
#include "platform/ui/Windows.h"
#include "reading/Expressions_Related.h"

using DrillWindowsTest = ChooserFixture;

TEST_F(DrillWindowsTest, ClosingBringsTheMenusBackWithTheWindowsFocusRule)
{
    const ClosingCase cases[] = {
        { 1, 12, "Typing", "shared", "Hide Dictionary,Unload Expressions_Related,Show Begin,Show Begin1,Unload Typing",
            4, "Dictionary,Expressions_Related" },
        { 2, 12, "Vocabulary", "shared", "Hide Dictionary,Show Begin,Show Begin1,Unload Vocabulary", 4, "" },
        { 3, 12, "Exercise3", "none",
            "Focus Background,Unload Result1,Hide Dictionary,Show Begin,Show Begin1,Unload Exercise3", 4,
            "Result1,Dictionary" },
        { 4, 12, "FindSentence", "own", "Hide Dictionary,Show Begin,Show Begin1,Unload FindSentence", 4, "Dictionary" },
        { 6, 12, "Question", "shared", "Hide Dictionary,Show Begin,Show Begin1,Unload Question", 7, "Dictionary" },
    };
    for (const ClosingCase& c : cases)
        checkClosing(c);
}

TEST_F(DrillWindowsTest, EscClosesTheWindowsThatTakeIt)
{
    const EscCase cases[] = {
        { 1, 12, "Typing", true },
        { 2, 12, "Vocabulary", true },
        { 3, 12, "Exercise3", true },
        { 4, 12, "FindSentence", true },
        { 6, 12, "Question", false },
    };
    for (const EscCase& c : cases)
        checkEsc(c);
}

TEST_F(DrillWindowsTest, VocabularyDrillResetsItsSoundCodeAndMarksItselfOpen)
{
    pick(12, 12, 3);
    open(2);
    EXPECT_TRUE(VocabularyDrillOpen);
    SoundCallbackCode = 15;
    MsgBoxRecorder leave(vbCancel);
    Windows::Unload<Vocabulary>();
    EXPECT_FALSE(VocabularyDrillOpen);
    EXPECT_EQ(SoundCallbackCode, 0);
}

TEST_F(DrillWindowsTest, ProgressOutsideTheTaskRowsMovesNoFocus)
{
    for (qint16 task : { qint16(0), qint16(8), qint16(-3), qint16(32767) }) {
        SCOPED_TRACE(task);
        pick(12, 12, 7);
        giveNewWords();
        open(1);
        ProgressTask = task;
        Windows::Unload<Typing>();
        expectMenusBack();
        // The focus stays on the button the learner clicked.
        EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(1));
    }
}

TEST_F(DrillWindowsTest, TypingWithoutNewCharactersSaysSoAndClosesItself)
{
    MsgBoxRecorder boxes;
    pick(12, 12, 2);
    WordTable.clear();
    WordCount = 0;
    open(1);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.at(0).text, QStringLiteral("There is no new Chinese characters in this lesson."));
    EXPECT_EQ(boxes.boxes.at(0).style, int(vbInformation));
    EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Notice"));

    // The opener runs to its end; the window closes 200 ms later.
    Typing& typing = *Windows::Loaded<Typing>();
    EXPECT_TRUE(typing.Visible());
    expectMenusHidden();
    EXPECT_TRUE(typing.Timer2.Enabled());
    EXPECT_EQ(typing.Timer2.Interval(), 200);
    typing.Timer2_Timer();
    EXPECT_FALSE(Windows::IsLoaded<Typing>());
    EXPECT_FALSE(Windows::IsLoaded<Expressions_Related>());
    expectMenusBack();
    // On the frontier the task was passed: the focus goes to task 3.
    EXPECT_EQ(readFile("Study.zem"), QByteArray("\x0c\x00\x03\x00", 4));
    EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(2));
}
