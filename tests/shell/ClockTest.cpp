// The clock lines show local and Beijing time with their weekdays, and the tone dot traces each tone's contour across
// the backdrop.
#include "support/ShellFixture.h"

#include "core/Module1.h"
#include "core/ui/Sound.h"
#include "platform/ui/Windows.h"
#include "shell/Background.h"
#include "shell/StartOrNot.h"

#include <QTimer>

using ClockTest = ShellFixture;

// ClockLines(local, ahead) returns the local and Beijing lines, where ahead is how many minutes
// Beijing is ahead of local time. With 480, Wednesday 23:30 becomes Thursday 07:30. With -300,
// Sunday 01:00 becomes Saturday 20:00. With -1, Thursday 00:00 becomes Wednesday 23:59. Noon
// prints as 12:00 PM and midnight as 12:00 AM.
TEST_F(ClockTest, ClockLinesAcrossMiddayAndMidnight)
{
    struct Case {
        QDateTime local;
        qint16 ahead;
        const char* localLine;
        const char* beijingLine;
    } cases[] = {
        { QDateTime(QDate(2024, 1, 3), QTime(15, 7)), 0, "Local Time  本地时间：Wednsday  星期三  下午 03:07 PM",
            "Beijing Time  北京时间：Wednsday  星期三  下午 03:07 PM" },
        { QDateTime(QDate(2024, 1, 3), QTime(23, 30)), 480, "Local Time  本地时间：Wednsday  星期三  下午 11:30 PM",
            "Beijing Time  北京时间：Thursday  星期四  上午 07:30 AM" },
        { QDateTime(QDate(2024, 1, 7), QTime(1, 0)), -300, "Local Time  本地时间：Sunday  星期日  上午 01:00 AM",
            "Beijing Time  北京时间：Saturday  星期六  下午 08:00 PM" },
        { QDateTime(QDate(2024, 1, 6), QTime(22, 0)), 480, "Local Time  本地时间：Saturday  星期六  下午 10:00 PM",
            "Beijing Time  北京时间：Sunday  星期日  上午 06:00 AM" },
        { QDateTime(QDate(2024, 1, 5), QTime(12, 0)), 0, "Local Time  本地时间：Friday  星期五  下午 12:00 PM",
            "Beijing Time  北京时间：Friday  星期五  下午 12:00 PM" },
        { QDateTime(QDate(2024, 1, 5), QTime(0, 0)), 0, "Local Time  本地时间：Friday  星期五  上午 12:00 AM",
            "Beijing Time  北京时间：Friday  星期五  上午 12:00 AM" },
        // Midnight in Beijing and the minute before it; local midnight and the minute before it in Beijing.
        { QDateTime(QDate(2024, 1, 3), QTime(16, 0)), 480, "Local Time  本地时间：Wednsday  星期三  下午 04:00 PM",
            "Beijing Time  北京时间：Thursday  星期四  上午 12:00 AM" },
        { QDateTime(QDate(2024, 1, 3), QTime(15, 59)), 480, "Local Time  本地时间：Wednsday  星期三  下午 03:59 PM",
            "Beijing Time  北京时间：Wednsday  星期三  下午 11:59 PM" },
        { QDateTime(QDate(2024, 1, 4), QTime(0, 0)), 0, "Local Time  本地时间：Thursday  星期四  上午 12:00 AM",
            "Beijing Time  北京时间：Thursday  星期四  上午 12:00 AM" },
        { QDateTime(QDate(2024, 1, 4), QTime(0, 0)), -1, "Local Time  本地时间：Thursday  星期四  上午 12:00 AM",
            "Beijing Time  北京时间：Wednsday  星期三  下午 11:59 PM" },
    };
    for (const Case& c : cases) {
        const auto [local, beijing] = Background::ClockLines(c.local, c.ahead);
        EXPECT_EQ(local, QString::fromUtf8(c.localLine)) << c.local.toString().toStdString();
        EXPECT_EQ(beijing, QString::fromUtf8(c.beijingLine)) << c.local.toString().toStdString();
    }
}

