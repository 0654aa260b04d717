/*
 * Runs the full-screen backdrop that owns the shared sound player, the local and Beijing clocks
 * and the tone-contour dot. Form_Load hands the player, the backdrop and the tone display to
 * shared code, works out the Beijing offset and enables Timer1. Timer1's single tick removes the
 * start window, applies the stored screen mode through Common01, shows the main menu, loads the
 * magnifier hidden and starts the minute clock. Common01 computes the dot's per-tick steps from
 * the backdrop's size, so until it runs Timer4 stops the dot at once. ShowToneDisplay puts the dot
 * at the start of a tone's path and enables Timer4.
 */
#include "shell/Background.h"

#include "core/Module1.h"
#include "core/Pinyin.h"
#include "core/ui/LessonMenus.h"
#include "core/ui/SettingsRecord.h"
#include "core/ui/Sound.h"
#include "core/ui/SoundDispatch.h"
#include "platform/base/Rounding.h"
#include "platform/ui/Services.h"
#include "platform/ui/Windows.h"
#include "reading/Zoom.h"
#include "shell/Begin.h"
#include "shell/ColumnPlacement.h"
#include "shell/HeadingPicture.h"
#include "shell/MenuPictures.h"
#include "shell/StartOrNot.h"

namespace
{

// Twips removed from the height in screen mode 1, and the lift of the light tone's line above the
// bottom.
constexpr double TaskbarAllowance = 494;
constexpr double ColumnLift = 260;
constexpr int LabelMargin = 130;
constexpr int LabelGap = 65;

// "hh:mm AM/PM" on the 12-hour clock.
QString twelveHourTime(int hour, int minute)
{
    // Hours 0 and 12 both read 12: hour 0 gives 12:xx AM and hour 13 gives 01:xx PM.
    const int h = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString clockLine(const QString& heading, qint16 day, const QString& time)
{
    // The half of the day is taken back from the suffix twelveHourTime wrote.
    const QString half = time.endsWith(QLatin1String("AM")) ? QStringLiteral("上午") : QStringLiteral("下午");
    return heading + WeekdayName(false, day) + QStringLiteral("  ") + WeekdayName(true, day) + QStringLiteral("  ")
        + half + QLatin1Char(' ') + time;
}

} // namespace

Background::Background()
    : Form(QStringLiteral("Background"))
{
    setupControls();
}

void Background::setupControls()
{
    setCaption(QStringLiteral("Tessaly 2007"));
    setBorderStyle(0);
    setBackColor(0x000000);
    setClientSize(PixelsToTwips(800), PixelsToTwips(600));

    for (Label* clock : { &Label5, &Label6 }) {
        clock->setVisible(false);
        clock->setForeColor(0xFFFF);
        clock->setFont(QStringLiteral("Microsoft Sans Serif"), 9.75);
        clock->setBackStyle(0);
        clock->setAlignment(Label::RightJustify);
        clock->setAutoSize(true);
    }

    Label4.setVisible(false);
    Label4.setForeColor(0xFFFF);
    Label4.setFont(QStringLiteral("Microsoft Sans Serif"), 20.25);
    Label4.setBackStyle(0);
    Label4.setAlignment(Label::LeftJustify);
    Label4.setAutoSize(true);
    Label4.setCaption(QStringLiteral("Tone"));

    Label10.setVisible(false);
    Label10.setForeColor(0xFF);
    Label10.setFont(QStringLiteral("Arial Black"), 14.25, false, true);
    Label10.setBackStyle(0);
    Label10.setAutoSize(true);
    Label10.setCaption(QStringLiteral("Morvane Classroom Online"));

    Shape3.setVisible(false);
    Shape3.setShape(Shape::Circle);
    Shape3.setBorderColor(0xFFFF);
    Shape3.setFillColor(0xFFFF);
    Shape3.setFillStyle(0);
    Shape3.Move(0, 0, 345, 345);

    Image1.setVisible(false);
    Image1.setPictureLater(QSize(770, 370), &HeadingPicture);

    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer4.onTimer = [this] { Timer4_Timer(); };
    Timer5.onTimer = [this] { Timer5_Timer(); };
}

void Background::Form_Load()
{
    MMControl1.setUp(QStringLiteral("WaveAudio"));
    MMControl1.Done = [](int notifyCode) { DispatchCompletion(notifyCode); };
    SetSharedPlayer(*this, &MMControl1);
    RegisterBackdrop(*this);
    SetToneDisplay(*this, [](const QString& tone) {
        if (Background* backdrop = Windows::Loaded<Background>())
            backdrop->ShowToneDisplay(tone);
    });

    // The trailing slash lets recording names be appended directly.
    AppFolder = Platform().applicationFolder() + QLatin1Char('/');
    QString zoneName;
    // Beijing is UTC+8, 480 minutes: with a local offset of +60, Beijing is 420 minutes ahead. The
    // zone's name is not used.
    BeijingAhead = qint16(480 - GetLocalTZ(zoneName));
    Label10.Move(130, 0);
    Timer1.setEnabled(true);
    // The main menu's pictures are drawn while the start-up step waits, not when it loads the menu.
    QTimer::singleShot(0, this, [] { DrawMenuPictures(); });
}

void Background::Form_Unload(int& Cancel)
{
    // A close by the window manager ends the program the way the main menu's Exit does.
    Begin* menu = Windows::Loaded<Begin>();
    if (menu && !menu->Exiting()) {
        // Cancelling keeps the backdrop. ExitProgram runs after this handler returns and unloads
        // the backdrop again once the menu is exiting.
        Cancel = 1;
        QTimer::singleShot(0, menu, [menu] { menu->ExitProgram(); });
        return;
    }
    MMControl1.Close();
}

// The start-up step, 100 ms after the load.
void Background::Timer1_Timer()
{
    Timer1.setEnabled(false);
    Windows::Unload<StartOrNot>();
    Show();
    // Read without creating the file: a missing one gives mode 0.
    Common01(ReadSettingsRecord().ScreenMode, false);

    Begin& menu = Windows::Load<Begin>();
    ColumnPlacement::MoveTask(menu, nullptr, nullptr, nullptr);
    menu.Show(this);

    menu.SetFocus();
    Windows::Load<Zoom>();
    // Called directly so the clocks read correctly at once, not a minute later.
    Timer5_Timer();
    // The clock turns with the minute: its first period ends at the next whole minute.
    const QTime now = Platform().now().time();
    // At 10:15:42.300 the first period is 60000 - 42300 = 17700 ms, so ticks fall on whole
    // minutes.
    Timer5.EnableAfter(60000 - (now.second() * 1000 + now.msec()));
    Label5.setVisible(true);
    Label6.setVisible(true);
    Label10.setVisible(true);
}

void Background::Common01(qint16 Index, bool WriteData)
{
    const QSize screen = Platform().screenSizeTwips();
    if (Index == 0) {
        setVisible(true);
        Move(0, 0, screen.width(), screen.height());
    } else if (Index == 1) {
        setVisible(true);
        Move(0, 0, screen.width(), screen.height() - TaskbarAllowance);
    } else {
        // Any other mode, a damaged one included, hides the backdrop.
        setVisible(false);
    }

    const double w = Width();
    const double h = Height();
    // The clocks sit at the bottom right with the local line (Label6) above the Beijing line; the
    // tone name sits at the bottom left.
    Label5.Move(int(w - Label5.Width() - LabelMargin), int(h - Label5.Height() - LabelGap));
    Label6.Move(int(w - Label6.Width() - LabelMargin), Label5.Top() - Label6.Height() - LabelGap);
    Label4.Move(LabelMargin, int(h - Label4.Height() - LabelGap));

    // Ticks in which the dot crosses the backdrop in 500 ms.
    const double ticks = 500.0 / Timer4.Interval();
    DotStepX = qint16(RoundHalfEven(w / ticks));
    DotStepY = qint16(RoundHalfEven((h - ColumnLift) / ticks));
    // The doubled step lets the third tone fall and rise again in the same crossing.
    DotStepY2 = qint16(2 * DotStepY);

    if (WriteData) {
        // The record is read and written back so its other fields are kept.
        SettingsRecord record = ReadSettingsRecord();
        record.ScreenMode = Index;
        SaveSettingsRecord(record);
    }
}

qint32 Background::GetLocalTZ(QString& strTZName)
{
    const TimeZoneInformation zone = Platform().timeZone();
    qint32 offset = 0;
    QString name;
    switch (zone.Result) {
    case 0:
    case 1:
        // Under the zone convention local = UTC - bias, the bias is negated: a Bias of -60 with
        // StandardBias 0 gives +60. Results 0 and 1 use the standard part and 2 the daylight part.
        offset = -(zone.Bias + zone.StandardBias);
        name = zone.StandardName;
        break;
    case 2:
        offset = -(zone.Bias + zone.DaylightBias);
        name = zone.DaylightName;
        break;
    default:
        // Any other result gives 0 and leaves strTZName as it was.
        return 0;
    }
    const int nul = name.indexOf(QChar(0));
    // The name stops at its first NUL and at 32 characters.
    strTZName += name.left(qMin(nul < 0 ? int(name.size()) : nul, 32));
    return offset;
}

std::pair<QString, QString> Background::ClockLines(const QDateTime& now, qint16 beijingAhead)
{
    const QTime time = now.time();
    // Sunday is day 1.
    const qint16 day = qint16(now.date().dayOfWeek() % 7 + 1);
    const QString local
        = clockLine(QStringLiteral("Local Time  本地时间："), day, twelveHourTime(time.hour(), time.minute()));

    // Minutes since local midnight, shifted to Beijing. Local Saturday 23:30 with 480 ahead gives
    // 1890, which wraps to 450 (07:30) on day 1, Sunday.
    int m = time.hour() * 60 + time.minute() + beijingAhead;
    qint16 beijingDay = day;
    while (m < 0) {
        m += 1440;
        beijingDay = beijingDay == 1 ? 7 : qint16(beijingDay - 1);
    }
    while (m > 1439) {
        m -= 1440;
        beijingDay = beijingDay == 7 ? 1 : qint16(beijingDay + 1);
    }
    const QString beijing
        = clockLine(QStringLiteral("Beijing Time  北京时间："), beijingDay, twelveHourTime(m / 60, m % 60));
    return { local, beijing };
}

// The clock, every 60 s and once at start-up.
void Background::Timer5_Timer()
{
    const auto [local, beijing] = ClockLines(Platform().now(), BeijingAhead);
    Label6.setCaption(local);
    Label5.setCaption(beijing);
}

void Background::ShowToneDisplay(const QString& tone)
{
    const float dotWidth = float(Shape3.Width());
    const float dotHeight = float(Shape3.Height());
    const float height = float(Height());
    // Every tone starts just left of the backdrop. The light tone starts low, above the tone
    // label; tone 1 starts near the top and tone 2 at the bottom. Tones 3 and 4 start just above
    // the top, and any other value is shown as tone 4.
    if (tone == QLatin1String("0")) {
        Label4.setCaption(QStringLiteral("Light tone"));
        placeDot(-dotWidth, height - float(Label4.Height()) - float(ColumnLift));
    } else if (tone == QLatin1String("1")) {
        Label4.setCaption(QStringLiteral("The 1st tone"));
        placeDot(-dotWidth, 390);
    } else if (tone == QLatin1String("2")) {
        Label4.setCaption(QStringLiteral("The 2nd tone"));
        placeDot(-dotWidth, height);
    } else if (tone == QLatin1String("3")) {
        Label4.setCaption(QStringLiteral("The 3rd tone"));
        placeDot(-dotWidth, -dotHeight);
    } else {
        Label4.setCaption(QStringLiteral("The 4th tone"));
        placeDot(-dotWidth, -dotHeight);
    }
    Shape3.setVisible(true);
    Label4.setVisible(true);
    Timer4.setEnabled(true);
}

// One step of the dot along the contour of the tone playing, every 10 ms.
void Background::Timer4_Timer()
{
    // With no horizontal step (before the start-up step computes the steps, or on a
    // backdrop too narrow for one) the dot would never pass the edge: the crossing ends.
    if (DotStepX <= 0) {
        Timer4.setEnabled(false);
        Shape3.setVisible(false);
        return;
    }
    const QString& tone = PlayingTone;
    // Every tick moves the dot right one step; only the vertical step depends on the tone.
    float left = m_dotLeft + float(DotStepX);
    float top = m_dotTop;
    // Tones 0 and 1 stay level.
    if (tone == QLatin1String("0") || tone == QLatin1String("1")) {
    } else if (tone == QLatin1String("2")) {
        top -= float(DotStepY);
    } else if (tone == QLatin1String("3")) {
        // Tone 3 falls by the double step until the dot reaches the middle, then climbs by it for
        // the rest of the crossing.
        if (m_dotLeft > (Width() - Shape3.Width()) / 2)
            top -= float(DotStepY2);
        else
            top += float(DotStepY2);
    } else {
        top += float(DotStepY);
    }
    placeDot(left, top);
    // The crossing ends once the dot's left edge passes the right edge of the backdrop.
    if (m_dotLeft > Width()) {
        Timer4.setEnabled(false);
        Shape3.setVisible(false);
    }
}

void Background::placeDot(float left, float top)
{
    m_dotLeft = left;
    m_dotTop = top;
    // The unrounded position is kept, so fractional movement is not lost to rounding between
    // ticks.
    Shape3.Move(qRound(left), qRound(top));
}
