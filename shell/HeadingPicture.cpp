#include "shell/HeadingPicture.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

QPixmap HeadingPicture()
{
    // The reading windows cover the picture with their controls, leaving a strip under the lesson label and the
    // window's bottom edge: the heading is drawn there, the rest is plain, each row of one colour.
    QPixmap pm(770, 370);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 370);
    sky.setColorAt(0, QColor(252, 246, 230));
    sky.setColorAt(1, QColor(236, 212, 172));
    p.fillRect(pm.rect(), sky);
    p.fillRect(QRect(0, 298, 770, 72), QColor(176, 36, 28));

    const QRect title = HeadingTitleArea;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 90, 50));
    const double radius = title.height() / 2.0 - 1;
    p.drawEllipse(QPointF(title.left() + radius + 1, title.center().y() + 0.5), radius, radius);
    // As large as the strip takes it, in whatever font stands in.
    const QRect words = title.adjusted(title.height() + 2, 0, 0, 0);
    const QString text = QStringLiteral("朗读 Reading aloud");
    QFont font(QStringLiteral("Microsoft Sans Serif"));
    font.setBold(true);
    for (int size = title.height() - 2; size >= 8; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= words.width())
            break;
    }
    p.setFont(font);
    p.setPen(QColor(140, 20, 20));
    p.drawText(words, Qt::AlignLeft | Qt::AlignVCenter, text);
    return pm;
}
