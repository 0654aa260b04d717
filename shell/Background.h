#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/MMControl.h"

#include <QDateTime>
#include <QRect>
#include <utility>

// The full-screen backdrop: owner of the program's windows, carrier of the shared
// sound player, the clocks of local and Beijing time and the tone-contour dot.
class Background : public Form
{
public:
    Background();

    MMControl MMControl1 { this, "MMControl1" };
    Timer Timer1 { this, "Timer1", 100, false };
    Timer Timer5 { this, "Timer5", 60000, false };
    Timer Timer4 { this, "Timer4", 10, true };
    Label Label5 { this, "Label5" };
    Label Label6 { this, "Label6" };
    Label Label4 { this, "Label4" };
    Label Label10 { this, "Label10" };
    Shape Shape3 { this, "Shape3" };
    Image Image1 { this, "Image1" };

    // Minutes by which Beijing time is ahead of local time.
    qint16 BeijingAhead = 0;
    // Steps of the tone-contour dot per tick of Timer4, in twips.
    qint16 DotStepX = 0;
    qint16 DotStepY = 0;
    qint16 DotStepY2 = 0;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // Applies screen mode Index (0 full screen, 1 above the taskbar, other values
    // hidden), places the labels and computes the dot's steps; WriteData stores the mode.
    void Common01(qint16 Index, bool WriteData);
    // The local time zone's offset in minutes (local = UTC + offset); the zone's name
    // is appended to strTZName.
    qint32 GetLocalTZ(QString& strTZName);

    void Timer1_Timer();
    void Timer4_Timer();
    void Timer5_Timer();

    // The display half of ShowTone: names the tone and starts the dot on its path.
    void ShowToneDisplay(const QString& tone);
    // The dot's position, kept in single precision as the steps are added.
    float DotLeft() const { return m_dotLeft; }
    float DotTop() const { return m_dotTop; }

    // The local and the Beijing clock lines for a moment of local time.
    static std::pair<QString, QString> ClockLines(const QDateTime& now, qint16 beijingAhead);

private:
    void setupControls();
    void placeDot(float left, float top);

    float m_dotLeft = 0;
    float m_dotTop = 0;
};
