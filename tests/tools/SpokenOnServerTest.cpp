// On a real sound server a dialogue sentence is heard whole before the dialogue goes on, the bar follows it, and
// closing the window silences it with no step after.
#include "core/Module1.h"
#include "core/ui/DialogScript.h"
#include "course/maker/DataFileEncoder.h"
#include "course/maker/MakerRandom.h"
#include "platform/ui/MMControl.h"
#include "platform/ui/MediaBackend.h"
#include "platform/ui/Services.h"
#include "platform/ui/Windows.h"
#include "shell/Background.h"
#include "support/EventLoop.h"
#include "support/ProgramFixture.h"
#include "support/SinkMonitor.h"
#include "support/Timers.h"
#include "tools/Spoken.h"

#include <QPointer>
#include <chrono>

namespace
{

class SpokenOnServerTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Skips when no sound server is reachable. The early return keeps the rest of the setup
        // from running after a skip or a fatal failure.
        RequireSoundServer();
        if (IsSkipped() || HasFatalFailure())
            return;

        // The backdrop takes the program's folder from here.
        Platform().applicationFolder = [this] { return m_dir.path(); };
        // A fixed seed makes the encoded script the same on every run.
        MakerRandom random(5);
        writeFile(QStringLiteral("Spoken/Script.zem"),
            EncodeDataFile(
                QStringLiteral("1\r\n你好吗？=How are you?\r\n我很好。=I'm fine.\r\n"), QStringLiteral("SP"), random));
        // Each sentence gets its own noise sound. The answer's 1500 matches the 1.5 seconds that
        // the closing test waits out.
        ASSERT_TRUE(WriteNoiseSound(DialogSoundFile(QStringLiteral("How are you?")), 400, 11));
        ASSERT_TRUE(WriteNoiseSound(DialogSoundFile(QStringLiteral("I'm fine.")), 1500, 12));

        // The previous factory is kept so that TearDown can put it back after the windows are
        // gone.
        m_previous = CurrentMediaBackendFactory();
        SetMediaBackendFactory(DecodingBackendFactory(SoundOutputKind::Automatic));
        Windows::Load<Background>().Timer1.setEnabled(false);
    }

    void TearDown() override
    {
        // The windows are reset before the factory is restored, so they are closed while the
        // decoding backend is still in place.
        Windows::Reset();
        if (m_previous)
            SetMediaBackendFactory(m_previous);
        ProgramFixture::TearDown();
    }

    static MMControl& shared() { return Windows::Loaded<Background>()->MMControl1; }

    Spoken& askHowAreYou()
    {
        Spoken& s = Windows::Load<Spoken>();
        s.Combo1.setText(QStringLiteral("How"));
        // Searching "How" must find exactly the one dialogue. Command1(1) then starts it with the
        // question.
        s.Command3_Click();
        EXPECT_EQ(s.ResultCount, 1);
        s.Command1(1).click();
        return s;
    }

    MediaBackendFactory m_previous;
};

TEST_F(SpokenOnServerTest, TheQuestionIsHeardWholeThenTheAnswer)
{
    SinkMonitor monitor;
    ASSERT_TRUE(monitor.start());
    // Waits until the monitor holds more than a fifth of a second of samples, proving it records
    // before anything is played.
    ASSERT_TRUE(RunUntil([&] { return monitor.sampleCount() > SinkMonitor::Rate / 5; }, 5000))
        << "the monitor records nothing";

    const auto asked = std::chrono::steady_clock::now();
    Spoken& s = askHowAreYou();
    // The bar follows the real position while the question plays.
    EXPECT_TRUE(RunUntil([&] { return s.FenPeiTiao1.Value > 13; }, 3000));
    ASSERT_TRUE(RunUntil([&] { return s.Timer2.Enabled(); }, 5000)) << "the question never ended";
    const auto answered = std::chrono::steady_clock::now();
    // Once the question ends, the bar stands at 13, while it was above 13 as the question played.
    EXPECT_EQ(s.FenPeiTiao1.Value, 13);
    EXPECT_EQ(s.Text1(0).Text(), QStringLiteral("我很好。\r\nI'm fine."));
    // Firing Timer2 is what moves the dialogue on to the answer.
    ASSERT_TRUE(FireTimer(s.Timer2));
    ASSERT_TRUE(RunUntil([&] { return s.Command6.Enabled(); }, 5000)) << "the answer never ended";

    // Let the sink's last period reach the monitor.
    RunUntil([] { return false; }, 300);
    const std::vector<float> heard = ToFloat(monitor.samples());
    // Each sound is searched for from the moment it was started, so that the answer cannot be
    // mistaken for the question.
    const HeardSound question = FindSound(heard,
        ResampledMono(DialogSoundFile(QStringLiteral("How are you?")), SinkMonitor::Rate), monitor.indexAt(asked));
    EXPECT_TRUE(question.intact()) << "whole " << question.whole << ", end " << question.end;
    const HeardSound answer = FindSound(heard,
        ResampledMono(DialogSoundFile(QStringLiteral("I'm fine.")), SinkMonitor::Rate), monitor.indexAt(answered));
    EXPECT_TRUE(answer.intact()) << "whole " << answer.whole << ", end " << answer.end;
}

TEST_F(SpokenOnServerTest, ClosingSilencesTheSentenceAndNothingFollows)
{
    SinkMonitor monitor;
    ASSERT_TRUE(monitor.start());
    ASSERT_TRUE(RunUntil([&] { return monitor.sampleCount() > SinkMonitor::Rate / 5; }, 5000))
        << "the monitor records nothing";
    Spoken& s = askHowAreYou();
    ASSERT_TRUE(RunUntil([&] { return s.Timer2.Enabled(); }, 5000));
    ASSERT_TRUE(FireTimer(s.Timer2));
    // The answer is playing and has moved past position 100 before the window is closed.
    ASSERT_TRUE(RunUntil([&] { return shared().Mode() == mciModePlay && shared().Position() > 100; }, 3000));
    QPointer<Spoken> window(&s);
    const auto closed = std::chrono::steady_clock::now();
    s.Command6_Click();
    EXPECT_NE(shared().Mode(), mciModePlay);
    // The 1.5-second answer would have gone on until now: no step, no sound.
    RunUntil([] { return false; }, 1800);
    const std::vector<qint16> heard = monitor.samples();
    int loudest = 0;
    // From 300 ms after the close, the loudest sample must stay below 1000 of the 16-bit range,
    // which leaves the sink time to drain.
    for (std::size_t i = std::size_t(monitor.indexAt(closed + std::chrono::milliseconds(300))); i < heard.size(); ++i)
        loudest = qMax(loudest, qAbs(int(heard[i])));
    EXPECT_LT(loudest, 1000);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(Windows::Loaded<Spoken>(), nullptr);
    EXPECT_NE(shared().Mode(), mciModePlay);
    // The window is destroyed, and the program records that a tool was closed.
    EXPECT_EQ(CurrentTask, ActivityToolClosed);
}

} // namespace
