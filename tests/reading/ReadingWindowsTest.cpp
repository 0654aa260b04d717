// Closing a reading task window brings the menus back with its focus rule after its companions and its player;
// the reading windows answer Esc as their design says and answer the end of a syllable queue while loaded.
#include "support/ChooserFixture.h"
#include "support/MsgBoxRecorder.h"

#include "core/Module1.h"
#include "core/ui/Sound.h"
#include "platform/ui/Windows.h"
#include "reading/ListeningTV.h"
#include "reading/Notepad.h"
#include "reading/Text.h"

using ReadingWindowsTest = ChooserFixture;

TEST_F(ReadingWindowsTest, ClosingBringsTheMenusBackWithTheWindowsFocusRule)
{
    // Lesson 12 rows open the Text window and lesson 90 rows open ListeningTV. The expected step
    // strings give the order of unloads, hides and shows. Only the task 7 row hides the dictionary
    // before unloading Expressions_Related and lists Dictionary in its last field.
    const ClosingCase cases[] = {
        { 0, 12, "Text", "shared",
            "Unload Notepad,Unload WordsPanel,Hide Dictionary,Show Begin,Show Begin1,Unload Text", 4,
            "Notepad,WordsPanel" },
        { 0, 90, "ListeningTV", "own",
            "Unload Notepad,Unload WordsPanel,Hide Dictionary,Show Begin,Show Begin1,Unload ListeningTV", 4,
            "Notepad,WordsPanel" },
        { 5, 12, "Text", "shared", "Unload Expressions_Related,Hide Dictionary,Show Begin,Show Begin1,Unload Text", 4,
            "Expressions_Related" },
        { 5, 90, "ListeningTV", "own",
            "Unload Expressions_Related,Hide Dictionary,Show Begin,Show Begin1,Unload ListeningTV", 4,
            "Expressions_Related" },
        { 7, 12, "Newwords", "shared",
            "Hide Dictionary,Unload Expressions_Related,Show Begin,Show Begin1,Unload Newwords", -1, "Dictionary" },
    };
    for (const ClosingCase& c : cases)
        checkClosing(c);
}

TEST_F(ReadingWindowsTest, EscClosesTheWindowsThatTakeIt)
{
    // The last field differs by window: the Text and Newwords rows carry true, the ListeningTV row
    // false.
    const EscCase cases[] = {
        { 0, 12, "Text", true },
        { 0, 90, "ListeningTV", false },
        { 7, 12, "Newwords", true },
    };
    for (const EscCase& c : cases)
        checkEsc(c);
}

TEST_F(ReadingWindowsTest, NotepadTextIsBoldExactlyWhenTheReadingWindowsIs)
{
    for (bool bold : { false, true }) {
        for (int lesson : { 12, 90 }) {
            SCOPED_TRACE(lesson);
            pick(lesson, lesson, 1);
            // Loaded beforehand, the reading window keeps its text box's look.
            if (lesson < 81)
                Windows::Load<Text>().Text1.setFontBold(bold);
            else
                Windows::Load<ListeningTV>().Text1.setFontBold(bold);
            open(0);
            // Notepad takes its bold setting from the reading window already loaded.
            EXPECT_EQ(Windows::Loaded<Notepad>()->Text1.FontBold(), bold);
            if (lesson < 81)
                Windows::Unload<Text>();
            else
                Windows::Unload<ListeningTV>();
            // Unloading the reading window also unloads its Notepad.
            EXPECT_FALSE(Windows::IsLoaded<Notepad>());
        }
    }
}

TEST_F(ReadingWindowsTest, ReadingWindowsAnswerTheEndOfASyllableQueueWhileLoaded)
{
    // A lesson reviewed: its window closes without asking.
    pick(12, 13, 1);
    open(5);
    Text& text = *Windows::Loaded<Text>();
    ASSERT_EQ(CurrentTask, 6);
    // The queue-end step is registered only while the window is loaded.
    ASSERT_TRUE(HasQueueEndStep(QueueEndText));
    EXPECT_EQ(text.Command5.Caption(), QStringLiteral("Start"));
    // While the button reads "Start" the end of the queue arms nothing; once it reads "Stop", the
    // end arms the 3000 ms timer.
    PlayNextSyllable(); // an empty queue ends at once
    EXPECT_FALSE(text.Timer5.Enabled());
    text.Command5.setCaption(QStringLiteral("Stop"));
    PlayNextSyllable();
    EXPECT_TRUE(text.Timer5.Enabled());
    EXPECT_EQ(text.Timer5.Interval(), 3000);
    text.Timer5_Timer();
    EXPECT_FALSE(text.Timer5.Enabled());
    Windows::Unload(&text);
    // Unloading removes the step again.
    EXPECT_FALSE(HasQueueEndStep(QueueEndText));

    pick(90, 90, 6);
    open(5);
    ListeningTV& tv = *Windows::Loaded<ListeningTV>();
    ASSERT_TRUE(HasQueueEndStep(QueueEndListening));
    EXPECT_EQ(tv.Command5.Caption(), QStringLiteral("Start"));
    PlayNextSyllable();
    EXPECT_FALSE(tv.Timer6.Enabled());
    tv.Command5.setCaption(QStringLiteral("Stop"));
    PlayNextSyllable();
    EXPECT_TRUE(tv.Timer6.Enabled());
    EXPECT_EQ(tv.Timer6.Interval(), 3000);
    tv.Timer6_Timer();
    EXPECT_FALSE(tv.Timer6.Enabled());
    {
        // On the frontier the unfinished task asks; Cancel leaves.
        MsgBoxRecorder boxes(vbCancel);
        Windows::Unload(&tv);
    }
    EXPECT_FALSE(HasQueueEndStep(QueueEndListening));
}
