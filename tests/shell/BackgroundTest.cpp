// The backdrop applies the screen mode, places its labels, computes the dot's steps, reads the time zone and keeps
// Setting.zem byte for byte.
#include "support/ShellFixture.h"

#include "support/EventLoop.h"
#include "support/MsgBoxRecorder.h"

#include "core/Module1.h"
#include "core/ui/Sound.h"
#include "core/ui/SoundDispatch.h"
#include "platform/ui/Windows.h"
#include "shell/Background.h"
#include "shell/Begin.h"

#include <QDir>
#include <QTest>

class BackgroundTest : public ShellFixture
{
protected:
    // Completion steps registered by a test are cleared before the shared teardown, so a step
    // registered in one test cannot run in a later one.
    void TearDown() override
    {
        ResetCompletionSteps();
        ShellFixture::TearDown();
    }

    Background& backdrop() { return Windows::Load<Background>(); }

    // Lays each field down as two bytes, low byte first, the layout Setting.zem is checked against
    // below: 2000 is 0x07D0 and becomes the bytes 0xD0 then 0x07.
    static QByteArray record(std::initializer_list<qint16> fields)
    {
        QByteArray bytes;
        for (qint16 f : fields) {
            bytes.append(char(f & 0xFF));
            bytes.append(char((f >> 8) & 0xFF));
        }
        return bytes;
    }
};

TEST_F(BackgroundTest, LoadSetsUpTheSharedPlayerAndTheStartUpStep)
{
    Background& b = backdrop();
    EXPECT_EQ(SharedPlayer(), &b.MMControl1);
    EXPECT_EQ(b.MMControl1.DeviceType(), QStringLiteral("WaveAudio"));
    EXPECT_FALSE(b.MMControl1.Notify());
    EXPECT_EQ(AppFolder, m_dir.path() + QLatin1Char('/'));
    EXPECT_TRUE(b.Timer1.Enabled());
    EXPECT_EQ(b.Timer1.Interval(), 100);
    EXPECT_TRUE(b.Timer4.Enabled());
    EXPECT_EQ(b.Timer4.Interval(), 10);
    EXPECT_FALSE(b.Timer5.Enabled());
    EXPECT_EQ(b.Timer5.Interval(), 60000);
    EXPECT_EQ(b.Label10.Left(), 130);
    EXPECT_EQ(b.Label10.Top(), 0);
    EXPECT_FALSE(b.Visible());
}

