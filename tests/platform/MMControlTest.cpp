// The media control reports a notified play once, from the event loop, with success only for the play that reached its
// end.
#include "platform/ui/MMControl.h"
#include "platform/ui/MediaBackend.h"
#include "support/EventLoop.h"
#include "support/FakePlayer.h"
#include "support/ToneFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <vector>

namespace
{

// These are libsndfile format codes for 16-bit PCM WAV and MPEG layer III, used by WriteTone.
const int wavFormat = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
const int mp3Format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;

// Counts the completions a control raises.
struct DoneLog {
    explicit DoneLog(MMControl& control)
    {
        // The handler installed here replaces any Done already set, and records each code in the
        // order it is delivered.
        control.Done = [this](int code) { codes.append(code); };
    }
    int count(int code) const { return static_cast<int>(codes.count(code)); }
    QList<int> codes;
};

// ---- The rules, through the real control on the silent output and through the fake.

// What a rule test needs from the machinery under the control.
class Rig
{
public:
    virtual ~Rig() = default;
    // A sound file of about ms.
    virtual QString sound(qint32 ms) = 0;
    virtual QString missingFile() = 0;
    // The running play reaches its end and the completions are delivered.
    virtual bool letPlayEnd(MMControl& control) = 0;
    // The running play reaches its end; between that and the delivery, between() runs.
    virtual bool letPlayEndThen(MMControl& control, const std::function<void()>& between) = 0;
    // Every completion waiting is delivered.
    virtual void settle(MMControl& control) = 0;
};

// Controls made while this rig lives get a decoding backend with silent output: the constructor
// swaps the global factory, and the destructor restores it and clears any playback observer.
class SilentRig : public Rig
{
public:
    SilentRig()
        : m_previous(CurrentMediaBackendFactory())
    {
        SetMediaBackendFactory(DecodingBackendFactory(SoundOutputKind::Silent));
    }
    ~SilentRig() override
    {
        SetMediaBackendFactory(m_previous);
        SetPlaybackObserver({});
    }

    QString sound(qint32 ms) override
    {
        // The counter gives every call its own new file.
        const QString path = m_dir.filePath(QStringLiteral("tone%1.wav").arg(++m_count));
        // The tone is written at 8000 Hz mono, which is 8 frames per millisecond: 120 ms gives 960
        // frames.
        EXPECT_TRUE(WriteTone(path, wavFormat, 8000, 1, ms * 8));
        return path;
    }
    QString missingFile() override { return m_dir.filePath(QStringLiteral("none.wav")); }

    bool letPlayEnd(MMControl& control) override
    {
        // Waits up to 3000 ms for the mode to leave play, then settles so queued completions
        // arrive; it returns false on a timeout.
        const bool ended = RunUntil([&] { return control.Mode() != mciModePlay; }, 3000);
        settle(control);
        return ended;
    }

    bool letPlayEndThen(MMControl& control, const std::function<void()>& between) override
    {
        // Posted when the output reaches the end, so it runs before the control's own delivery.
        SetPlaybackObserver({ {},
            [&](const MMControl&, auto) { QMetaObject::invokeMethod(&control, between, Qt::QueuedConnection); } });
        const bool ended = RunUntil([&] { return control.Mode() != mciModePlay; }, 3000);
        settle(control);
        // The observer is cleared so later plays don't call this lambda, whose captured references
        // end with this call.
        SetPlaybackObserver({});
        return ended;
    }

