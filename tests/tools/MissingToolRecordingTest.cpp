// A recording that is missing or cannot be opened is over as soon as it is asked for: every tool that waits on a
// sound's end takes its next step as after a sound heard to its end.
#include "ToolFixture.h"

#include "support/Timers.h"

#include "core/Module1.h"
#include "platform/base/Gbk.h"
#include "platform/base/Random.h"
#include "tools/Alphabet1.h"
#include "tools/Chat.h"
#include "tools/Figure.h"
#include "tools/Spoken.h"

#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <functional>

namespace
{

class MissingToolRecordingTest;

struct ToolCase {
    const char* name;
    const char* missing; // under the program folder
    // Opens the tool and starts the sound whose recording is missing.
    std::function<void(MissingToolRecordingTest&)> start;
    // The step that follows the sound's end has run.
    std::function<bool(MissingToolRecordingTest&)> wentOn;
};

void PrintTo(const ToolCase& c, std::ostream* os)
{
    *os << c.name;
}

// Port 5123 for the tutor at 127.0.0.2.
QByteArray chatSettings()
{
    QByteArray bytes;
    for (const qint16 field : { qint16(0), qint16(127), qint16(0), qint16(0), qint16(2), qint16(5123) }) {
        bytes.append(char(field & 0xFF));
        bytes.append(char((field >> 8) & 0xFF));
    }
    return bytes;
}

class MissingToolRecordingTest : public ToolFixture, public ::testing::WithParamInterface<ToolCase>
{
public:
    static QList<ToolCase> cases()
    {
        return {
            { "numbers", "Numbers/3.wav",
                [](MissingToolRecordingTest&) {
                    QDir().mkpath(AppFolder + QStringLiteral("Numbers"));
                    tools().Command1.click();
                    Figure& f = *Windows::Loaded<Figure>();
                    f.Combo2.setText(QStringLiteral("345"));
                    f.Command2(0).click();
                },
                [](MissingToolRecordingTest& t) {
                    const Figure& f = *Windows::Loaded<Figure>();
                    return f.ShownCode.size() >= 2
                        && t.playing(QStringLiteral("Numbers/") + f.ShownCode.at(1) + QStringLiteral(".wav"));
                } },
            { "chart", "Phonetic Symbols/Z/zhuang1.wav",
                [](MissingToolRecordingTest&) {
                    tools().Command7.click();
                    Alphabet1& c = *Windows::Loaded<Alphabet1>();
                    c.Combo2.setListIndex(22);
                    c.Combo1.setListIndex(24);
                    c.Label4_MouseMove(1);
                    ASSERT_TRUE(FireTimer(c.Timer2));
                },
                [](MissingToolRecordingTest&) { return Windows::Loaded<Alphabet1>()->Timer1.Running(); } },
            { "dialogues", "Spoken/Sound/hay.wav",
                [](MissingToolRecordingTest& t) {
                    t.writeDataFile(QStringLiteral("Spoken/Script.zem"),
                        { QStringLiteral("1"), QStringLiteral("你好吗？=How are you?"),
                            QStringLiteral("我很好。=I'm fine."), QString() },
                        QStringLiteral("SP"));
                    tools().Command4.click();
                    Spoken& s = *Windows::Loaded<Spoken>();
                    s.Combo1.setText(QStringLiteral("How"));
                    s.Command3.click();
                    s.Command1(1).click();
                },
                [](MissingToolRecordingTest&) { return Windows::Loaded<Spoken>()->Timer2.Running(); } },
            { "chat", "Phonetic Symbols/N/ni3.wav",
                [](MissingToolRecordingTest& t) {
                    SpokenSentences.append({ QStringLiteral("n.i3 h.ao3 m.a0"), QStringLiteral("你好吗"),
                        QStringLiteral("How are you?"), 1 });
                    SpokenCount = 1;
                    SpokenLoaded = true;
                    t.writeFile(QStringLiteral("Setting.zem"), chatSettings());
                    tools().Command5.click();
                    t.fakeSockets->last()->Receive(
                        ToGbk(QStringLiteral("$你好吗？")), QHostAddress(QStringLiteral("127.0.0.2")), 5123);
                },
                [](MissingToolRecordingTest& t) { return t.playing(QStringLiteral("Phonetic Symbols/H/hao3.wav")); } },
        };
    }

protected:
    QString sound(const QString& relative) const { return AppFolder + relative; }
    bool playing(const QString& relative) const
    {
        return player.isPlaying(shared()) && shared()->FileName() == sound(relative);
    }
};

} // namespace

TEST_P(MissingToolRecordingTest, TheToolTakesItsNextStep)
{
    const ToolCase& c = GetParam();
    player.setMissing(sound(QString::fromLatin1(c.missing)));
    ASSERT_NO_FATAL_FAILURE(c.start(*this));
    EXPECT_EQ(shared()->FileName(), sound(QString::fromLatin1(c.missing)));
    EXPECT_FALSE(player.isPlaying(shared()));
    // The failure comes from the event loop.
    EXPECT_FALSE(c.wentOn(*this));
    for (int step = 0; step < 10 && !c.wentOn(*this); ++step)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_TRUE(c.wentOn(*this));
}

INSTANTIATE_TEST_SUITE_P(Tools, MissingToolRecordingTest, ::testing::ValuesIn(MissingToolRecordingTest::cases()),
    [](const ::testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.name); });
