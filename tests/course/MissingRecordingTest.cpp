// A recording that is missing or cannot be opened is over as soon as it is asked for: the read-aloud walks and the
// vocabulary drill go on past it as past a sound heard to its end.
#include "SampleLessonFixture.h"

#include "support/MsgBoxRecorder.h"
#include "support/Timers.h"

#include "core/ui/TaskRules.h"
#include "drills/Vocabulary.h"
#include "reading/ListeningTV.h"
#include "reading/Text.h"

#include <QCoreApplication>
#include <QTest>
#include <functional>
#include <utility>

namespace
{

struct WalkCase {
    const char* name;
    int lesson;
    const char* missing; // under the program folder
    bool sentenceFails; // the listening window's first sentence fails while it plays
};

const WalkCase WalkCases[] = {
    { "text lesson, a syllable", 1, "Phonetic Symbols/D/di4.wav", false },
    { "text lesson, a line's recording", 1, "Lessons/Sound/Lesson_1/2.WAV", false },
    { "listening lesson, a syllable", 81, "Phonetic Symbols/D/di4.wav", false },
    { "listening lesson, a sentence failing as it plays", 81, "Phonetic Symbols/D/di4.wav", true },
};

class MissingRecordingTest : public SampleLessonFixture
{
protected:
    // Runs what time would run: each failure delivered, each sound played to its end (or failing, as endCode
    // says), else the first running timer fired; until the window has gone. Fails when the window waits with
    // nothing left to run.
    ::testing::AssertionResult runUntilGone(const std::function<bool()>& loaded, const QList<MMControl*>& controls,
        const QList<Timer*>& timers, const std::function<int(MMControl*)>& endCode)
    {
        for (int step = 0; step < 5000; ++step) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            if (!loaded())
                return ::testing::AssertionSuccess();
            bool ran = false;
            for (MMControl* control : controls) {
                if (player.isPlaying(control)) {
                    player.finish(control, endCode(control));
                    ran = true;
                    break;
                }
            }
            for (int i = 0; !ran && i < timers.size(); ++i)
                ran = timers.at(i)->Running() && FireTimer(*timers.at(i));
            if (!ran)
                return ::testing::AssertionFailure() << "stuck at step " << step;
        }
        return ::testing::AssertionFailure() << "no end";
    }

    // The file was asked for, and no control opened it.
    bool askedFor(const QString& file) const
    {
        for (const FakePlayer::Entry& e : player.allCommands()) {
            if (e.record.command == QLatin1String("Open") && e.record.fileName == file)
                return true;
        }
        return false;
    }
};

} // namespace

TEST_F(MissingRecordingTest, TheReadAloudWalkGoesOnToItsEndAndPasses)
{
    for (const WalkCase& c : WalkCases) {
        SCOPED_TRACE(c.name);
        writeProgress(qint16(c.lesson), 6);
        ASSERT_NO_FATAL_FAILURE(openSampleLesson(c.lesson, 6));
        const QString missing = AppFolder + QString::fromLatin1(c.missing);
        player.setMissing(missing);
        player.clearCommands();
        MsgBoxRecorder boxes;
        open(5);
        std::function<bool()> loaded;
        QList<MMControl*> controls { &shared() };
        QList<Timer*> timers;
        std::function<int(MMControl*)> endCode = [](MMControl*) { return int(mciSuccessful); };
        if (listening(c.lesson)) {
            ListeningTV& tv = *Windows::Loaded<ListeningTV>();
            if (c.sentenceFails) {
                endCode = [&tv, failed = false](MMControl* control) mutable {
                    if (control != &tv.MMControl1 || std::exchange(failed, true))
                        return int(mciSuccessful);
                    return int(mciFailure);
                };
            }
            loaded = [] { return Windows::IsLoaded<ListeningTV>(); };
            controls << &tv.MMControl1;
            timers << &tv.Timer6 << &tv.Timer5;
            QTest::mouseClick(&tv.Command5, Qt::LeftButton);
        } else {
            Text& text = *Windows::Loaded<Text>();
            loaded = [] { return Windows::IsLoaded<Text>(); };
            timers << &text.Timer5;
            QTest::mouseClick(&text.Command5, Qt::LeftButton);
        }
        ASSERT_TRUE(runUntilGone(loaded, controls, timers, endCode));
        EXPECT_TRUE(askedFor(missing));
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).text, PassText(6));
        EXPECT_EQ(ProgressTask, 7);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MissingRecordingTest, TheVocabularyDrillSpeaksItsWordAgainAfterMissingSyllables)
{
    ASSERT_NO_FATAL_FAILURE(openSampleLesson(1, 3));
    open(2);
    Vocabulary& v = *Windows::Loaded<Vocabulary>();
    QTest::mouseClick(&v.Command2, Qt::LeftButton);
    // The word is heard to its end once; then every one of its syllables is missing.
    QStringList syllables;
    for (int step = 0; step < 20 && player.isPlaying(&shared()); ++step) {
        syllables << shared().FileName();
        player.finish(&shared());
    }
    ASSERT_FALSE(syllables.isEmpty());
    for (const QString& s : syllables)
        player.setMissing(s);
    ASSERT_TRUE(FireTimer(v.Timer4));
    for (int step = 0; step < 20 && !v.Timer4.Running(); ++step)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_TRUE(v.Timer4.Running());
    EXPECT_EQ(PlayQueuePos, syllables.size());
    MsgBoxRecorder boxes(vbCancel);
    Windows::Unload(&v);
}