    // Running the event loop for 30 ms is how queued completions get delivered on the real
    // backend.
    void settle(MMControl&) override { RunFor(30); }

private:
    QTemporaryDir m_dir;
    MediaBackendFactory m_previous;
    int m_count = 0;
};

// Stands in for the machinery with FakePlayer: files are names with set lengths, nothing is
// played, and plays end only when finish is called.
class FakeRig : public Rig
{
public:
    QString sound(qint32 ms) override
    {
        const QString name = QStringLiteral("C:\\Sounds\\tone%1.wav").arg(++m_count);
        m_fake.setLength(name, ms);
        return name;
    }
    QString missingFile() override
    {
        m_fake.setMissing(QStringLiteral("none.wav"));
        return QStringLiteral("none.wav");
    }
    bool letPlayEnd(MMControl& control) override { return m_fake.finish(&control); }
    bool letPlayEndThen(MMControl& control, const std::function<void()>& between) override
    {
        // finish is called with false here, and between() then runs before settle delivers.
        const bool ended = m_fake.finish(&control, mciSuccessful, false);
        between();
        settle(control);
        return ended;
    }
    void settle(MMControl&) override { m_fake.deliver(); }

private:
    FakePlayer m_fake;
    int m_count = 0;
};

// The parameter picks the rig: true for the fake, false for the silent output. Each rule test runs
// on both.
class MediaRules : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        if (GetParam())
            rig = std::make_unique<FakeRig>();
        else
            rig = std::make_unique<SilentRig>();
        // The control is made after the rig so it picks up the rig's backend; TearDown destroys
        // them in the reverse order.
        control = std::make_unique<MMControl>();
        control->setDeviceType(QStringLiteral("WaveAudio"));
        log = std::make_unique<DoneLog>(*control);
    }
    // The rig goes last so its backend setup stays in place while the control is destroyed.
    void TearDown() override
    {
        log.reset();
        control.reset();
        rig.reset();
    }

    void openSound(qint32 ms)
    {
        control->setFileName(rig->sound(ms));
        control->Open();
        // Being an ASSERT in a helper, a failure here only returns from openSound; the calling
        // test still goes on.
        ASSERT_EQ(control->Error(), mmErrorNone);
    }

    std::unique_ptr<Rig> rig;
    std::unique_ptr<MMControl> control;
    std::unique_ptr<DoneLog> log;
};

// The generator names the two instances "Fake" and "SilentOutput".
INSTANTIATE_TEST_SUITE_P(Backends, MediaRules, ::testing::Values(false, true),
    [](const auto& info) { return info.param ? "Fake" : "SilentOutput"; });

TEST_P(MediaRules, NotifiedPlayReportsSuccessOnceFromTheEventLoop)
{
    openSound(120);
    EXPECT_EQ(control->Mode(), mciModeStop);
    control->setNotify(true);
    control->Play();
    // The Play uses up Notify, so it reads false straight after.
    EXPECT_FALSE(control->Notify());
    EXPECT_EQ(control->Mode(), mciModePlay);
    EXPECT_TRUE(log->codes.isEmpty()); // never from inside Play

    ASSERT_TRUE(rig->letPlayEnd(*control));
    EXPECT_EQ(log->codes, QList<int>({ mciSuccessful }));
    EXPECT_EQ(control->Mode(), mciModeStop);
    // A play that reaches its end leaves Position at Length.
    EXPECT_EQ(control->Position(), control->Length());
}

TEST_P(MediaRules, NotifyCoversOneCommandOnly)
{
    // Notify set before Open is used up by Open; the Play after it reports nothing.
    control->setFileName(rig->sound(80));
    control->setNotify(true);
    control->Open();
    EXPECT_FALSE(control->Notify());
    control->Play();
    ASSERT_TRUE(rig->letPlayEnd(*control));
    // The extra settle gives any late completion a chance to arrive before the log is checked.
    rig->settle(*control);
    EXPECT_TRUE(log->codes.isEmpty());

    // A window that plays again sets Notify again.
    control->Prev();
    control->setNotify(true);
    control->Play();
    ASSERT_TRUE(rig->letPlayEnd(*control));
    EXPECT_EQ(log->codes, QList<int>({ mciSuccessful }));
}

