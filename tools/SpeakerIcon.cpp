#include "tools/SpeakerIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace
{

QPixmap speakerPicture(const QColor& ink)
{
    QPixmap picture(18, 18);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    QPainterPath cone;
    cone.moveTo(2, 7);
    cone.lineTo(5, 7);
    cone.lineTo(10, 3);
    cone.lineTo(10, 15);
    cone.lineTo(5, 11);
    cone.lineTo(2, 11);
    cone.closeSubpath();
    p.drawPath(cone);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.5));
    p.drawArc(QRectF(8, 6, 6, 6), -60 * 16, 120 * 16);
    p.drawArc(QRectF(7, 3, 10, 12), -60 * 16, 120 * 16);
    return picture;
}

} // namespace

QIcon SpeakerIcon()
{
    // A speaker that is off is drawn grey, as the letters of a button that is off.
    QIcon speaker(speakerPicture(QColor(40, 40, 40)));
    speaker.addPixmap(speakerPicture(QColor(170, 170, 170)), QIcon::Disabled);
    return speaker;
}
