/*
 * Control that is also a Canvas and paints in layers: the picture at the top left, the canvas's
 * drawing layer over it, then a one-line border when BorderStyle is 1. Changing the picture, the
 * border or the drawing repaints it. ForeColor goes to both bases. A colour lookup reads the
 * picture where it covers the pixel, and the back colour elsewhere.
 */
#include "platform/ui/PictureBox.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent, const char* name)
    : VbControl<QWidget>(parent, name)
{
    setBackColor(0xFFFFFF);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void PictureBox::setBorderStyle(int style)
{
    m_borderStyle = style;
    update();
}

void PictureBox::setForeColor(quint32 bbggrr)
{
    VbControl<QWidget>::setForeColor(bbggrr);
    Canvas::setForeColor(bbggrr);
}

void PictureBox::mousePressEvent(QMouseEvent* e)
{
    // The base handles the press first; only the left button raises Click.
    VbControl<QWidget>::mousePressEvent(e);
    if (e->button() == Qt::LeftButton)
        fire("Click", Click);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture);
    if (!DrawingLayer().isNull())
        painter.drawImage(0, 0, DrawingLayer());
    if (m_borderStyle == 1) {
        painter.setPen(palette().color(QPalette::Dark));
        // Shrunk by one pixel so the right and bottom lines fall inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

quint32 PictureBox::surfaceColorAt(QPoint pixel) const
{
    if (!m_picture.isNull()) {
        // The pixmap is converted to an image on each lookup.
        const QImage picture = m_picture.toImage();
        if (picture.valid(pixel))
            return ToVbColor(picture.pixelColor(pixel));
    }
    return BackColor();
}
