/*
 * A picture control whose pixmap is either set at once or drawn on first demand. Without Stretch,
 * each change resizes the control to the picture, and refresh puts the stored or scaled pixmap on
 * the label.
 */
#include "platform/ui/Image.h"

#include <QMouseEvent>
#include <QPixmap>

Image::Image(QWidget* parent, const char* name)
    : VbControl<QLabel>(parent, name)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QPixmap Image::Picture() const
{
    drawPending();
    return m_picture;
}

void Image::setPicture(const QPixmap& picture)
{
    // A picture set directly replaces any pending draw, so a later show does not overwrite it.
    m_draw = nullptr;
    m_picture = picture;
    if (!m_stretch && !picture.isNull())
        Move(m_left, m_top, PixelsToTwips(picture.width()), PixelsToTwips(picture.height()));
    refresh();
}

void Image::setPictureLater(const QSize& pixels, std::function<QPixmap()> draw)
{
    m_picture = QPixmap();
    m_draw = std::move(draw);
    // The size is given up front, so the control takes its final size before anything is drawn.
    if (!m_stretch)
        Move(m_left, m_top, PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height()));
    refresh();
}

void Image::drawPending() const
{
    if (!m_draw)
        return;
    // The draw is taken out and cleared before it runs, so a call back into Picture or a show
    // during drawing does not draw again.
    const std::function<QPixmap()> draw = std::move(m_draw);
    m_draw = nullptr;
    m_picture = draw();
    const_cast<Image*>(this)->refresh();
}

void Image::setStretch(bool stretch)
{
    m_stretch = stretch;
    if (!m_stretch && !m_picture.isNull())
        Move(m_left, m_top, PixelsToTwips(m_picture.width()), PixelsToTwips(m_picture.height()));
    refresh();
}

void Image::mousePressEvent(QMouseEvent* e)
{
    VbControl<QLabel>::mousePressEvent(e);
    if (e->button() == Qt::LeftButton)
        fire("Click", Click);
}

void Image::showEvent(QShowEvent* e)
{
    drawPending();
    VbControl<QLabel>::showEvent(e);
}

void Image::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    if (m_stretch)
        refresh();
}

void Image::refresh()
{
    if (m_picture.isNull()) {
        clear();
        return;
    }
    if (m_stretch)
        setPixmap(m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else
        setPixmap(m_picture);
}
