/*
 * Implements Canvas drawing on a transparent ARGB backing image. Each drawing call first grows the
 * image through prepare and paints with a QPainter, converting twips to pixels. It moves the pen
 * where the call defines a position and ends with drawingChanged so the owner repaints. Point
 * reads the image and falls back to the surface's own colour where nothing opaque is drawn.
 */
#include "platform/ui/Canvas.h"

#include "platform/ui/Twips.h"

#include <QFontMetricsF>
#include <QPainter>

namespace
{

QPointF pixelPoint(double x, double y)
{
    return QPointF(x / TwipsPerPixel, y / TwipsPerPixel);
}

} // namespace

void Canvas::setDrawFont(const QString& family, double points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    m_font = f;
}

void Canvas::prepare()
{
    // The image only grows, so a surface that shrinks and grows back keeps everything drawn on it.
    const QSize size = surfaceSize().expandedTo(m_layer.size());
    if (size == m_layer.size() && !m_layer.isNull())
        return;
    // Kept at least 1x1 so an empty surface still yields an image later calls can paint on.
    QImage grown(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    if (!m_layer.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, m_layer);
    }
    m_layer = grown;
}

void Canvas::PSet(double x, double y)
{
    PSet(x, y, m_foreColor);
}

void Canvas::PSet(double x, double y, quint32 bbggrr)
{
    prepare();
    CurrentX = x;
    CurrentY = y;
    QPainter p(&m_layer);
    const QColor colour = VbColor(bbggrr);
    // Width 1 plots a single pixel. Wider pens draw a filled antialiased disc of DrawWidth
    // diameter, so width 11 gives radius 5.5 pixels.
    if (m_drawWidth <= 1) {
        p.setPen(colour);
        p.drawPoint(TwipsToPixels(x), TwipsToPixels(y));
    } else {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(pixelPoint(x, y), m_drawWidth / 2.0, m_drawWidth / 2.0);
    }
    p.end();
    drawingChanged();
}

void Canvas::Line(double x1, double y1, double x2, double y2)
{
    Line(x1, y1, x2, y2, m_foreColor);
}

void Canvas::Line(double x1, double y1, double x2, double y2, quint32 bbggrr)
{
    prepare();
    QPainter p(&m_layer);
    QPen pen(VbColor(bbggrr));
    pen.setWidth(m_drawWidth);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(QPoint(TwipsToPixels(x1), TwipsToPixels(y1)), QPoint(TwipsToPixels(x2), TwipsToPixels(y2)));
    p.end();
    CurrentX = x2;
    CurrentY = y2;
    drawingChanged();
}

void Canvas::LineTo(double x, double y)
{
    Line(CurrentX, CurrentY, x, y);
}

void Canvas::Print(const QString& text)
{
    prepare();
    QPainter p(&m_layer);
    p.setFont(m_font);
    p.setPen(VbColor(m_foreColor));
    const QFontMetricsF metrics(m_font, &m_layer);
    p.drawText(pixelPoint(CurrentX, CurrentY) + QPointF(0, metrics.ascent()), text);
    p.end();
    CurrentX = 0;
    // The step is the line height times the line count, so a text with one "\n" moves CurrentY
    // down two line heights.
    CurrentY += TextHeight(text);
    drawingChanged();
}

double Canvas::TextWidth(const QString& text) const
{
    const QFontMetricsF metrics(m_font);
    return metrics.horizontalAdvance(text) * TwipsPerPixel;
}

double Canvas::TextHeight(const QString& text) const
{
    const QFontMetricsF metrics(m_font);
    return metrics.height() * qMax<qsizetype>(1, text.count(QLatin1Char('\n')) + 1) * TwipsPerPixel;
}

void Canvas::PaintPicture(const QPixmap& picture, double x, double y, double width, double height)
{
    if (picture.isNull())
        return;
    prepare();
    QPainter p(&m_layer);
    const QPoint at(TwipsToPixels(x), TwipsToPixels(y));
    // A negative side keeps the picture's own size; only when both are negative is the picture
    // drawn unscaled.
    if (width < 0 && height < 0) {
        p.drawPixmap(at, picture);
    } else {
        const int w = width < 0 ? picture.width() : TwipsToPixels(width);
        const int h = height < 0 ? picture.height() : TwipsToPixels(height);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(QRect(at, QSize(w, h)), picture);
    }
    p.end();
    drawingChanged();
}

void Canvas::Cls()
{
    if (!m_layer.isNull())
        m_layer.fill(Qt::transparent);
    CurrentX = 0;
    CurrentY = 0;
    drawingChanged();
}

qint64 Canvas::Point(double x, double y) const
{
    const QPoint pixel(TwipsToPixels(x), TwipsToPixels(y));
    if (!QRect(QPoint(0, 0), surfaceSize()).contains(pixel))
        return -1;
    if (m_layer.valid(pixel)) {
        const QColor drawn = m_layer.pixelColor(pixel);
        // Only a fully opaque drawn pixel counts; a partly transparent one, such as an antialiased
        // edge, reports the surface colour.
        if (drawn.alpha() == 255)
            return ToVbColor(drawn);
    }
    return surfaceColorAt(pixel);
}
