/*
 * Declares a widget that draws one of six shapes, keeping its border and fill colors as quint32
 * values that paintEvent converts through VbColor.
 */
#pragma once

#include "platform/ui/VbControl.h"

#include <QWidget>

// A drawn shape: rectangle, square, oval, circle, rounded rectangle or rounded square.
class Shape : public VbControl<QWidget>
{
public:
    enum Kind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

    explicit Shape(QWidget* parent = nullptr, const char* name = nullptr);
    void setShape(Kind kind);
    Kind ShapeKind() const { return m_kind; }
    void setBorderColor(quint32 bbggrr);
    void setBorderWidth(int pixels);
    // FillStyle 0 solid, 1 transparent.
    void setFillColor(quint32 bbggrr);
    void setFillStyle(int style);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Kind m_kind = Rectangle;
    quint32 m_border = 0;
    // A new shape has a one-pixel outline.
    int m_borderWidth = 1;
    quint32 m_fill = 0;
    // Starts at 1, so a new shape is drawn unfilled until setFillStyle(0).
    int m_fillStyle = 1;
};
