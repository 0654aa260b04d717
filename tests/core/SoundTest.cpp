// Sounds start on the shared player in a fixed order, and a syllable queue moves on when a syllable is over: heard to
// its end, or unable to play because its recording is missing (named once on standard error).
#include "support/FakePlayer.h"
#include "support/ProgramFixture.h"
#include "support/ToneFiles.h"

#include "core/Module1.h"
#include "core/ui/Sound.h"
#include "core/ui/SoundDispatch.h"
#include "platform/ui/MMControl.h"
#include "platform/ui/MediaBackend.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <sndfile.h>
#include <vector>

namespace
{

using Entry = std::pair<QString, QString>; // tone digit, sound name

// The shared player registered as the backdrop registers it, with its completions
// going through the real dispatch, and spies in place of the windows at the end of a queue.
class SoundFixture : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        ResetCompletionSteps();
        player = std::make_unique<MMControl>();
        player->Done = [this](int code) {
            doneCodes.append(code);
            DispatchCompletion(code);
        };
        SetSharedPlayer(linkOwner(), player.get());
        SetToneDisplay(linkOwner(), [this](const QString& tone) { tones.append(tone); });
    }

    void TearDown() override
    {
        SetSharedPlayer(linkOwner(), nullptr);
        ResetCompletionSteps();
        player.reset();
        ProgramFixture::TearDown();
    }

    // The windows that the end of a queue reaches, loaded with these captions.
    void loadWindows(int listIndex, const QString& textCaption, const QString& listeningCaption)
    {
        Form& owner = linkOwner();
        SetLessonListIndexSource(owner, [listIndex] { return listIndex; });
        RegisterQueueEndStep(owner, QueueEndText, [this, textCaption] {
            if (textCaption == QLatin1String("Stop"))
                ends.append(QStringLiteral("Text.Timer5"));
        });
        RegisterQueueEndStep(owner, QueueEndListening, [this, listeningCaption] {
            if (listeningCaption == QLatin1String("Stop"))
                ends.append(QStringLiteral("ListeningTV.Timer6"));
        });
        RegisterQueueEndStep(owner, QueueEndVocabulary, [this] { ends.append(QStringLiteral("Vocabulary.Common05")); });
    }

    QString syllablePath(const QString& letter, const QString& name) const
    {
        return AppFolder + QStringLiteral("Phonetic Symbols/") + letter + QLatin1Char('/') + name
            + QStringLiteral(".wav");
    }

    static QList<Entry> queue()
    {
        QList<Entry> entries;
        for (int i = 1; i <= PlayQueueCount; ++i)
            entries.append({ PlayQueue(0, i), PlayQueue(1, i) });
        return entries;
    }

    std::unique_ptr<MMControl> player;
    QList<int> doneCodes;
    QStringList tones;
    QStringList ends;
};

// The same with a fake player under the control.
class SoundTest : public SoundFixture
{
protected:
    QStringList commandNames() const { return fake.commandNames(player.get()); }

    // The files opened, in order.
    QStringList opened() const
    {
        QStringList files;
        for (const MMCommandRecord& r : fake.commands(player.get()))
            if (r.command == QLatin1String("Open"))
                files.append(r.fileName);
        return files;
    }

    FakePlayer fake; // made before the player, so the player gets a fake backend
};

