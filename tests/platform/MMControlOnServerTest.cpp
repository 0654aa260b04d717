// On a real sound server the media control's commands in mid-play are heard as they report: Stop, Prev and Close
// silence the play, From/To plays that part only, a Play over a running one replaces it.
#include "platform/ui/MMControl.h"
#include "platform/ui/MediaBackend.h"
#include "support/EventLoop.h"
#include "support/SinkMonitor.h"

#include <gtest/gtest.h>

#include <QList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

namespace
{

using Clock = std::chrono::steady_clock;
constexpr qint64 Ms = SinkMonitor::Rate / 1000;

double rms(const std::vector<float>& x, qint64 from, qint64 to)
{
    double sum = 0;
    qint64 n = 0;
    for (qint64 i = std::max<qint64>(0, from); i < std::min<qint64>(qint64(x.size()), to); ++i, ++n)
        sum += double(x[size_t(i)]) * x[size_t(i)];
    return n ? std::sqrt(sum / double(n)) : 0;
}

struct Case {
    const char* name;
    const char* command;
    void (MMControl::*send)(); // sent 200 ms into the play (Play plays the second sound over it)
    QList<int> codes; // Done, in order: the play's, then the command's
    bool heardAfter; // the second sound heard from the command on
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class MMControlOnServerTest : public ::testing::Test, public ::testing::WithParamInterface<Case>
{
protected:
    void SetUp() override
    {
        RequireSoundServer();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(WriteNoiseSound(m_dir.filePath(QStringLiteral("a.wav")), 700, 11));
        ASSERT_TRUE(WriteNoiseSound(m_dir.filePath(QStringLiteral("b.wav")), 300, 12));
        m_a = ResampledMono(m_dir.filePath(QStringLiteral("a.wav")), SinkMonitor::Rate);
        m_b = ResampledMono(m_dir.filePath(QStringLiteral("b.wav")), SinkMonitor::Rate);
        const MediaBackendFactory previous = CurrentMediaBackendFactory();
        SetMediaBackendFactory(DecodingBackendFactory(SoundOutputKind::Automatic));
        m_player = std::make_unique<MMControl>();
        SetMediaBackendFactory(previous);
        m_player->setDeviceType(QStringLiteral("WaveAudio"));
        m_player->Done = [this](int code) { m_done.append(code); };
        ASSERT_TRUE(m_monitor.start());
        ASSERT_TRUE(RunUntil([&] { return m_monitor.sampleCount() > SinkMonitor::Rate / 5; }, 5000));
    }

    void open(const QString& name)
    {
        m_player->setFileName(m_dir.filePath(name));
        m_player->Open();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<MMControl> m_player;
    std::vector<float> m_a, m_b;
    QList<int> m_done;
    SinkMonitor m_monitor;
};

TEST_P(MMControlOnServerTest, CommandInMidPlayIsHeardAsItReports)
{
    const Case& c = GetParam();
    open(QStringLiteral("a.wav"));
    const Clock::time_point asked = Clock::now();
    m_player->setNotify(true);
    m_player->Play();
    RunFor(200);
    const Clock::time_point cut = Clock::now();
    if (c.heardAfter)
        m_player->setFrom(0);
    m_player->setNotify(true);
    (m_player.get()->*c.send)();
    ASSERT_TRUE(RunUntil([&] { return m_done.size() == c.codes.size(); }, 5000));
    RunFor(1000);
    m_monitor.stop();
    EXPECT_EQ(m_done, c.codes);

    const std::vector<float> x = ToFloat(m_monitor.samples());
    const qint64 begin = m_monitor.indexAt(asked);
    const qint64 cutAt = m_monitor.indexAt(cut);
    // The first 150 ms of the sound are heard after the play and, played over, again after the command.
    const std::vector<float> head(m_a.begin(), m_a.begin() + 150 * Ms);
    double score = 0;
    BestFit(x, head, begin, begin + 400 * Ms, qint64(head.size()), 1, &score);
    EXPECT_GE(score, 0.9) << "the play's start was not heard";
    if (c.heardAfter) {
        EXPECT_TRUE(FindSound(x, m_a, cutAt).intact()) << "the new play was not heard whole";
    } else {
        EXPECT_LT(rms(x, cutAt + 300 * Ms, cutAt + 1000 * Ms), 0.01) << "sound went on after " << c.command;
    }
}

// The moment of the last sound in the recording, in ms after at; 0 when none was rendered after it.
double soundAfterMs(const SinkMonitor& monitor, const std::vector<float>& x, Clock::time_point at)
{
    for (qint64 i = qint64(x.size()) - 1, from = monitor.indexAt(at); i >= from; --i) {
        if (std::abs(x[size_t(i)]) > 0.02f)
            return std::max(0.0, std::chrono::duration<double, std::milli>(monitor.timeOf(i) - at).count());
    }
    return 0;
}

// The command cut in mid-play ends the sound as the learner hears it: Stop, Prev and Close leave silence, a Play over
// it is heard from its start, whole, with nothing of the play it replaced. What it cuts off is not heard: the change
// comes well within what was left of the play (the time it takes is a figure of scripts/bench).
TEST_P(MMControlOnServerTest, CommandEndsThePlayAtOnce)
{
    const Case& c = GetParam();
    std::vector<double> ms;
    for (int round = 0; round < 5; ++round) {
        open(QStringLiteral("a.wav"));
        m_player->Play();
        const int playedMs = 150 + 40 * round;
        RunFor(playedMs);
        const Clock::time_point cut = Clock::now();
        const double leftMs = 700 - playedMs;
        if (c.heardAfter)
            m_player->setFrom(0);
        (m_player.get()->*c.send)();
        if (c.heardAfter) {
            RunFor(900);
            const std::vector<float> x = ToFloat(m_monitor.samples());
            const HeardSound h = FindSound(x, m_a, m_monitor.indexAt(cut));
            EXPECT_TRUE(h.intact()) << "round " << round << ": whole " << h.whole << ", first ms " << h.attack
                                    << ", last 10 ms " << h.end;
            ms.push_back(std::chrono::duration<double, std::milli>(m_monitor.timeOf(h.onset) - cut).count());
        } else {
            RunFor(700);
            ms.push_back(soundAfterMs(m_monitor, ToFloat(m_monitor.samples()), cut));
        }
        EXPECT_LT(ms.back(), leftMs / 2) << "round " << round << ": the rest of the play was heard";
        m_player->Stop();
        RunFor(100);
    }
    std::sort(ms.begin(), ms.end());
    std::printf(
        "%s in mid-play: the change heard %.1f ms after it (median), %.1f ms (worst)\n", c.command, ms[2], ms.back());
}

INSTANTIATE_TEST_SUITE_P(Commands, MMControlOnServerTest,
    ::testing::Values(Case { "Stop", "Stop", &MMControl::Stop, { mciAborted, mciSuccessful }, false },
        Case { "Prev", "Prev", &MMControl::Prev, { mciAborted, mciSuccessful }, false },
        Case { "Close", "Close", &MMControl::Close, { mciAborted, mciSuccessful }, false },
        Case { "PlayOver", "Play", &MMControl::Play, { mciSuperseded, mciSuccessful }, true }),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// From/To plays that part of the sound and nothing after it.
using MMControlOnServerFromTo = MMControlOnServerTest;
TEST_F(MMControlOnServerFromTo, OnlyThePartIsHeard)
{
    open(QStringLiteral("a.wav"));
    const Clock::time_point asked = Clock::now();
    m_player->setFrom(200);
    m_player->setTo(450);
    m_player->setNotify(true);
    m_player->Play();
    ASSERT_TRUE(RunUntil([&] { return !m_done.isEmpty(); }, 5000));
    const Clock::time_point ended = Clock::now();
    RunFor(800);
    m_monitor.stop();
    EXPECT_EQ(m_done, QList<int> { mciSuccessful });
    EXPECT_EQ(m_player->Position(), 450);

    const std::vector<float> x = ToFloat(m_monitor.samples());
    const std::vector<float> part(m_a.begin() + 200 * Ms, m_a.begin() + 450 * Ms);
    const HeardSound h = FindSound(x, part, m_monitor.indexAt(asked));
    EXPECT_TRUE(h.intact()) << "the part was not heard whole: " << h.whole << ", " << h.attack << ", " << h.end;
    const qint64 end = h.at + qint64(part.size());
    EXPECT_LT(rms(x, end + 20 * Ms, m_monitor.indexAt(ended) + 600 * Ms), 0.01) << "sound went on after To";
}

} // namespace