TEST_P(MediaRules, NotifiedInstantCommandReportsSuccessUnlessAnotherFollows)
{
    control->setFileName(rig->sound(80));
    control->setNotify(true);
    control->Open();
    // Open's success is queued, not delivered from inside Open; it only appears after settle.
    EXPECT_TRUE(log->codes.isEmpty());
    rig->settle(*control);
    EXPECT_EQ(log->codes, QList<int>({ mciSuccessful }));

    control->setNotify(true);
    control->Close();
    control->setFileName(rig->sound(80));
    control->Open(); // the Close's success is stale now
    rig->settle(*control);
    // The log still holds only Open's first success: the Close's success was dropped, and the
    // second Open had no Notify.
    EXPECT_EQ(log->codes, QList<int>({ mciSuccessful }));
}

// A play cut off by a command ends without success.
TEST_P(MediaRules, InterruptedPlayNeverSucceeds)
{
    // Each case gives the command sent straight after a notified Play, the code that play must end
    // with, and the mode the command leaves.
    struct Case {
        const char* command;
        void (MMControl::*send)();
        int code;
        int mode;
    };
    const Case cases[] = {
        { "Stop", &MMControl::Stop, mciAborted, mciModeStop },
        { "Close", &MMControl::Close, mciAborted, mciModeNotOpen },
        { "Prev", &MMControl::Prev, mciAborted, mciModeStop },
        { "Open", &MMControl::Open, mciAborted, mciModeStop },
        { "Play", &MMControl::Play, mciSuperseded, mciModePlay },
    };
    const QString file = rig->sound(150);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        log->codes.clear();
        control->setFileName(file);
        control->Open();
        control->setNotify(true);
        control->Play();
        (control.get()->*c.send)();
        EXPECT_EQ(control->Mode(), c.mode);
        rig->settle(*control);
        EXPECT_EQ(log->codes, QList<int>({ c.code }));
        // Only the Play case leaves a play running; it is run out to check that it adds no code.
        if (control->Mode() == mciModePlay) {
            // The play that replaced it did not ask for a report.
            ASSERT_TRUE(rig->letPlayEnd(*control));
            EXPECT_EQ(log->codes, QList<int>({ c.code }));
        }
        // The Close has no Notify, so it adds no code; the log is cleared again at the top of the
        // next round.
        control->Close();
    }
}

TEST_P(MediaRules, StaleSuccessIsNeverDeliveredAfterANewerCommand)
{
    struct Newer {
        const char* command;
        void (MMControl::*send)();
    };
    const Newer newers[] = {
        { "Open", &MMControl::Open },
        { "Play", &MMControl::Play },
        { "Stop", &MMControl::Stop },
        { "Close", &MMControl::Close },
        { "Prev", &MMControl::Prev },
    };
    for (const Newer& newer : newers) {
        SCOPED_TRACE(newer.command);
        log->codes.clear();
        openSound(60);
        control->setNotify(true);
        control->Play();
        // The newer command runs after the play reached its end but before its success is
        // delivered. That success must be dropped, and the newer command has no Notify, so nothing
        // at all is reported.
        ASSERT_TRUE(rig->letPlayEndThen(*control, [&] { (control.get()->*newer.send)(); }));
        // When the newer command is Play, it starts a play that must be run out before the log is
        // checked.
        if (control->Mode() == mciModePlay) {
            ASSERT_TRUE(rig->letPlayEnd(*control));
        }
        rig->settle(*control);
        EXPECT_TRUE(log->codes.isEmpty()) << log->codes.size();
        control->Close();
    }
}

TEST_P(MediaRules, MissingFileFailsSilentlyAndNeverSucceeds)
{
    control->setFileName(rig->missingFile());
    control->Open();
    // The failed Open sets Error and leaves the control not open with length 0; no Done comes,
    // since Notify was not set.
    EXPECT_EQ(control->Error(), mmErrorFileNotFound);
    EXPECT_EQ(control->Mode(), mciModeNotOpen);
    EXPECT_EQ(control->Length(), 0);

    control->setNotify(true);
    control->Play();
    // Play on an unopened control fails right away. Its failure code is only delivered later, from
    // the event loop.
    EXPECT_EQ(control->Error(), mmErrorNotOpen);
    EXPECT_EQ(control->Mode(), mciModeNotOpen);
    EXPECT_TRUE(log->codes.isEmpty());
    rig->settle(*control);
    EXPECT_EQ(log->codes, QList<int>({ mciFailure }));
}

