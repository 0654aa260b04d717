// On the sample course, tasks 1 and 6 of each listening lesson are worked and passed from the lesson chooser: each
// sentence chosen is heard by its own span and shown, the read-aloud walk speaks every Chinese character of the text
// and then each sentence twice, and each pass writes the next task into the progress file.
#include "SampleLessonFixture.h"

#include "support/MsgBoxRecorder.h"
#include "support/Timers.h"

#include "core/ui/TaskRules.h"
#include "reading/ListeningTV.h"
#include "reading/Notepad.h"

#include <QTest>

#include <map>

namespace
{

class SampleListeningLessonTest : public SampleLessonFixture, public ::testing::WithParamInterface<int>
{
};

QByteArray progressBytes(int lesson, int task)
{
    return QByteArray(1, char(lesson)) + QByteArray(1, '\0') + QByteArray(1, char(task)) + QByteArray(1, '\0');
}

bool chinese(QChar c)
{
    return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF;
}

} // namespace

TEST_P(SampleListeningLessonTest, TaskOneHearsEachSentenceByItsSpanAndPassesWithATranslation)
{
    const int lesson = GetParam();
    const Source source = lessonSource(lesson);
    ASSERT_FALSE(source.lines.isEmpty());
    ASSERT_NO_FATAL_FAILURE(openSampleLesson(lesson, 1));
    ASSERT_EQ(TextLineCount, source.lines.size());
    open(0);
    ListeningTV* tv = Windows::Loaded<ListeningTV>();
    ASSERT_TRUE(tv);
    ASSERT_EQ(tv->Combo2.ListCount(), 3 + source.lines.size());
    EXPECT_TRUE(tv->Text1.Text().startsWith(source.title + QStringLiteral("\r\n1) ") + source.lines.at(0)));

    // The first sentence chosen from the list by its number, then each next one with ">>", each heard to its end.
    QTest::keyClicks(&tv->Combo2, QStringLiteral("1"));
    ASSERT_EQ(tv->Combo2.ListIndex(), 3);
    for (int k = 1; k <= source.lines.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(heardLine(&tv->MMControl1), k);
        EXPECT_EQ(tv->Text1.SelText(), source.lines.at(k - 1));
        EXPECT_EQ(tv->Command5.Caption(), QStringLiteral("Stop"));
        ASSERT_TRUE(player.finish(&tv->MMControl1));
        EXPECT_EQ(tv->Command5.Caption(), QStringLiteral("Play"));
        EXPECT_EQ(tv->Command3.isEnabled(), k < source.lines.size());
        if (k < source.lines.size())
            QTest::mouseClick(&tv->Command3, Qt::LeftButton);
    }

    // The learner's translation, typed on the notepad and handed in by closing the window.
    ASSERT_TRUE(Windows::IsLoaded<Notepad>());
    Notepad& notepad = *Windows::Loaded<Notepad>();
    const QString translation = PassingTranslation(tv->Text1.Text().size());
    QTest::keyClicks(&notepad.Text1, translation);
    ASSERT_EQ(notepad.Text1.Text(), translation);
    MsgBoxRecorder boxes;
    QTest::mouseClick(&tv->Command1, Qt::LeftButton);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_FALSE(Windows::IsLoaded<ListeningTV>());
    EXPECT_EQ(readFile(QStringLiteral("Study.zem")), progressBytes(lesson, 2));
    expectMenusBack();
    EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(1));
}

TEST_P(SampleListeningLessonTest, TaskSixSpeaksEveryCharacterOfTheTextThenEachSentenceTwiceAndPasses)
{
    const int lesson = GetParam();
    const Source source = lessonSource(lesson);
    ASSERT_FALSE(source.lines.isEmpty());
    ASSERT_NO_FATAL_FAILURE(openSampleLesson(lesson, 6));
    open(5);
    ListeningTV* tv = Windows::Loaded<ListeningTV>();
    ASSERT_TRUE(tv);
    const QString shown = tv->Text1.Text();
    ASSERT_TRUE(tv->Command5.isEnabled());
    MsgBoxRecorder boxes;
    QTest::mouseClick(&tv->Command5, Qt::LeftButton);

    // The syllables heard while each word stood selected, by the word's place in the text.
    std::map<int, std::pair<QString, int>> words;
    QList<int> sentences;
    for (int step = 0; step < 3000 && Windows::IsLoaded<ListeningTV>(); ++step) {
        if (player.isPlaying(&shared())) {
            const QString file = player.commands(&shared()).last().fileName;
            ASSERT_TRUE(file.contains(QStringLiteral("Phonetic Symbols"))) << file.toStdString();
            auto& [word, syllables] = words[tv->Text1.SelStart()];
            word = tv->Text1.SelText();
            ++syllables;
            player.finish(&shared());
        } else if (player.isPlaying(&tv->MMControl1)) {
            sentences.append(heardLine(&tv->MMControl1));
            EXPECT_EQ(tv->Text1.SelText(), source.lines.value(sentences.last() - 1));
            player.finish(&tv->MMControl1);
        } else if (tv->Timer6.Running()) {
            ASSERT_TRUE(FireTimer(tv->Timer6));
        } else {
            ASSERT_TRUE(FireTimer(tv->Timer5))
                << "the walk stopped at " << tv->Walk.ScanPos() << ", sentence " << tv->SentenceNumber;
        }
    }
    EXPECT_FALSE(Windows::IsLoaded<ListeningTV>());

    // Each word is spoken one syllable a character; together the words cover every character of title and text.
    QList<bool> spoken(shown.size(), false);
    for (const auto& [at, heard] : words) {
        EXPECT_EQ(heard.second, heard.first.size()) << heard.first.toStdString();
        EXPECT_EQ(shown.mid(at, heard.first.size()), heard.first);
        for (int i = 0; i < heard.first.size() && at + i < shown.size(); ++i)
            spoken[at + i] = heard.second == heard.first.size();
    }
    for (int i = 0; i < shown.size(); ++i) {
        if (chinese(shown.at(i))) {
            EXPECT_TRUE(spoken.at(i)) << QString(shown.at(i)).toStdString() << " at " << i;
        }
    }

    QList<int> twice;
    for (int k = 1; k <= source.lines.size(); ++k)
        twice << k << k;
    EXPECT_EQ(sentences, twice);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.at(0).text, PassText(6));
    EXPECT_EQ(readFile(QStringLiteral("Study.zem")), progressBytes(lesson, 7));
    expectMenusBack();
    EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(6));
}

INSTANTIATE_TEST_SUITE_P(Lessons, SampleListeningLessonTest, ::testing::Values(81, 82),
    [](const ::testing::TestParamInfo<int>& info) { return "Lesson" + std::to_string(info.param); });