TEST_F(ClockTest, ClockTickWritesBothLinesFromTheClock)
{
    // The platform clock is fixed so the tick reads a known time.
    Platform().now = [] { return QDateTime(QDate(2024, 1, 3), QTime(23, 30)); };
    Background& b = Windows::Load<Background>();
    // BeijingAhead is 0 right after load, so the test sets it to 480 before the tick. Label6 then
    // carries the local line and Label5 the Beijing line.
    ASSERT_EQ(b.BeijingAhead, 0);
    b.BeijingAhead = 480;
    b.Timer5_Timer();
    EXPECT_EQ(b.Label6.Caption(), QStringLiteral("Local Time  本地时间：Wednsday  星期三  下午 11:30 PM"));
    EXPECT_EQ(b.Label5.Caption(), QStringLiteral("Beijing Time  北京时间：Thursday  星期四  上午 07:30 AM"));
}

TEST_F(ClockTest, ClockTurnsWithTheMinute)
{
    // Started at 12:00:59, the clock's first period ends a second later, at 12:01; the next ones last a minute.
    QDateTime now(QDate(2024, 1, 3), QTime(12, 0, 59));
    Platform().now = [&now] { return now; };
    // Loading StartOrNot leaves Background loaded too, and its Timer1 step starts the clock.
    Windows::Load<StartOrNot>();
    Background& b = *Windows::Loaded<Background>();
    b.Timer1_Timer();
    EXPECT_TRUE(b.Label6.Caption().endsWith(QStringLiteral("下午 12:00 PM")));
    EXPECT_TRUE(b.Timer5.Enabled());
    // Interval() already reports a full minute, while the first period only runs to the next
    // minute boundary: at most 1000 ms from 12:00:59.
    EXPECT_EQ(b.Timer5.Interval(), 60000);
    const QTimer& clock = b.Timer5.timer();
    ASSERT_TRUE(clock.isActive());
    EXPECT_GT(clock.remainingTime(), 0);
    EXPECT_LE(clock.remainingTime(), 1000);

    // The platform time moves on before the tick, so the captions must show 12:01.
    now = QDateTime(QDate(2024, 1, 3), QTime(12, 1));
    // The tick arrives through the timer's own wiring.
    ASSERT_TRUE(QMetaObject::invokeMethod(const_cast<QTimer*>(&clock), "timeout"));
    EXPECT_TRUE(b.Label6.Caption().endsWith(QStringLiteral("下午 12:01 PM")));
    EXPECT_TRUE(b.Label5.Caption().endsWith(QStringLiteral("下午 12:01 PM")));
    ASSERT_TRUE(clock.isActive());
    EXPECT_EQ(clock.interval(), 60000);
    // After the first tick the timer runs full minutes, so more than 50 seconds remain.
    EXPECT_GT(clock.remainingTime(), 50000);
}

class DotTest : public ShellFixture
{
protected:
    Background& start(const QString& tone)
    {
        Background& b = Windows::Load<Background>();
        b.Common01(0, false); // 15360 x 11520: steps 307, 225, 450
        // The global PlayingTone is set as well as passed to ShowToneDisplay.
        PlayingTone = tone;
        b.ShowToneDisplay(tone);
        return b;
    }
};

// Every crossing starts at Left -345 and moves 307 right per tick. The vertical start and step
// depend on the tone: 1 stays at 390, 2 rises by 225 from the bottom at 11520, and 3 and 4 fall
// from -345 by 450 and 225. "5" and "" behave like the fourth tone. "0" starts just above the
// label and does not move vertically.
TEST_F(DotTest, EachToneStartsAtItsPlaceAndMovesItsWay)
{
    struct Case {
        const char* tone;
        const char* caption;
        bool aboveLabel; // the light tone starts just above the tone label
        float startTop;
        float dy;
    } cases[] = {
        { "1", "The 1st tone", false, 390, 0 },
        { "2", "The 2nd tone", false, 11520, -225 },
        { "3", "The 3rd tone", false, -345, 450 },
        { "4", "The 4th tone", false, -345, 225 },
        { "5", "The 4th tone", false, -345, 225 },
        { "", "The 4th tone", false, -345, 225 },
        { "0", "Light tone", true, 0, 0 },
    };
    for (const Case& c : cases) {
        Background& b = start(QString::fromLatin1(c.tone));
        const float top = c.aboveLabel ? float(11520 - b.Label4.Height() - 260) : c.startTop;
        EXPECT_EQ(b.Label4.Caption(), QString::fromLatin1(c.caption)) << c.tone;
        EXPECT_TRUE(b.Label4.Visible());
        EXPECT_TRUE(b.Shape3.Visible());
        EXPECT_TRUE(b.Timer4.Enabled());
        EXPECT_FLOAT_EQ(b.DotLeft(), -345);
        EXPECT_FLOAT_EQ(b.DotTop(), top) << c.tone;
        b.Timer4_Timer();
        EXPECT_FLOAT_EQ(b.DotLeft(), -345 + 307) << c.tone;
        EXPECT_FLOAT_EQ(b.DotTop(), top + c.dy) << c.tone;
    }
}

