// On a real sound server the stroke samples speak the character chosen whole on their own player, which closes
// itself at the end, and closing the drawing pad silences it.
#include "core/Module1.h"
#include "platform/ui/MMControl.h"
#include "platform/ui/MediaBackend.h"
#include "platform/ui/Windows.h"
#include "support/CourseTables.h"
#include "support/EventLoop.h"
#include "support/ProgramFixture.h"
#include "support/SinkMonitor.h"
#include "tools/Samples.h"
#include "tools/StrokeFile.h"
#include "tools/WriteCharacter.h"

#include <chrono>

namespace
{

class SamplesOnServerTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        RequireSoundServer();
        if (IsSkipped() || HasFatalFailure())
            return;

        // 爸 (file 2): one stroke of two points, read bà.
        QByteArray bytes;
        for (const float x : { 1500.0f, 1800.0f, 0.0f }) {
            StrokePoint p;
            p.XKey = 3;
            p.X = x == 0 ? -CoordinateOffsets[3] : x - CoordinateOffsets[3];
            p.YKey = 4;
            p.Y = 1200 - CoordinateOffsets[4];
            bytes += StrokeRecordBytes(p);
        }
        writeFile(QStringLiteral("Characters/2.zem"), bytes);
        ASSERT_TRUE(WriteNoiseSound(path(QStringLiteral("Phonetic Symbols/B/ba4.wav")), 700, 21));
        AddCharacter(QStringLiteral("爸"), { QStringLiteral("b.a4") });

        m_previous = CurrentMediaBackendFactory();
        SetMediaBackendFactory(DecodingBackendFactory(SoundOutputKind::Automatic));
        ASSERT_TRUE(m_monitor.start());
        ASSERT_TRUE(RunUntil([&] { return m_monitor.sampleCount() > SinkMonitor::Rate / 5; }, 5000))
            << "the monitor records nothing";
    }

    void TearDown() override
    {
        m_monitor.stop();
        Windows::Reset();
        if (m_previous)
            SetMediaBackendFactory(m_previous);
        ProgramFixture::TearDown();
    }

    SinkMonitor m_monitor;
    MediaBackendFactory m_previous;
};

TEST_F(SamplesOnServerTest, TheCharacterChosenIsHeardWholeAndThePlayerClosesItself)
{
    Windows::Load<WriteCharacter>();
    Samples& samples = Windows::Load<Samples>();
    const auto chosen = std::chrono::steady_clock::now();
    samples.Combo1.setListIndex(2);
    ASSERT_EQ(samples.Label1.Caption(), QStringLiteral("爸"));
    EXPECT_EQ(samples.MMControl1.Mode(), mciModePlay);
    // The drawing stops (its next round would speak again); the sound goes on to its end.
    samples.Command2.click();
    ASSERT_TRUE(RunUntil([&] { return samples.MMControl1.Mode() == mciModeNotOpen; }, 5000))
        << "the player did not close after the sound";

    RunUntil([] { return false; }, 300);
    const HeardSound heard = FindSound(ToFloat(m_monitor.samples()),
        ResampledMono(path(QStringLiteral("Phonetic Symbols/B/ba4.wav")), SinkMonitor::Rate),
        m_monitor.indexAt(chosen));
    EXPECT_TRUE(heard.intact()) << "whole " << heard.whole << ", end " << heard.end;
}

TEST_F(SamplesOnServerTest, ClosingThePadSilencesTheCharacter)
{
    Windows::Load<WriteCharacter>();
    Samples& samples = Windows::Load<Samples>();
    samples.Combo1.setListIndex(2);
    ASSERT_TRUE(RunUntil([&] { return samples.MMControl1.Position() > 100; }, 3000));
    const auto closed = std::chrono::steady_clock::now();
    Windows::Loaded<WriteCharacter>()->Command1.click();
    EXPECT_EQ(Windows::Loaded<Samples>(), nullptr);

    RunUntil([] { return false; }, 900);
    const std::vector<qint16> heard = m_monitor.samples();
    int loudest = 0;
    for (std::size_t i = std::size_t(m_monitor.indexAt(closed + std::chrono::milliseconds(300))); i < heard.size(); ++i)
        loudest = qMax(loudest, qAbs(int(heard[i])));
    EXPECT_LT(loudest, 1000);
}

} // namespace
