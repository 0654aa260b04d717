/*
 * Draws the main menu's artwork and the hover and selected looks of its five items, all with a
 * QPainter. Item positions are kept in twips and converted to pixels. menuPictures builds every
 * picture once, in a function-local static, on its first call. The public functions then return
 * copies of these pictures, indexed from 1. drawItem serves both the items drawn into the artwork
 * and the separate item pixmaps.
 */
#include "shell/MenuPictures.h"

#include "platform/ui/Twips.h"
#include "shell/Begin.h"

#include <QLinearGradient>
#include <QPainter>

namespace
{

constexpr int ItemCount = MenuItemCount;
constexpr int ItemLeft = 3244;
// Tops are 1200 twips apart and items are 1080 high, which leaves a 120-twip gap between items.
constexpr int ItemTops[ItemCount] = { 2400, 3600, 4800, 6000, 7200 };
constexpr int ItemHeight = 1080;

int itemWidth(int i)
{
    // Only item 5, Exit, is narrower.
    return i == 5 ? 3000 : 3150;
}

struct ItemLabel {
    const char16_t* english;
    const char16_t* chinese;
};

const ItemLabel Items[ItemCount] = {
    { u"Lessons", u"课程" },
    { u"Assistants", u"助手" },
    { u"Setting", u"设置" },
    { u"About", u"关于" },
    { u"Exit", u"退出" },
};

enum class Look { Normal, Hover, Selected };

const QColor Paper(244, 233, 208);
const QColor Ink(120, 24, 20);

// The item's English word with its Chinese under it, on the ground of its look.
void drawItem(QPainter& p, const QRectF& r, int i, Look look)
{
    // Saves and restores the painter's state, because drawArtwork passes in its own painter and
    // keeps drawing with it.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The normal look draws no ground at all, only the text, on whatever lies beneath.
    const QRectF box = r.adjusted(3, 3, -3, -3);
    if (look == Look::Hover) {
        QLinearGradient glow(box.topLeft(), box.bottomLeft());
        glow.setColorAt(0, QColor(255, 226, 130));
        glow.setColorAt(1, QColor(240, 180, 60));
        p.setPen(QPen(QColor(190, 120, 20), 1.5));
        p.setBrush(glow);
        p.drawRoundedRect(box, 10, 10);
    } else if (look == Look::Selected) {
        p.setPen(QPen(Ink, 2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, 10, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 24));
        p.drawEllipse(QPointF(box.left() + 16, box.center().y()), 6, 6);
    }
    const ItemLabel& item = Items[i - 1];
    QFont english(QStringLiteral("Microsoft Sans Serif"));
    english.setPixelSize(22);
    english.setBold(true);
    p.setFont(english);
    p.setPen(look == Look::Hover ? QColor(90, 20, 10) : Ink);
    // The text area is inset 30 pixels on the left to leave room for the selected look's dot,
    // drawn 16 pixels from the box's edge.
    const QRectF text = box.adjusted(30, 4, -8, -4);
    // The English word sits in the upper half, aligned to its bottom, and the Chinese in the lower
    // half, aligned to its top, so the two lines meet near the middle.
    p.drawText(QRectF(text.left(), text.top(), text.width(), text.height() / 2 + 2), Qt::AlignLeft | Qt::AlignBottom,
        QString::fromUtf16(item.english));
    QFont chinese(QStringLiteral("Microsoft Sans Serif"));
    chinese.setPixelSize(20);
    p.setFont(chinese);
    p.setPen(look == Look::Selected ? QColor(60, 60, 60) : QColor(80, 50, 30));
    p.drawText(QRectF(text.left(), text.center().y() + 2, text.width(), text.height() / 2 - 2),
        Qt::AlignLeft | Qt::AlignTop, QString::fromUtf16(item.chinese));
    p.restore();
}

QRectF itemRectPixels(int i)
{
    // Divides as double so the pixel rectangle keeps fractional positions.
    return QRectF(ItemLeft / double(TwipsPerPixel), ItemTops[i - 1] / double(TwipsPerPixel),
        itemWidth(i) / double(TwipsPerPixel), ItemHeight / double(TwipsPerPixel));
}

QPixmap itemPicture(int i, Look look)
{
    // The pixmap starts transparent, so only the ground of the hover or selected look is opaque.
    QPixmap pm(TwipsToPixels(itemWidth(i)), TwipsToPixels(ItemHeight));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    drawItem(p, QRectF(0, 0, pm.width(), pm.height()), i, look);
    return pm;
}

// The whole menu: the banner, the seal, the motto, the items in their normal look and the
// plain area where the panels stand.
QPixmap drawArtwork()
{
    QPixmap pm(770, 578);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The pixmap is not filled when created, so this fill gives every pixel its paper ground.
    p.fillRect(pm.rect(), Paper);

    // The banner across the top with the product's name.
    QLinearGradient banner(0, 0, 0, 130);
    banner.setColorAt(0, QColor(176, 30, 24));
    banner.setColorAt(1, QColor(128, 16, 12));
    // The banner is 128 pixels high, with a 4-pixel gold stripe under it ending at y = 132.
    p.fillRect(QRect(0, 0, 770, 128), banner);
    p.fillRect(QRect(0, 128, 770, 4), QColor(214, 168, 60));
    QFont name(QStringLiteral("Microsoft Sans Serif"));
    name.setPixelSize(46);
    name.setBold(true);
    p.setFont(name);
    p.setPen(QColor(255, 228, 150));
    p.drawText(QRect(216, 18, 520, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tessaly"));
    QFont subtitle(QStringLiteral("Microsoft Sans Serif"));
    subtitle.setPixelSize(17);
    p.setFont(subtitle);
    p.setPen(QColor(255, 240, 210));
    p.drawText(QRect(218, 78, 540, 40), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Mandarin Chinese self-study course   汉语自学课程"));

    // The seal and the column of characters on the left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 36, 28));
    p.drawRoundedRect(QRectF(46, 22, 108, 88), 12, 12);
    QFont seal(QStringLiteral("Microsoft Sans Serif"));
    seal.setPixelSize(40);
    seal.setBold(true);
    p.setFont(seal);
    p.setPen(QColor(255, 236, 200));
    p.drawText(QRectF(46, 22, 108, 88), Qt::AlignCenter, QStringLiteral("汉语"));
    p.setPen(QPen(QColor(150, 110, 70, 120), 2));
    for (int x : { 62, 138 })
        p.drawLine(x, 150, x, 560);
    QFont column(QStringLiteral("Microsoft Sans Serif"));
    column.setPixelSize(44);
    p.setFont(column);
    p.setPen(QColor(150, 90, 60, 150));
    const QString motto = QStringLiteral("学而时习之");
    for (int k = 0; k < motto.size(); ++k)
        p.drawText(QRectF(70, 156 + k * 80, 60, 70), Qt::AlignCenter, motto.mid(k, 1));

    // The five items in their normal look.
    for (int i = 1; i <= ItemCount; ++i)
        drawItem(p, itemRectPixels(i), i, Look::Normal);
    p.setPen(QPen(QColor(190, 150, 100), 1));
    // Draws separators under items 1 to 4 only, each inset 24 pixels from both ends.
    for (int i = 1; i < ItemCount; ++i) {
        const QRectF r = itemRectPixels(i);
        p.drawLine(QPointF(r.left() + 24, r.bottom()), QPointF(r.right() - 24, r.bottom()));
    }

    // The plain area on the right where the panels stand.
    p.setPen(QPen(QColor(200, 170, 120), 1));
    p.setBrush(Qt::white);
    // Starts 6 pixels up and left of the panel offset, and is 337 x 426 pixels.
    p.drawRoundedRect(QRectF(Begin::PanelOffsetX / TwipsPerPixel - 6, Begin::PanelOffsetY / TwipsPerPixel - 6,
                          770 - 431 - 2, 578 - 148 - 4),
        8, 8);
    return pm;
}

struct MenuPictures {
    QPixmap artwork;
    QPixmap hover[ItemCount];
    // Four entries, for items 1 to 4.
    QPixmap selected[ItemCount - 1];
};

const MenuPictures& menuPictures()
{
    // Built by one lambda at the first call. Later calls reuse the same pictures.
    static const MenuPictures pictures = [] {
        MenuPictures drawn;
        drawn.artwork = drawArtwork();
        for (int i = 1; i <= ItemCount; ++i) {
            drawn.hover[i - 1] = itemPicture(i, Look::Hover);
            // The Exit item has no selected look.
            if (i < ItemCount)
                drawn.selected[i - 1] = itemPicture(i, Look::Selected);
        }
        return drawn;
    }();
    return pictures;
}

} // namespace

QRect MenuItemArea(int i)
{
    // i must be 1 to 5. The area is returned in twips, unlike the pixmaps.
    return QRect(ItemLeft, ItemTops[i - 1], itemWidth(i), ItemHeight);
}

void DrawMenuPictures()
{
    // Called only for its effect: the first call draws every picture.
    menuPictures();
}

QPixmap MenuItemHoverPicture(int i)
{
    return menuPictures().hover[i - 1];
}

QPixmap MenuItemSelectedPicture(int i)
{
    return menuPictures().selected[i - 1];
}

QPixmap MenuArtwork()
{
    return menuPictures().artwork;
}