// Each pass registers a step for both codes. The step count shows that only the step matching the
// sound's code runs, and only when that code is non-zero. With code 0, Done never hears of the
// sound at all.
TEST_F(SoundTest, PlaySoundClosesOpensAndPlaysAskingForAReportOnlyWithACode)
{
    const QString path = AppFolder + QStringLiteral("Sound/right.WAV");
    for (const qint16 code : { qint16(0), qint16(7) }) {
        SCOPED_TRACE(code);
        // Each pass starts from an empty command log and no completion codes, so its checks cover
        // only its own PlaySound.
        fake.clearCommands();
        doneCodes.clear();
        int stepRan = 0;
        RegisterCompletionStep(linkOwner(), 0, [&] { ++stepRan; });
        RegisterCompletionStep(linkOwner(), 7, [&] { ++stepRan; });

        // PlaySound closes whatever was open, opens the path and plays it. Only the Play asks the
        // backend for a report, and only when the code is non-zero.
        PlaySound(path, code);
        const QList<MMCommandRecord> records = fake.commands(player.get());
        ASSERT_EQ(records.size(), 3);
        EXPECT_EQ(records[0].command, QStringLiteral("Close"));
        EXPECT_EQ(records[1].command, QStringLiteral("Open"));
        EXPECT_EQ(records[1].fileName, path);
        EXPECT_FALSE(records[0].notify);
        EXPECT_FALSE(records[1].notify);
        EXPECT_EQ(records[2].command, QStringLiteral("Play"));
        EXPECT_EQ(records[2].notify, code != 0);
        // SoundCallbackCode keeps the code handed to PlaySound, which the dispatch later uses to
        // pick the step.
        EXPECT_EQ(SoundCallbackCode, code);
        // The path lies under Sound/, not under Phonetic Symbols, so no tone reaches the display.
        EXPECT_TRUE(tones.isEmpty());

        ASSERT_TRUE(fake.finish(player.get()));
        // A sound heard to its end reports 1 to Done, whatever code it was started with. The code
        // only decides whether a report comes at all.
        EXPECT_EQ(doneCodes, code ? QList<int> { 1 } : QList<int> {});
        EXPECT_EQ(stepRan, code ? 1 : 0);
    }
}

// Replaying issues only Prev and Play, without Close or Open, so the file opened by the first
// PlaySound must still be open.
TEST_F(SoundTest, ReplaySoundRewindsAndPlaysTheOpenFileAgain)
{
    // Finishing the first sound leaves its file open, which is what ReplaySound rewinds.
    PlaySound(AppFolder + QStringLiteral("Phonetic Symbols/M/ma1.wav"), 7);
    ASSERT_TRUE(fake.finish(player.get()));
    for (const qint16 code : { qint16(7), qint16(0) }) {
        SCOPED_TRACE(code);
        fake.clearCommands();
        ReplaySound(code);
        const QList<MMCommandRecord> records = fake.commands(player.get());
        ASSERT_EQ(records.size(), 2);
        EXPECT_EQ(records[0].command, QStringLiteral("Prev"));
        EXPECT_FALSE(records[0].notify);
        EXPECT_EQ(records[1].command, QStringLiteral("Play"));
        EXPECT_EQ(records[1].notify, code != 0);
        EXPECT_EQ(SoundCallbackCode, code);
        EXPECT_TRUE(fake.isPlaying(player.get()));
        // Each pass finishes the replay, so the next pass starts with nothing playing.
        fake.finish(player.get());
    }
}

// The test on the path ignores case and takes either slash, but the folder must be the whole
// directory name. "Symbols.wav" directly under AppFolder shows nothing.
TEST_F(SoundTest, ToneIsShownOnlyForPathsUnderSymbols)
{
    struct Case {
        const char* relative;
        bool shown;
    };
    const Case cases[] = {
        { "Phonetic Symbols/M/ma1.wav", true },
        { "Phonetic Symbols\\M\\ma1.wav", true },
        { "phonetic symbols/m/ma1.wav", true },
        { "PHONETIC SYMBOLS\\M\\MA1.WAV", true },
        { "Sound/right.WAV", false },
        { "Numbers/12.wav", false },
        { "Symbols.wav", false },
    };
    // The display shows PlayingTone as it stands. PlaySound itself does not derive a tone from the
    // file name.
    PlayingTone = QStringLiteral("2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        for (const bool replay : { false, true }) {
            tones.clear();
            PlaySound(AppFolder + QString::fromLatin1(c.relative), 0);
            if (replay) {
                // The tones from PlaySound are dropped first, so the check covers ReplaySound
                // alone.
                tones.clear();
                ReplaySound(0);
            }
            EXPECT_EQ(tones, c.shown ? QStringList { QStringLiteral("2") } : QStringList {});
        }
    }
}

