// On a real sound server, closing the chat while it reads a message aloud silences it at once, whichever way the
// window is closed, and nothing of the message follows.
#include "ToolFixture.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "platform/base/Gbk.h"
#include "platform/ui/MMControl.h"
#include "platform/ui/MediaBackend.h"
#include "support/EventLoop.h"
#include "support/SinkMonitor.h"
#include "tools/Chat.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <array>
#include <chrono>

namespace
{

using Clock = std::chrono::steady_clock;

constexpr quint16 Port = 5123;
const QHostAddress Tutor(QStringLiteral("127.0.0.2"));

// A syllable as the course records it: espeak-ng's Mandarin voice.
bool speak(const QString& file, const QString& syllable)
{
    QDir().mkpath(QFileInfo(file).path());
    return QProcess::execute(QStringLiteral("espeak-ng"),
               { QStringLiteral("-v"), QStringLiteral("cmn-latn-pinyin"), QStringLiteral("-s"), QStringLiteral("150"),
                   QStringLiteral("-w"), file, syllable })
        == 0;
}

// The moment of the last sound in the recording, in ms after at; 0 when none was rendered after it.
double soundAfterMs(const SinkMonitor& monitor, Clock::time_point at)
{
    const std::vector<qint16> x = monitor.samples();
    const qint64 from = monitor.indexAt(at);
    for (qint64 i = qint64(x.size()) - 1; i >= from; --i) {
        if (qAbs(int(x[size_t(i)])) > 600)
            return std::max(0.0, std::chrono::duration<double, std::milli>(monitor.timeOf(i) - at).count());
    }
    return 0;
}

class ChatOnServerTest : public ToolFixture
{
protected:
    void SetUp() override
    {
        // The backdrop's shared player plays on the server.
        SetMediaBackendFactory(DecodingBackendFactory(SoundOutputKind::Automatic));
        ToolFixture::SetUp();
        RequireSoundServer();
        if (IsSkipped() || HasFatalFailure())
            return;
        SpokenSentences.append(
            { QStringLiteral("n.i3 h.ao3 m.a0"), QStringLiteral("你好吗"), QStringLiteral("How are you?"), 1 });
        SpokenCount = 1;
        SpokenLoaded = true;
        writeFile(QStringLiteral("Setting.zem"), settingsBytes({ 127, 0, 0, 2 }, qint16(Port)));
        for (const char* s : { "ni3", "hao3", "ma1" })
            ASSERT_TRUE(speak(AppFolder + SyllableRecording(QLatin1String(s)), QLatin1String(s)))
                << "espeak-ng cannot speak " << s;
        ASSERT_TRUE(m_monitor.start());
        ASSERT_TRUE(RunUntil([&] { return m_monitor.sampleCount() > SinkMonitor::Rate / 5; }, 5000))
            << "the monitor records nothing";
    }

    void TearDown() override
    {
        m_monitor.stop();
        ToolFixture::TearDown();
    }

    SinkMonitor m_monitor;
};

TEST_F(ChatOnServerTest, ClosingTheChatWhileItReadsSilencesItAtOnce)
{
    for (const bool byWindowManager : { true, false, true, false }) {
        SCOPED_TRACE(byWindowManager ? "window-manager close" : "Close button");
        tools().Command5.click();
        Chat& chat = *Windows::Loaded<Chat>();
        fakeSockets->last()->Receive(ToGbk(QStringLiteral("$你好吗你好吗你好吗你好吗")), Tutor, Port);
        // A syllable or more has been heard, and the next one is under way.
        ASSERT_TRUE(RunUntil([&] { return PlayQueuePos >= 3 && shared()->Position() > 60; }, 8000));
        const Clock::time_point closed = Clock::now();
        if (byWindowManager)
            chat.close();
        else
            chat.Command3.click();
        EXPECT_EQ(Windows::Loaded<Chat>(), nullptr);
        RunFor(1500);
        EXPECT_NE(shared()->Mode(), mciModePlay);
        EXPECT_EQ(PlayQueueCount, 0);
        const double after = soundAfterMs(m_monitor, closed);
        std::printf(
            "%s: last sound %.1f ms after the close\n", byWindowManager ? "window manager" : "Close button", after);
        EXPECT_LE(after, 50);
    }
}

} // namespace