// Done handlers start the next sound, as the syllable queue does: each play reports once.
TEST_P(MediaRules, HandlerMayStartTheNextPlay)
{
    QStringList files;
    for (int i = 0; i < 3; ++i)
        files.append(rig->sound(50));
    int next = 0;
    auto playNext = [&] {
        control->Close();
        control->setFileName(files[next++]);
        control->Open();
        control->setNotify(true);
        control->Play();
    };
    // This handler replaces the log's own, so it appends codes itself before starting the next
    // file.
    control->Done = [&](int code) {
        log->codes.append(code);
        // The next file starts only on success and while files remain: after the third, next is 3
        // and the chain stops.
        if (code == mciSuccessful && next < files.size())
            playNext();
    };
    playNext();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(rig->letPlayEnd(*control)) << i;
    rig->settle(*control);
    EXPECT_EQ(log->codes, QList<int>({ mciSuccessful, mciSuccessful, mciSuccessful }));
    EXPECT_EQ(control->Mode(), mciModeStop);
}

TEST_P(MediaRules, HandlerMayDestroyTheControl)
{
    openSound(50);
    // The unique_ptr gives up the control so the handler can delete it without a second delete.
    MMControl* raw = control.release();
    raw->Done = [raw](int) { delete raw; };
    raw->setNotify(true);
    raw->Play();
    raw->setNotify(true);
    raw->Stop(); // two completions queued; the first one deletes
    // Nothing is checked: the test passes as long as the remaining completion after the delete
    // causes no crash.
    RunFor(20);
    // A fresh control is made so TearDown has one to reset.
    control = std::make_unique<MMControl>();
}

TEST_P(MediaRules, PlayOutsideTheSoundFailsAndLeavesThePlayRunning)
{
    // The sound is 200 ms long, so To at 300 lies past its end.
    openSound(200);
    control->setNotify(true);
    control->Play();
    control->setFrom(100);
    control->setTo(300);
    control->setNotify(true);
    control->Play();
    EXPECT_EQ(control->Error(), mmErrorOutOfRange);
    EXPECT_EQ(control->Mode(), mciModePlay);
    rig->settle(*control);
    // The first Play keeps running, so its success hasn't come yet; only the rejected Play's
    // failure is logged.
    EXPECT_EQ(log->codes, QList<int>({ mciFailure }));
}

TEST_P(MediaRules, PlayOfNoLengthEndsAtOnceFromTheEventLoop)
{
    openSound(200);
    // With From equal to To the play has no length: it doesn't enter play mode, reports success
    // from the loop, and leaves Position at From.
    control->setFrom(100);
    control->setTo(100);
    control->setNotify(true);
    control->Play();
    EXPECT_TRUE(log->codes.isEmpty());
    EXPECT_NE(control->Mode(), mciModePlay);
    rig->settle(*control);
    EXPECT_EQ(log->codes, QList<int>({ mciSuccessful }));
    EXPECT_EQ(control->Position(), 100);
}

// ---- Decoding and pace, on the silent output.

class MediaFiles : public ::testing::Test
{
protected:
    // The silent decoding backend is installed for every control in these tests; TearDown puts
    // back the factory that was there before.
    void SetUp() override
    {
        m_previous = CurrentMediaBackendFactory();
        SetMediaBackendFactory(DecodingBackendFactory(SoundOutputKind::Silent));
    }
    void TearDown() override { SetMediaBackendFactory(m_previous); }

    QTemporaryDir dir;
    MediaBackendFactory m_previous;
};