// The string yields three syllables, and each one's completion (code 15) starts the next. Only
// after the third does the queue end run a window step. CurrentTask, the lesson list index and the
// captions choose that step: task 6 reaches Text for index 11 or 79 and ListeningTV for index 80.
// Task 3 reaches Vocabulary whatever the captions, and tasks 0 and 1 reach none.
TEST_F(SoundTest, AQueueOfThreeSyllablesChainsToTheEndOfTheQueue)
{
    struct Case {
        qint16 task;
        int listIndex;
        const char* textCaption;
        const char* listeningCaption;
        QStringList ends;
    };
    const Case cases[] = {
        { 6, 11, "Stop", "Stop", { QStringLiteral("Text.Timer5") } },
        { 6, 79, "Stop", "Start", { QStringLiteral("Text.Timer5") } },
        { 6, 11, "Start", "Stop", {} },
        { 6, 11, "stop", "Stop", {} },
        { 6, 80, "Stop", "Stop", { QStringLiteral("ListeningTV.Timer6") } },
        { 6, 94, "Stop", "Start", {} },
        { 6, 94, "Stop", "Stop ", {} },
        { 3, 11, "Stop", "Stop", { QStringLiteral("Vocabulary.Common05") } },
        { 3, 94, "Start", "Start", { QStringLiteral("Vocabulary.Common05") } },
        { 1, 11, "Stop", "Stop", {} },
        { 0, 11, "Stop", "Stop", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.task << " " << c.listIndex << " " << c.textCaption << "/" << c.listeningCaption);
        fake.clearCommands();
        tones.clear();
        ends.clear();
        doneCodes.clear();
        CurrentTask = c.task;
        // The windows are loaded again for each case, so the end steps always see that case's
        // captions.
        loadWindows(c.listIndex, QString::fromLatin1(c.textCaption), QString::fromLatin1(c.listeningCaption));

        QueueSyllables(QStringLiteral("ni3 hao3 ma0"));
        EXPECT_EQ(PlayQueueCount, 3);
        // Before each finish the position equals the syllable playing and no end step has run yet.
        // The end comes only from the third completion.
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(PlayQueuePos, k);
            EXPECT_EQ(SoundCallbackCode, 15);
            EXPECT_TRUE(ends.isEmpty());
            ASSERT_TRUE(fake.finish(player.get()));
        }
        EXPECT_EQ(doneCodes, (QList<int> { 1, 1, 1 }));
        EXPECT_EQ(
            opened(), (QStringList { syllablePath("N", "ni3"), syllablePath("H", "hao3"), syllablePath("M", "ma1") }));
        // Tones come from the digits in the string, not from the opened names: ma0 shows "0" even
        // though ma1.wav plays.
        EXPECT_EQ(tones, (QStringList { "3", "3", "0" }));
        EXPECT_EQ(commandNames(),
            (QStringList { "Close", "Open", "Play", "Close", "Open", "Play", "Close", "Open", "Play", "Close" }));
        EXPECT_EQ(player->Mode(), mciModeNotOpen);
        EXPECT_EQ(ends, c.ends);
    }
}

// No windows are loaded, so no end step is registered, yet a finished queue still closes the
// player. The second half sets only the list index source and shows that the lone syllable leaves
// the position at 1.
TEST_F(SoundTest, TheEndOfAQueueCreatesNoWindow)
{
    // Windows that are not loaded have empty hooks: nothing runs, nothing fails.
    for (const qint16 task : { qint16(6), qint16(3) }) {
        CurrentTask = task;
        QueueSyllables(QStringLiteral("ni3"));
        ASSERT_TRUE(fake.finish(player.get()));
        EXPECT_EQ(commandNames().last(), QStringLiteral("Close"));
    }
    SetLessonListIndexSource(linkOwner(), [] { return 11; });
    CurrentTask = 6;
    QueueSyllables(QStringLiteral("ni3"));
    ASSERT_TRUE(fake.finish(player.get()));
    EXPECT_EQ(PlayQueuePos, 1);
}