TEST_F(BackgroundTest, PlayerCompletionRunsTheDispatchOnlyOnSuccess)
{
    Background& b = backdrop();
    int ran = 0;
    // The step registered under code 15 runs only when SoundCallbackCode selects it and Done
    // reports 1; the Done(2) call shows that another result leaves it unrun.
    RegisterCompletionStep(linkOwner(), 15, [&] { ++ran; });
    SoundCallbackCode = 15;
    b.MMControl1.Done(2);
    EXPECT_EQ(ran, 0);
    b.MMControl1.Done(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(BackgroundTest, LocalTimeZoneGivesBeijingAhead)
{
    // Result picks the name and extra bias: 2 takes the daylight name and DaylightBias, 1 and 0
    // the standard ones, -1 gives no name and offset 0. The offset is minus the sum of Bias and
    // that extra bias, and BeijingAhead is 480 minus the offset: -(300 + 0) = -300 gives 780,
    // -(-60 - 60) = 120 gives 360.
    struct Case {
        int bias, standardBias, daylightBias, result;
        qint32 offset;
        qint16 beijingAhead;
        const char* name;
    } cases[] = {
        { 300, 0, -60, 1, -300, 780, "Eastern Standard Time" },
        { -60, 0, -60, 2, 120, 360, "Central European Summer Time" },
        { -480, 0, 0, 0, 480, 0, "China Standard Time" },
        { 0, 0, 0, -1, 0, 480, "" },
    };
    for (const Case& c : cases) {
        Platform().timeZone = [c] {
            TimeZoneInformation zone;
            zone.Bias = c.bias;
            zone.StandardBias = c.standardBias;
            zone.DaylightBias = c.daylightBias;
            zone.StandardName = c.result == 2 ? QStringLiteral("Central European Time") : QString::fromLatin1(c.name);
            zone.DaylightName = c.result == 2 ? QString::fromLatin1(c.name) : QStringLiteral("unused");
            zone.Result = c.result;
            return zone;
        };
        // Reset makes the next backdrop() load a new form, which reads the replaced time zone
        // while loading; BeijingAhead is already set by that load, before GetLocalTZ is called.
        Windows::Reset();
        Background& b = backdrop();
        EXPECT_EQ(b.BeijingAhead, c.beijingAhead) << c.bias;
        QString name = QStringLiteral("zone: ");
        EXPECT_EQ(b.GetLocalTZ(name), c.offset);
        EXPECT_EQ(name, QStringLiteral("zone: ") + QString::fromLatin1(c.name));
    }
}

TEST_F(BackgroundTest, ZoneNameStopsAtItsFirstNul)
{
    Platform().timeZone = [] {
        TimeZoneInformation zone;
        // A QString can carry a NUL character; the name is cut there, so only the text before it
        // is appended to the empty string.
        zone.StandardName = QStringLiteral("Abc") + QChar(0) + QStringLiteral("rest");
        zone.Result = 1;
        return zone;
    };
    QString name;
    backdrop().GetLocalTZ(name);
    EXPECT_EQ(name, QStringLiteral("Abc"));
}

TEST_F(BackgroundTest, ScreenModesPlaceTheBackdropAndComputeTheDotSteps)
{
    // Mode 0 fills the 15360 by 11520 screen and mode 1 leaves 494 off the height. DotStepX is the
    // width over 50, rounded: 15360 / 50 = 307.2 gives 307. DotStepY follows the height, 225 for
    // 11520 and 215 for 11026, and DotStepY2 is twice it in both cases.
    struct Case {
        qint16 mode;
        bool visible;
        double height;
        qint16 x, y, y2;
    } cases[] = {
        { 0, true, 11520, 307, 225, 450 },
        { 1, true, 11520 - 494, 307, 215, 430 },
    };
    for (const Case& c : cases) {
        Background& b = backdrop();
        b.Common01(c.mode, false);
        EXPECT_EQ(b.Visible(), c.visible);
        EXPECT_DOUBLE_EQ(b.Left(), 0);
        EXPECT_DOUBLE_EQ(b.Top(), 0);
        EXPECT_DOUBLE_EQ(b.Width(), 15360);
        EXPECT_DOUBLE_EQ(b.Height(), c.height);
        EXPECT_EQ(b.DotStepX, c.x);
        EXPECT_EQ(b.DotStepY, c.y);
        EXPECT_EQ(b.DotStepY2, c.y2);

        // The clock lines stand at the lower right, the local one above, the tone label at the lower left.
        EXPECT_EQ(b.Label5.Left() + b.Label5.Width(), 15360 - 130);
        // Each label stands 130 in from its side and 65 above the backdrop's bottom or the label
        // below it, so Label5's top moves with the mode's height.
        EXPECT_EQ(b.Label5.Top(), int(c.height) - b.Label5.Height() - 65);
        EXPECT_EQ(b.Label6.Left() + b.Label6.Width(), 15360 - 130);
        EXPECT_EQ(b.Label6.Top(), b.Label5.Top() - b.Label6.Height() - 65);
        EXPECT_EQ(b.Label4.Left(), 130);
        EXPECT_EQ(b.Label4.Top(), int(c.height) - b.Label4.Height() - 65);
    }
    EXPECT_TRUE(allFiles().isEmpty());
}

TEST_F(BackgroundTest, OtherModesHideTheBackdropAndKeepItsLastSize)
{
    for (qint16 mode : { qint16(2), qint16(5), qint16(-1) }) {
        Background& b = backdrop();
        // Mode 1 is applied first, so the hidden modes can be seen keeping its height, steps and
        // label places rather than going back to mode 0's.
        b.Common01(1, false);
        b.Common01(mode, false);
        EXPECT_FALSE(b.Visible()) << mode;
        EXPECT_DOUBLE_EQ(b.Height(), 11520 - 494);
        EXPECT_EQ(b.DotStepX, 307);
        EXPECT_EQ(b.DotStepY, 215);
        EXPECT_EQ(b.Label5.Top(), 11520 - 494 - b.Label5.Height() - 65);
    }
}

TEST_F(BackgroundTest, HorizontalStepRoundsHalvesToEven)
{
    // 15325 / 50 = 306.5 rounds down to 306 and 15375 / 50 = 307.5 up to 308, both to the even
    // neighbour; width is copied by name because a structured binding cannot be captured before
    // C++20.
    for (auto [width, step] : { std::pair { 15325, 306 }, std::pair { 15375, 308 } }) {
        Platform().screenSizeTwips = [width = width] { return QSize(width, 11520); };
        Background& b = backdrop();
        b.Common01(0, false);
        EXPECT_EQ(b.DotStepX, step) << width;
    }
}

TEST_F(BackgroundTest, ClockLinesKeepTheirRightEdgeWhenRewritten)
{
    Background& b = backdrop();
    b.Common01(0, false);
    // Timer5_Timer rewrites the clock captions, whose widths change with their text; the labels
    // are placed again so their right edges stay 130 from the screen's.
    b.Timer5_Timer();
    EXPECT_TRUE(b.Label6.Caption().startsWith(QStringLiteral("Local Time")));
    EXPECT_EQ(b.Label5.Left() + b.Label5.Width(), 15360 - 130);
    EXPECT_EQ(b.Label6.Left() + b.Label6.Width(), 15360 - 130);
}

TEST_F(BackgroundTest, StoringTheModeChangesOnlyTheFirstFieldAndKeepsTheTail)
{
    // Six 16-bit fields and then unrelated bytes: storing the mode replaces only the first two
    // bytes and leaves the other fields and the tail as they were.
    writeFile(QStringLiteral("Setting.zem"), record({ 0, 192, 168, 1, 20, 2000 }) + QByteArray("tail"));
    Background& b = backdrop();
    b.Common01(1, true);
    EXPECT_EQ(readFile(QStringLiteral("Setting.zem")), record({ 1, 192, 168, 1, 20, 2000 }) + QByteArray("tail"));
    EXPECT_TRUE(b.Visible());
    EXPECT_DOUBLE_EQ(b.Height(), 11520 - 494);
}

TEST_F(BackgroundTest, StoringTheModeWithoutAFileWritesAWholeRecord)
{
    backdrop().Common01(2, true);
    // With no file, a fresh 12-byte record holds the mode and five zero fields, and no other file
    // appears.
    EXPECT_EQ(readFile(QStringLiteral("Setting.zem")), record({ 2, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(allFiles(), QStringList { QStringLiteral("Setting.zem") });
}

TEST_F(BackgroundTest, AFailedWriteWarnsAndKeepsTheModeApplied)
{
    // A folder in the file's place cannot be read or replaced.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("Setting.zem")));
    MsgBoxRecorder boxes;
    Background& b = backdrop();
    // The write fails and one warning box names the file, yet the mode is applied just as when the
    // write works.
    b.Common01(1, true);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.at(0).style, 48);
    EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Warning"));
    EXPECT_TRUE(boxes.boxes.at(0).text.contains(QStringLiteral("Setting.zem")));
    EXPECT_TRUE(b.Visible());
    EXPECT_DOUBLE_EQ(b.Height(), 11520 - 494);
}

TEST_F(BackgroundTest, UnloadClosesTheSharedPlayer)
{
    Background& b = backdrop();
    const MMControl* shared = &b.MMControl1;
    EXPECT_TRUE(Windows::Unload<Background>());
    // Unloading closes the shared player and clears SharedPlayer, so nothing is left pointing at
    // the unloaded form's control.
    EXPECT_EQ(player.commandNames(shared).last().toLower(), QStringLiteral("close"));
    EXPECT_EQ(SharedPlayer(), nullptr);
}

TEST_F(BackgroundTest, WindowManagerCloseRunsTheExitSequence)
{
    Background& b = backdrop();
    b.Common01(0, false);
    Windows::Load<Begin>();
    // A close request from the window manager does not unload the backdrop at once; the exit
    // sequence runs later, so the test waits for the quit count to reach one before checking that
    // both forms are gone.
    b.close();
    EXPECT_TRUE(Windows::IsLoaded<Background>());
    ASSERT_EVENTUALLY_EQ(quitCount, 1, 10000);
    EXPECT_FALSE(Windows::IsLoaded<Background>());
    EXPECT_FALSE(Windows::IsLoaded<Begin>());
}
