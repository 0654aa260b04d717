#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/MMControl.h"

#include <QTransform>

#include <memory>
#include <vector>

// The stroke samples of the writing tool, right of the drawing pad: one of 200
// characters is drawn point by point from its stroke file, one point a tick, with the
// stroke being drawn counted, over the character in light grey, and spoken on the
// window's own player. After the last point the drawing starts again.
class Samples : public Form
{
public:
    Samples();
    ~Samples() override;

    ComboBox Combo1 { this, "Combo1", 2 };
    CommandButton Command1 { this, "Command1" };
    CommandButton Command3 { this, "Command3" };
    CommandButton Command2 { this, "Command2" };
    Label Label1 { this, "Label1" };
    Label Label2 { this, "Label2" };
    Label Label3 { this, "Label3" };
    Timer Timer1 { this, "Timer1", 30, false };
    MMControl MMControl1 { this, "MMControl1" };

    struct Point {
        float X = 0;
        float Y = 0;
    };

    // The character loaded: its points (1 to n in drawing order, a point with X 0 ends a
    // stroke), the point drawn last (0 before the first), the strokes and the stroke drawn.
    int PointCount() const { return m_n; }
    int PointIndex() const { return m_p; }
    int StrokeTotal() const { return m_strokeTotal; }
    int CurrentStroke() const { return m_currentStroke; }
    const Point& Points(int i) const { return m_points.at(std::size_t(i - 1)); }
    // The character's entry in the character index; 0 when it has none.
    int CharacterPosition() const { return m_k; }
    // Where a point's dot is drawn, in twips of the window: the points of the character are fitted to the ink
    // of the grey character as this window's font draws it.
    QPointF DrawnAt(const Point& point) const;

    void Command2_Click();
    void PlayCharacterSound();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Combo1_Click();
    void Command1_Click();
    void Command3_Click();
    void Timer1_Timer();
    void MMControl1_Done(int NotifyCode);

private:
    class DotLayer;

    void setupControls();
    void showCounter();
    void fitPointsToGlyph();

    int m_n = 0;
    int m_p = 0;
    int m_strokeTotal = 0;
    int m_currentStroke = 1;
    int m_k = 0;
    std::vector<Point> m_points;
    QTransform m_placement;
    // Shows the drawing over the grey character as well as under it.
    std::unique_ptr<DotLayer> m_dotLayer;
};