// A code 0 sound started during a queue cuts the queue off. The syllable playing reports
// mciAborted, the queue does not move on, and no end step runs. The new sound, having code 0,
// reports nothing when it ends.
TEST_F(SoundTest, ASoundWithCodeZeroStopsTheQueueWithoutItsEndStep)
{
    CurrentTask = 3;
    loadWindows(11, "Stop", "Stop");
    QueueSyllables(QStringLiteral("ni3 hao3 ma0"));
    ASSERT_TRUE(fake.finish(player.get()));
    EXPECT_EQ(PlayQueuePos, 2);

    const QString other = AppFolder + QStringLiteral("Sound/right.WAV");
    PlaySound(other, 0);
    // deliver hands pending reports to Done. Here that is the abort of hao3, which PlaySound
    // replaced.
    fake.deliver();
    EXPECT_EQ(doneCodes, (QList<int> { 1, mciAborted }));
    ASSERT_TRUE(fake.finish(player.get()));
    EXPECT_EQ(doneCodes, (QList<int> { 1, mciAborted }));
    EXPECT_EQ(opened().last(), other);
    // Three files were opened: ni3, hao3 and right.WAV. ma1 was never reached.
    EXPECT_EQ(opened().size(), 3);
    EXPECT_EQ(PlayQueuePos, 2);
    EXPECT_TRUE(ends.isEmpty());
}

// The missing hao3 is opened and played like the others. Its failure reaches Done only through
// deliver, as mciFailure, and that failure moves the queue on to ma0, whose normal end runs the
// Vocabulary step.
TEST_F(SoundTest, AMissingRecordingIsPassedOverToTheEndOfTheQueue)
{
    CurrentTask = 3;
    loadWindows(11, "Stop", "Stop");
    fake.setMissing(syllablePath("H", "hao3"));
    QueueSyllables(QStringLiteral("ni3 hao3 ma0"));
    // Finishing ni3 moves the queue to hao3. Its failure is not reported inside this call.
    ASSERT_TRUE(fake.finish(player.get()));
    // The failure comes from the event loop, not from inside Play.
    EXPECT_EQ(doneCodes, (QList<int> { 1 }));
    EXPECT_EQ(PlayQueuePos, 2);
    fake.deliver();
    EXPECT_EQ(doneCodes, (QList<int> { 1, mciFailure }));
    EXPECT_EQ(PlayQueuePos, 3);
    // The missing recording still counts as an opened file: ni3, hao3, ma1.
    EXPECT_EQ(opened().size(), 3);
    ASSERT_TRUE(fake.finish(player.get()));
    EXPECT_EQ(doneCodes, (QList<int> { 1, mciFailure, 1 }));
    EXPECT_EQ(ends, QStringList { "Vocabulary.Common05" });
}

// The failure of hao3 is still pending when the second queue starts. After deliver, Done has heard
// nothing, the position is still 1, and ni3 keeps playing. The old failure neither skips nor ends
// the new queue.
TEST_F(SoundTest, AStaleFailureIsDroppedOnceAnotherSoundHasStarted)
{
    CurrentTask = 3;
    loadWindows(11, "Stop", "Stop");
    fake.setMissing(syllablePath("H", "hao3"));
    QueueSyllables(QStringLiteral("hao3"));
    // A new queue before the failure is delivered: its first syllable is not skipped.
    QueueSyllables(QStringLiteral("ni3 ma0"));
    fake.deliver();
    EXPECT_EQ(doneCodes, QList<int> {});
    EXPECT_EQ(PlayQueuePos, 1);
    EXPECT_TRUE(fake.isPlaying(player.get()));
    EXPECT_TRUE(ends.isEmpty());
}

