// On the sample course, tasks 1 and 6 of each text lesson can be worked and passed from the lesson chooser, each pass
// writing the next task into the progress file, and the read-aloud walk speaks every Chinese character of each text.
#include "support/MsgBoxRecorder.h"
#include "support/SampleCourseFixture.h"
#include "support/Timers.h"

#include "core/Module1.h"
#include "core/Pinyin.h"
#include "core/ui/CourseData.h"
#include "reading/Notepad.h"
#include "reading/Text.h"
#include "reading/WordWalk.h"

namespace
{

// The text lessons of the sample course.
const int TextLessons[] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };

using SampleLessonTasksTest = SampleCourseFixture;

} // namespace

// Each text lesson is opened at task 1 and handed in with a translation; the progress file must
// then hold the lesson, a zero byte, task 2 and a zero byte, e.g. lesson 3 gives bytes 3, 0, 2, 0.
TEST_F(SampleLessonTasksTest, TaskOnePassesWithATranslationOfTheLesson)
{
    for (int n : TextLessons) {
        SCOPED_TRACE(n);
        ASSERT_NO_FATAL_FAILURE(openLesson(n, 1));
        open(0);
        Text& text = *Windows::Loaded<Text>();
        // The translation's length follows the length of the shown text, and it goes straight onto
        // the notepad before Command1 hands the task in.
        Windows::Loaded<Notepad>()->Text1.setText(PassingTranslation(text.Text1.Text().size()));
        text.Command1.click();
        EXPECT_FALSE(Windows::IsLoaded<Text>());
        const QByteArray expected = QByteArray(1, char(n)) + QByteArray("\0\2\0", 3);
        EXPECT_EQ(readFile(QStringLiteral("Study.zem")), expected);
        EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(1));
    }
}

TEST_F(SampleLessonTasksTest, TaskSixIsWalkedToItsEndAndPassed)
{
    for (int n : TextLessons) {
        SCOPED_TRACE(n);
        ASSERT_NO_FATAL_FAILURE(openLesson(n, 6));
        open(5);
        Text& text = *Windows::Loaded<Text>();
        QPointer<Text> window(&text);
        MsgBoxRecorder boxes;
        text.Command5.click();
        int syllables = 0;
        int lines = 0;
        // Each step plays whatever the shared player has started to its end, counting files named
        // with "Phonetic Symbols" as syllables and all others as lines; when nothing plays, Timer5
        // is fired to move the walk on. The 2000-step cap keeps a walk that never closes from
        // hanging the test, and the QPointer stops the loop once the window is deleted.
        for (int step = 0; step < 2000 && window && Windows::IsLoaded<Text>(); ++step) {
            if (player.isPlaying(&shared())) {
                const QString file = player.commands(&shared()).last().fileName;
                (file.contains(QStringLiteral("Phonetic Symbols")) ? syllables : lines) += 1;
                player.finish(&shared());
            } else {
                // A timer that cannot fire means the walk stalled with the window still open; the
                // scan position tells where.
                ASSERT_TRUE(FireTimer(text.Timer5)) << "the walk stopped at " << text.Walk.ScanPos();
            }
        }
        EXPECT_FALSE(Windows::IsLoaded<Text>());
        EXPECT_GT(syllables, 0);
        // Each line of the text is heard once, so the lines counted equal TextLineCount.
        EXPECT_EQ(lines, TextLineCount);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).text, QStringLiteral("You have finished task 6. Let's go on to do task 7."));
        const QByteArray expected = QByteArray(1, char(n)) + QByteArray("\0\7\0", 3);
        EXPECT_EQ(readFile(QStringLiteral("Study.zem")), expected);
    }
}

// Walks the shown text with NextWalkWord directly, without timers or playback, marking the
// characters each word covers.
TEST_F(SampleLessonTasksTest, TheWalkSpeaksEveryChineseCharacterOfEachText)
{
    for (int n : TextLessons) {
        SCOPED_TRACE(n);
        ASSERT_NO_FATAL_FAILURE(openLesson(n, 6));
        open(5);
        const QString shown = Windows::Loaded<Text>()->Text1.Text();
        QList<bool> spoken(shown.size(), false);
        int scanPos = 1;
        for (WalkStep s = NextWalkWord(shown, int(shown.size()), scanPos); !s.End;
             s = NextWalkWord(shown, int(shown.size()), scanPos)) {
            // With s.Source set the word and its pinyin come from rows 0 and 2 of the word table,
            // otherwise from the vocabulary; either way the split must give one syllable per
            // character.
            const QString chinese = s.Source ? WordTable(0, s.Index) : VocabWords(0, s.Index);
            const QString pinyin = s.Source ? WordTable(2, s.Index) : VocabPinyin(s.Index);
            SplitSyllables(WordSyllables(s.Word, chinese, pinyin));
            EXPECT_EQ(SyllableTokens.size(), s.Word.size())
                << s.Word.toStdString() << " from " << chinese.toStdString();
            for (int i = 0; i < s.Word.size(); ++i)
                spoken[s.ScanPos - 1 + i] = true;
            // ScanPos is 1-based: a word at ScanPos 5 covers indexes 4 onward, and the scan
            // resumes just past its last character.
            scanPos = s.ScanPos + int(s.Word.size());
        }
        for (int i = 0; i < shown.size(); ++i) {
            const char16_t c = shown.at(i).unicode();
            // Only the CJK Unified Ideographs block, U+4E00 to U+9FFF, has to be spoken;
            // punctuation, spaces and latin letters may stay unmarked.
            if (c >= 0x4E00 && c <= 0x9FFF) {
                EXPECT_TRUE(spoken.at(i)) << QString(shown.at(i)).toStdString() << " at " << i;
            }
        }
        // The recorder answers Cancel to any box the unload raises.
        MsgBoxRecorder boxes(vbCancel);
        Windows::Unload<Text>();
    }
}