TEST_F(MediaFiles, WavAndMp3OpenWithTheirLengthAndPlayToTheEnd)
{
    struct Case {
        const char* name;
        int format;
        const char* deviceType;
        int rate;
        int channels;
        qint32 ms;
    };
    // The device type names mix their case ("MpegvIDEO", "waveaudio"), and every case must still
    // open.
    const Case cases[] = {
        { "a.wav", wavFormat, "WaveAudio", 8000, 1, 300 },
        { "b.mp3", mp3Format, "MpegvIDEO", 8000, 1, 300 },
        { "c.wav", wavFormat, "waveaudio", 44100, 2, 250 },
        { "d.mp3", mp3Format, "MpegVideo", 22050, 2, 400 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        // The frame count is ms times rate over 1000: 400 ms at 22050 Hz gives 8820 frames.
        if (!WriteTone(path, c.format, c.rate, c.channels, qint64(c.ms) * c.rate / 1000)) {
            // ADD_FAILURE and continue let the other formats still run when this libsndfile can't
            // write one.
            ADD_FAILURE() << "this libsndfile cannot write " << c.name;
            continue;
        }
        MMControl control;
        DoneLog log(control);
        control.setDeviceType(QString::fromLatin1(c.deviceType));
        control.setFileName(path);
        control.Open();
        ASSERT_EQ(control.Error(), mmErrorNone);
        // The length may be off by 1%: a 300 ms tone is accepted from 297 to 303.
        EXPECT_NEAR(control.Length(), c.ms, c.ms / 100.0);

        QElapsedTimer clock;
        clock.start();
        control.setNotify(true);
        control.Play();
        EXPECT_EQ(control.Mode(), mciModePlay);
        ASSERT_TRUE(RunUntil([&] { return !log.codes.isEmpty(); }, 3000));
        const qint64 took = clock.elapsed();
        EXPECT_EQ(log.codes, QList<int>({ mciSuccessful }));
        // Never cut short; how soon after its end the completion comes is a benchmark figure.
        EXPECT_GE(took, control.Length() - 2);
        EXPECT_EQ(control.Position(), control.Length());
    }
}

TEST_F(MediaFiles, FromToPlaysEndAtTo)
{
    const QString path = dir.filePath(QStringLiteral("long.wav"));
    ASSERT_TRUE(WriteTone(path, wavFormat, 8000, 1, 8000));
    MMControl control;
    DoneLog log(control);
    control.setFileName(path);
    control.Open();
    ASSERT_EQ(control.Length(), 1000);

    QElapsedTimer clock;
    clock.start();
    control.setFrom(200);
    control.setTo(500);
    control.setNotify(true);
    control.Play();
    ASSERT_TRUE(RunUntil([&] { return clock.elapsed() >= 100; }, 2000));
    // Played from From onward (how far it got in 100 ms depends on the machine's load).
    const qint32 midway = control.Position();
    EXPECT_GE(midway, 200);
    EXPECT_LT(midway, 500);
    ASSERT_TRUE(RunUntil([&] { return !log.codes.isEmpty(); }, 3000));
    const qint64 took = clock.elapsed();
    EXPECT_EQ(log.codes, QList<int>({ mciSuccessful }));
    // 298 is the 300 ms from 200 to 500, less 2 ms of slack.
    EXPECT_GE(took, 298);
    EXPECT_EQ(control.Position(), 500);

    // From and To served one Play only: the next plays from where the sound stands to its end.
    control.Prev();
    EXPECT_EQ(control.Position(), 0);
    // To is no longer 500, so this Play runs from 900 to the end at 1000.
    control.setFrom(900);
    control.setNotify(true);
    control.Play();
    ASSERT_TRUE(RunUntil([&] { return log.codes.size() == 2; }, 3000));
    EXPECT_EQ(control.Position(), 1000);
}

TEST_F(MediaFiles, StopKeepsThePositionAndPlayGoesOnFromThere)
{
    const QString path = dir.filePath(QStringLiteral("long.wav"));
    ASSERT_TRUE(WriteTone(path, wavFormat, 8000, 1, 8000));
    MMControl control;
    DoneLog log(control);
    control.setFileName(path);
    control.Open();
    control.setFrom(600);
    control.Play();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(RunUntil([&] { return clock.elapsed() >= 80; }, 2000));
    control.Stop();
    const qint32 stoppedAt = control.Position();
    // Playing from 600 for at least 80 ms puts the stop at 680 or later.
    EXPECT_GE(stoppedAt, 680);
    EXPECT_LT(stoppedAt, 1000);
    RunFor(50);
    // A stopped control does not move: 50 ms later the position is the same.
    EXPECT_EQ(control.Position(), stoppedAt);

    clock.restart();
    control.setNotify(true);
    control.Play();
    EXPECT_GE(control.Position(), stoppedAt);
    ASSERT_TRUE(RunUntil([&] { return !log.codes.isEmpty(); }, 3000));
    // What remains is 1000 minus stoppedAt ms, less 2 ms of slack: stopping at 700 requires at
    // least 298 ms.
    EXPECT_GE(clock.elapsed(), 1000 - stoppedAt - 2);
}

TEST_F(MediaFiles, UnreadableFileFailsToOpen)
{
    const QString path = dir.filePath(QStringLiteral("bad.wav"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The RIFF and WAVE tags come first so the file is found and looks like a WAV, but the data
    // after them can't be decoded.
    file.write("RIFF....WAVEnot a sound at all");
    file.close();
    MMControl control;
    control.setFileName(path);
    control.Open();
    EXPECT_EQ(control.Error(), mmErrorCannotDecode);
    EXPECT_EQ(control.Mode(), mciModeNotOpen);
}

TEST_F(MediaFiles, FileNameWithBackslashesOpens)
{
    // The temporary directory is a '/' path, so the backslashes added at 991 are for the control
    // to resolve.
    ASSERT_TRUE(dir.path().startsWith(QLatin1Char('/')));
    QDir(dir.path()).mkpath(QStringLiteral("Phonetic Symbols/M"));
    ASSERT_TRUE(WriteTone(dir.filePath(QStringLiteral("Phonetic Symbols/M/ma1.wav")), wavFormat, 8000, 1, 800));
    MMControl control;
    control.setFileName(dir.path() + QStringLiteral("\\Phonetic Symbols\\M\\ma1.wav"));
    control.Open();
    EXPECT_EQ(control.Error(), mmErrorNone);
    // 800 frames at 8000 Hz make 100 ms.
    EXPECT_EQ(control.Length(), 100);
}

TEST_F(MediaFiles, FirstSampleAndEndAreObserved)
{
    const QString path = dir.filePath(QStringLiteral("short.wav"));
    ASSERT_TRUE(WriteTone(path, wavFormat, 8000, 1, 400));
    MMControl control;
    int firsts = 0;
    int ends = 0;
    std::chrono::steady_clock::time_point first, end;
    // The first callback reports the first sample and checks it belongs to this control; the
    // second reports the end.
    SetPlaybackObserver({ [&](const MMControl& c, auto at) {
                             EXPECT_EQ(&c, &control);
                             ++firsts;
                             first = at;
                         },
        [&](const MMControl&, auto at) {
            ++ends;
            end = at;
        } });
    control.setFileName(path);
    control.Open();
    const auto before = std::chrono::steady_clock::now();
    control.Play();
    // The first sample is reported synchronously, from inside Play.
    EXPECT_EQ(firsts, 1);
    ASSERT_TRUE(RunUntil([&] { return ends == 1; }, 2000));
    SetPlaybackObserver({});
    // Seen at Play itself (how soon is a benchmark figure).
    EXPECT_GE(first, before);
    // 400 frames at 8000 Hz make 50 ms; 49 allows 1 ms of timing slack.
    EXPECT_GE(end - first, std::chrono::milliseconds(49));
}

// ---- The fake's own records.

TEST(FakePlayerRecords, CommandsWithFileNotifyFromAndTo)
{
    // The fake exists before the control is made, so the control uses it. The length is registered
    // under a '/' name, and the backslash name at 1034 still finds it.
    FakePlayer fake;
    fake.setLength(QStringLiteral("Lessons/Sound/81.mp3"), 60000);
    MMControl control;
    control.setDeviceType(QStringLiteral("MpegvIDEO"));
    control.setFileName(QStringLiteral("Lessons\\Sound\\81.mp3"));
    control.Open();
    EXPECT_EQ(control.Length(), 60000);
    control.setFrom(1200);
    control.setTo(3400);
    control.setNotify(true);
    control.Play();
    EXPECT_TRUE(fake.isPlaying(&control));
    EXPECT_EQ(fake.mode(&control), mciModePlay);
    EXPECT_EQ(fake.playFrom(&control), 1200);
    EXPECT_EQ(fake.playTo(&control), 3400);
    fake.setPosition(&control, 2000);
    EXPECT_EQ(control.Position(), 2000);
    control.Stop();
    EXPECT_EQ(control.Position(), 2000);
    // After Stop nothing is playing, so finish has nothing to end and returns false.
    EXPECT_FALSE(fake.finish(&control));

    EXPECT_EQ(fake.commandNames(&control), QStringList({ "Open", "Play", "Stop" }));
    const auto play = fake.commands(&control).at(1);
    EXPECT_EQ(play.fileName, QStringLiteral("Lessons\\Sound\\81.mp3"));
    EXPECT_EQ(play.deviceType, QStringLiteral("MpegvIDEO"));
    EXPECT_TRUE(play.notify);
    EXPECT_EQ(play.from, 1200);
    EXPECT_EQ(play.to, 3400);
    const auto stop = fake.commands(&control).at(2);
    EXPECT_FALSE(stop.notify);
    // A command without From records it as an empty optional.
    EXPECT_FALSE(stop.from.has_value());
}

TEST(FakePlayerRecords, EachControlHasItsOwnRecordKeptAfterItIsGone)
{
    FakePlayer fake;
    auto shared = std::make_unique<MMControl>();
    MMControl own;
    own.setFileName(QStringLiteral("a.wav"));
    // shared's first command is a Close on a control that was never opened; it is still recorded.
    shared->Close();
    own.Open();
    shared->Open();
    own.Play();
    // Controls are listed in the order of their first command: shared's Close came before own's
    // Open.
    EXPECT_EQ(fake.controls(), QList<MMControl*>({ shared.get(), &own }));
    EXPECT_EQ(fake.lastStarted(), &own);
    const MMControl* gone = shared.get();
    shared.reset();
    EXPECT_EQ(fake.commandNames(gone), QStringList({ "Close", "Open" }));
    EXPECT_EQ(fake.commandNames(&own), QStringList({ "Open", "Play" }));
    ASSERT_EQ(fake.allCommands().size(), 4);
    // The overall record order is Close, Open (own), Open (shared), Play, so entry 2 is shared's
    // Open.
    EXPECT_EQ(fake.allCommands().at(2).control, gone);
    EXPECT_EQ(fake.controls(), QList<MMControl*>({ &own }));

    fake.clearCommands();
    EXPECT_TRUE(fake.allCommands().isEmpty());
    EXPECT_TRUE(fake.commandNames(&own).isEmpty());
}

TEST(FakePlayerRecords, FinishWithAFailureCode)
{
    FakePlayer fake;
    MMControl control;
    DoneLog log(control);
    control.setFileName(QStringLiteral("x.wav"));
    control.Open();
    control.setNotify(true);
    control.Play();
    // With one control playing, finish with a code ends that play and delivers the given code.
    EXPECT_TRUE(fake.finish(mciFailure));
    EXPECT_EQ(log.codes, QList<int>({ mciFailure }));
    EXPECT_EQ(control.Mode(), mciModeStop);
    // Nothing is left playing, so a second finish returns false.
    EXPECT_FALSE(fake.finish());
}

TEST(FakePlayerRecords, ControlsMadeAfterTheFakeIsGoneUseTheRealBackend)
{
    QTemporaryDir dir;
    {
        // The fake is destroyed at the end of this block, so the control made after it looks for
        // the file on disk and finds nothing.
        FakePlayer fake;
    }
    MMControl control;
    control.setFileName(dir.filePath(QStringLiteral("nothing.wav")));
    control.Open();
    EXPECT_EQ(control.Error(), mmErrorFileNotFound);
}

} // namespace