// A syllable is cut after each ASCII digit, and text after the last digit is dropped. Blanks
// between syllables are removed, but a leading tab stays part of the name. The tone is the digit
// itself, 0 and 5 included. A file name differs from the text only for tone 0 (ma0 opens ma1) and
// for a lower-case "er" after another syllable, which opens er2 with its own tone kept. "Er" or a
// leading "er" stays as written.
TEST_F(SoundTest, SyllablesAreCutAfterEachDigit)
{
    struct Case {
        QString s;
        QList<Entry> entries;
    };
    const QString tab = QStringLiteral("\t");
    // U+FF13 is the full-width three. It is no cut point, so the first syllable runs on to the "3"
    // of "hao3".
    const QString fullWidthThree = QString(QChar(0xFF13));
    const Case cases[] = {
        { "hao3 ma", { { "3", "hao3" } } },
        { "ma0", { { "0", "ma1" } } },
        { "hua1 er1", { { "1", "hua1" }, { "1", "er2" } } },
        { "er1 hua1", { { "1", "er1" }, { "1", "hua1" } } },
        { "hua1 er0", { { "1", "hua1" }, { "0", "er2" } } },
        { "hua1 Er1", { { "1", "hua1" }, { "1", "Er1" } } },
        { "hua1 er2", { { "1", "hua1" }, { "2", "er2" } } },
        { "ni3hao3", { { "3", "ni3" }, { "3", "hao3" } } },
        { "ni3 hao3", { { "3", "ni3" }, { "3", "hao3" } } },
        { "huan1 ying2 shi3 yong4", { { "1", "huan1" }, { "2", "ying2" }, { "3", "shi3" }, { "4", "yong4" } } },
        { "  ni3   hao3  ", { { "3", "ni3" }, { "3", "hao3" } } },
        { tab + "ni3", { { "3", tab + "ni3" } } },
        { "ni" + fullWidthThree + " hao3", { { "3", "ni" + fullWidthThree + " hao3" } } },
        { "ma5", { { "5", "ma5" } } },
        { "3", { { "3", "3" } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s.toStdString());
        fake.clearCommands();
        tones.clear();
        QueueSyllables(c.s);
        EXPECT_EQ(queue(), c.entries);
        EXPECT_EQ(PlayQueuePos, 1);
        // PlayingTone and the display both take the first syllable's tone as soon as the queue
        // starts.
        EXPECT_EQ(PlayingTone, c.entries.first().first);
        EXPECT_EQ(tones, QStringList { c.entries.first().first });
        const QString name = c.entries.first().second;
        // Only the first syllable is opened yet. Its folder is its first character in upper case,
        // e.g. "hao3" in H.
        EXPECT_EQ(opened(), QStringList { syllablePath(name.left(1).toUpper(), name) });
    }
}

// An empty string leaves the queue, the position, the tone, the callback code and the sound in
// play exactly as they were, and sends no command.
TEST_F(SoundTest, AnEmptyStringChangesNothing)
{
    CurrentTask = 3;
    loadWindows(11, "Stop", "Stop");
    QueueSyllables(QStringLiteral("ni3 hao3"));
    fake.clearCommands();
    tones.clear();
    PlayingTone = QStringLiteral("4");

    QueueSyllables(QString());
    EXPECT_TRUE(commandNames().isEmpty());
    EXPECT_EQ(queue(), (QList<Entry> { { "3", "ni3" }, { "3", "hao3" } }));
    EXPECT_EQ(PlayQueuePos, 1);
    EXPECT_EQ(PlayingTone, QStringLiteral("4"));
    EXPECT_EQ(SoundCallbackCode, 15);
    EXPECT_TRUE(fake.isPlaying(player.get()));
    EXPECT_TRUE(ends.isEmpty());
    EXPECT_TRUE(tones.isEmpty());
}

// A string without a digit yields an empty queue. The player is closed and the end step runs at
// once, with no Open or Play.
TEST_F(SoundTest, AStringWithoutDigitsClosesAndEndsAtOnce)
{
    CurrentTask = 3;
    loadWindows(11, "Stop", "Stop");
    QueueSyllables(QStringLiteral("ni3"));
    fake.clearCommands();

    QueueSyllables(QStringLiteral("hao ma"));
    EXPECT_EQ(PlayQueueCount, 0);
    EXPECT_EQ(PlayQueuePos, 0);
    EXPECT_EQ(commandNames(), QStringList { "Close" });
    EXPECT_EQ(ends, QStringList { "Vocabulary.Common05" });
}

// The second queue aborts the first during its first syllable. The abort (mciAborted) does not
// move the new queue on. Its two syllables then play to the one Vocabulary end.
TEST_F(SoundTest, ANewQueueReplacesTheOneInPlay)
{
    CurrentTask = 3;
    loadWindows(11, "Stop", "Stop");
    QueueSyllables(QStringLiteral("ni3 hao3 ma0"));
    QueueSyllables(QStringLiteral("xie4 xie5"));
    fake.deliver();
    EXPECT_EQ(doneCodes, QList<int> { mciAborted });
    ASSERT_TRUE(fake.finish(player.get()));
    ASSERT_TRUE(fake.finish(player.get()));
    EXPECT_EQ(
        opened(), (QStringList { syllablePath("N", "ni3"), syllablePath("X", "xie4"), syllablePath("X", "xie5") }));
    EXPECT_EQ(ends, QStringList { "Vocabulary.Common05" });
}

// A window's unload ends at once the sound it owns (see StopWithWindow), and only that sound.
TEST_F(SoundTest, StopWindowSoundEndsOnlyTheSoundTheWindowOwns)
{
    Form window(QStringLiteral("Speaker"));
    Form other(QStringLiteral("Other"));
    const struct {
        const char* name;
        std::function<void()> after; // what happens once the window's queue has started
        const Form* stopping;
        bool stopped;
    } cases[] = {
        { "its own queue", [] {}, &window, true },
        { "another window's unload", [] {}, &other, false },
        { "a sound started since by someone else", [this] { PlaySound(syllablePath("X", "xie4"), 0); }, &window,
            false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QueueSyllables(QStringLiteral("ni3 hao3 ma0"));
        // StopWithWindow ties the queue just started to this window. The third case's PlaySound
        // then replaces it with a sound the window does not own.
        StopWithWindow(window);
        ASSERT_TRUE(fake.finish(player.get()));
        c.after();
        const int before = int(opened().size());
        StopWindowSound(*c.stopping);
        EXPECT_EQ(fake.isPlaying(player.get()), !c.stopped);
        if (c.stopped) {
            EXPECT_EQ(PlayQueueCount, 0);
            // After a stop, the delivered reports must not open another syllable.
            fake.deliver();
            EXPECT_EQ(int(opened().size()), before) << "a syllable followed the stop";
        }
        // Closing and delivering here clears any sound and report left by the case, so the next
        // case starts from a closed player.
        player->Close();
        fake.deliver();
    }
}

TEST_F(SoundTest, TheNumbersToolsShorterListIsNeverReadPast)
{
    // A count larger than the table (the numbers tool keeps its own list here) ends the queue.
    PlayQueue.clear();
    // A table of one entry, a count of 3 and position 1: the entry after position 1 lies outside
    // the table. The only command is Close, so even the entry present is not played.
    PlayQueue.appendEntry({ QString(), QStringLiteral("12") });
    PlayQueueCount = 3;
    PlayQueuePos = 1;
    CurrentTask = 3;
    loadWindows(11, "Stop", "Stop");
    PlayNextSyllable();
    EXPECT_EQ(commandNames(), QStringList { "Close" });
    EXPECT_EQ(ends, QStringList { "Vocabulary.Common05" });
}

// With no shared player registered, no command reaches the fake. The queue state, the callback
// code and the end step are still kept and run as usual.
TEST_F(SoundTest, WithoutASharedPlayerNothingFails)
{
    SetSharedPlayer(linkOwner(), nullptr);
    CurrentTask = 3;
    loadWindows(11, "Stop", "Stop");
    PlaySound(AppFolder + QStringLiteral("Phonetic Symbols/M/ma1.wav"), 7);
    EXPECT_EQ(SoundCallbackCode, 7);
    ReplaySound(0);
    QueueSyllables(QStringLiteral("ni3 hao3"));
    EXPECT_EQ(PlayQueuePos, 1);
    EXPECT_TRUE(ends.isEmpty());
    // A string without digits still ends the queue at once, even with no player to close.
    QueueSyllables(QStringLiteral("hao"));
    EXPECT_EQ(ends, QStringList { "Vocabulary.Common05" });
    EXPECT_TRUE(commandNames().isEmpty());
}

// ResetCompletionSteps removes the step just registered for 15, yet the queue still moves from 1
// to 2 on the first completion. The dispatch keeps its own handling of code 15.
TEST_F(SoundTest, CodeFifteenStaysInTheDispatchAfterAReset)
{
    RegisterCompletionStep(linkOwner(), 15, [] {});
    ResetCompletionSteps();
    QueueSyllables(QStringLiteral("ni3 hao3"));
    ASSERT_TRUE(fake.finish(player.get()));
    EXPECT_EQ(PlayQueuePos, 2);
}

// ---- Real recordings through the real media control on its silent output.

class SoundRealTest : public SoundFixture
{
protected:
    // The backend factory is swapped before SoundFixture::SetUp creates the MMControl, so the
    // player is built on the decoding backend with silent output.
    void SetUp() override
    {
        // The factory in use is saved here and restored in TearDown, so the fake and real tests do
        // not affect each other.
        m_previous = CurrentMediaBackendFactory();
        SetMediaBackendFactory(DecodingBackendFactory(SoundOutputKind::Silent));
        SoundFixture::SetUp();
    }
    void TearDown() override
    {
        // The fixture's TearDown runs first, so the player is destroyed before its factory is
        // restored.
        SoundFixture::TearDown();
        SetMediaBackendFactory(m_previous);
    }

    MediaBackendFactory m_previous;
};

TEST_F(SoundRealTest, ThreeRecordedSyllablesPlayToTheEndOfTheQueue)
{
    // Real wave files are written where syllablePath points, so the real backend decodes and plays
    // each syllable.
    ASSERT_TRUE(WriteWave(syllablePath("N", "ni3"), 60));
    ASSERT_TRUE(WriteWave(syllablePath("H", "hao3"), 60));
    ASSERT_TRUE(WriteWave(syllablePath("M", "ma1"), 60));
    CurrentTask = 6;
    loadWindows(11, "Stop", "Start");

    QueueSyllables(QStringLiteral("ni3 hao3 ma0"));
    EXPECT_EQ(player->Mode(), mciModePlay);
    // qWaitFor runs the event loop for up to 5000 ms. The real completions only arrive through
    // that loop.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !ends.isEmpty(); }, 5000));
    // Task 6 with index 11 and the text caption "Stop" reaches the text window. The listening
    // caption "Start" would block the ListeningTV step anyway.
    EXPECT_EQ(ends, QStringList { "Text.Timer5" });
    EXPECT_EQ(doneCodes, (QList<int> { 1, 1, 1 }));
    EXPECT_EQ(tones, (QStringList { "3", "3", "0" }));
    EXPECT_EQ(PlayQueuePos, 3);
    EXPECT_EQ(player->Mode(), mciModeNotOpen);
}

TEST_F(SoundRealTest, MissingRecordingsArePassedOverAndNamedOnceOnStandardError)
{
    ASSERT_TRUE(WriteWave(syllablePath("N", "ni3"), 40));
    CurrentTask = 3;
    loadWindows(11, "Stop", "Stop");
    // A message handler is a plain function pointer, so the lambda cannot capture. The list is
    // static for that reason and is cleared before use.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
              if (type == QtWarningMsg)
                  warnings.append(message);
          });

    // "hao3" missing twice in one queue, then again in the next.
    for (int round = 0; round < 2; ++round) {
        ends.clear();
        QueueSyllables(QStringLiteral("ni3 hao3 hao3"));
        EXPECT_TRUE(QTest::qWaitFor([this] { return !ends.isEmpty(); }, 5000));
        EXPECT_EQ(ends, QStringList { "Vocabulary.Common05" });
        EXPECT_EQ(PlayQueuePos, 3);
    }
    // The previous handler is restored before the checks, so a failing assertion leaves Qt's
    // logging as it was.
    qInstallMessageHandler(previous);
    EXPECT_EQ(doneCodes, (QList<int> { 1, mciFailure, mciFailure, 1, mciFailure, mciFailure }));
    const QStringList named = warnings.filter(QStringLiteral("hao3.wav"));
    ASSERT_EQ(named.size(), 1) << warnings.join(QLatin1Char('\n')).toStdString();
    // The warning names the full path of the missing file after a fixed prefix.
    EXPECT_EQ(named.at(0), QStringLiteral("Sound: missing recording ") + syllablePath("H", "hao3"));
}

} // namespace