// The turn is decided by Left before the move. Tick 26 starts at -345 + 25 * 307 = 7330, not
// beyond the middle, so it still goes down. Tick 27 starts at 7637, beyond the middle, so it goes
// up.
TEST_F(DotTest, ThirdToneTurnsUpwardsOncePastTheMiddle)
{
    Background& b = start(QStringLiteral("3"));
    // The middle is (15360 - 345) / 2 = 7507.5: the dot goes down while its Left is not beyond it.
    for (int tick = 1; tick <= 26; ++tick)
        b.Timer4_Timer();
    EXPECT_FLOAT_EQ(b.DotLeft(), -345 + 26 * 307); // 7637, beyond the middle
    EXPECT_FLOAT_EQ(b.DotTop(), -345 + 26 * 450);
    b.Timer4_Timer();
    EXPECT_FLOAT_EQ(b.DotTop(), -345 + 25 * 450);
    b.Timer4_Timer();
    EXPECT_FLOAT_EQ(b.DotTop(), -345 + 24 * 450);
}

// After 51 ticks Left is -345 + 51 * 307 = 15312, still below the width of 15360. The next tick
// ends the crossing: Timer4 stops and the dot hides, while the tone label stays.
TEST_F(DotTest, CrossingEndsWhenLeftPassesTheWidth)
{
    Background& b = start(QStringLiteral("1"));
    for (int tick = 1; tick <= 51; ++tick)
        b.Timer4_Timer();
    // Left 15312: the dot's right edge is past the border, yet it goes on.
    EXPECT_FLOAT_EQ(b.DotLeft(), 15312);
    EXPECT_TRUE(b.Timer4.Enabled());
    EXPECT_TRUE(b.Shape3.Visible());
    b.Timer4_Timer();
    EXPECT_FALSE(b.Timer4.Enabled());
    EXPECT_FALSE(b.Shape3.Visible());
    EXPECT_TRUE(b.Label4.Visible());
    EXPECT_EQ(b.Label4.Caption(), QStringLiteral("The 1st tone"));
}

TEST_F(DotTest, ShowToneReachesTheBackdropThroughTheSoundFrontEnd)
{
    Background& b = Windows::Load<Background>();
    b.Common01(0, false);
    // Timer4 is stopped first, so finding it enabled again proves ShowTone reached this backdrop.
    b.Timer4.setEnabled(false);
    ShowTone(QStringLiteral("2"));
    EXPECT_EQ(b.Label4.Caption(), QStringLiteral("The 2nd tone"));
    EXPECT_TRUE(b.Timer4.Enabled());
}

TEST_F(DotTest, CrossingWithoutAHorizontalStepEndsAtOnce)
{
    // Before the start-up step (steps still 0) and on a backdrop one pixel wide (step 0.3 rounds to 0).
    for (const bool narrow : { false, true }) {
        SCOPED_TRACE(narrow);
        Windows::Reset();
        // 15 twips wide is one pixel. Without a horizontal step the dot could never cross, so the
        // first tick must end the crossing.
        Platform().screenSizeTwips = [] { return QSize(15, 11520); };
        Background& b = Windows::Load<Background>();
        if (narrow) {
            b.Common01(0, false);
            PlayingTone = QStringLiteral("1");
            b.ShowToneDisplay(PlayingTone);
        }
        ASSERT_EQ(b.DotStepX, 0);
        ASSERT_TRUE(b.Timer4.Enabled());
        // Timer4 is already running at 10 ms right after Load, in both passes.
        EXPECT_EQ(b.Timer4.Interval(), 10);
        b.Timer4_Timer();
        EXPECT_FALSE(b.Timer4.Enabled());
        EXPECT_FALSE(b.Shape3.Visible());
    }
}
