/*
 * Paints a mouse-transparent shape widget from its stored kind, colors, border width and fill
 * style. Each setter stores its value and calls update(), and paintEvent reads them all on the
 * next repaint.
 */
#include "platform/ui/Shape.h"

#include <QPainter>

Shape::Shape(QWidget* parent, const char* name)
    : VbControl<QWidget>(parent, name)
{
    // Mouse events pass through to whatever lies beneath, since the shape is only drawn.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setShape(Kind kind)
{
    m_kind = kind;
    update();
}

void Shape::setBorderColor(quint32 bbggrr)
{
    m_border = bbggrr;
    update();
}

void Shape::setBorderWidth(int pixels)
{
    m_borderWidth = pixels;
    update();
}

void Shape::setFillColor(quint32 bbggrr)
{
    m_fill = bbggrr;
    update();
}

void Shape::setFillStyle(int style)
{
    m_fillStyle = style;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(VbColor(m_border));
    pen.setWidth(m_borderWidth);
    // A zero or negative border width draws no outline.
    painter.setPen(m_borderWidth > 0 ? pen : QPen(Qt::NoPen));
    // Fill style 0 fills solid; any other value leaves the inside unpainted.
    painter.setBrush(m_fillStyle == 0 ? QBrush(VbColor(m_fill)) : QBrush(Qt::NoBrush));
    // The half-pixel inset puts a one-pixel outline on pixel centres inside the widget.
    QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_kind == Square || m_kind == Circle || m_kind == RoundedSquare) {
        // The square kinds use the shorter side, centred: a 100x40 widget gives r of 99x39 after
        // the inset, so a 39x39 square centred at (50, 20).
        const double side = qMin(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    switch (m_kind) {
    case Oval:
    case Circle:
        painter.drawEllipse(r);
        break;
    case RoundedRectangle:
    case RoundedSquare:
        // The corner radii are one eighth of each side.
        painter.drawRoundedRect(r, r.width() / 8, r.height() / 8);
        break;
    // Rectangle, Square and any unlisted value are drawn as plain rectangles.
    default:
        painter.drawRect(r);
        break;
    }
}
