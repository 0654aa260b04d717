#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/FillBar.h"

#include <QFrame>
#include <functional>

// The fill bar: a white bar in which a red fill grows from the left edge. The host
// works out the fill width and hands it to Common01; the bar keeps a 13-twip stub when
// empty, draws a nearly full bar full, and ignores changes of a hundredth of its width.
class FenPeiTiao : public VbControl<QFrame>, public FillBar
{
    // The inside of the border, where the fill is drawn (made before the fill, gone after it).
    QWidget m_surface;

public:
    explicit FenPeiTiao(QWidget* parent = nullptr, const char* name = nullptr);

    // The fill: always at the left edge and as high as the bar.
    ::Shape Shape1;

    // The fill's width in twips, rewritten after every layout and Common01.
    qint16 Value = 13;

    // A press of any button on the bar, X in twips from its left edge. The fill does
    // not move by itself.
    std::function<void(float& X)> MouseDown;

    // Sets the fill to A twips and cuts the caller's A to its whole part.
    void Common01(float& A) override;
    // The same for a constant or a computed width.
    void Common01(double A);

    // Geometry set by the host; a new size lays the bar out again (back to the stub).
    void Move(int left, int top, int width = -1, int height = -1);
    void setLeft(int twips) { Move(twips, Top()); }
    void setTop(int twips) { Move(Left(), twips); }
    void setWidth(int twips) { Move(Left(), Top(), twips); }
    void setHeight(int twips) { Move(Left(), Top(), Width(), twips); }

    double BarWidth() const override { return Width(); }
    void setBarVisible(bool visible) override { setVisible(visible); }

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void UserControl_Resize();
    void setFill(int width);
    void storeValue();
};
