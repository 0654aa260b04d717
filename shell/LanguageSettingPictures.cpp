/*
 * Draws mock screenshots, onto fixed-size pixmaps with a QPainter, of the three steps that change
 * the system's language setting. The first is a control panel grid with its regional item circled
 * in red. The second is the regional dialog on its Languages tab, with the East Asian check box
 * ticked and circled. The third is the same dialog on its Advanced tab, with the non-Unicode
 * language box circled. Small helpers draw the frame, tabs, check box, buttons and circles, and
 * regionalDialogPicture draws the common dialog before handing the painter to a page function.
 */
#include "shell/LanguageSettingPictures.h"

#include <QPainter>
#include <functional>

namespace
{

// A plain dialog frame with a title bar, as the pictures show the system's settings.
void drawDialog(QPainter& p, const QRect& r, const QString& title)
{
    p.setPen(QColor(90, 90, 90));
    p.setBrush(QColor(236, 233, 216));
    // Shrunk by one pixel on the right and bottom so the one-pixel outline ends inside r instead
    // of one pixel past it.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    QLinearGradient bar(r.topLeft(), r.topRight());
    bar.setColorAt(0, QColor(0, 84, 227));
    bar.setColorAt(1, QColor(61, 149, 255));
    // The title bar is 22 pixels high and inset by one pixel, so the frame's border stays visible
    // around it.
    p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, 22), bar);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(r.left() + 8, r.top() + 1, r.width() - 16, 22), Qt::AlignVCenter | Qt::AlignLeft, title);
    // The painter's font carries over to later helpers, so bold is switched off again before
    // returning.
    f.setBold(false);
    p.setFont(f);
}

void drawTabs(QPainter& p, int left, int top, const QStringList& tabs, int selected)
{
    int x = left;
    for (int i = 0; i < tabs.size(); ++i) {
        // Each tab is its text's advance plus 16 pixels, 8 on each side. A 60-pixel caption gives
        // a 76-pixel tab, and the next tab starts at x + 76.
        const int w = p.fontMetrics().horizontalAdvance(tabs.at(i)) + 16;
        // The selected tab starts 2 pixels higher and is 2 pixels taller, so it stands out above
        // the row while its bottom stays at top + 20 like the others.
        const QRect tab(x, top - (i == selected ? 2 : 0), w, 20 + (i == selected ? 2 : 0));
        p.setPen(QColor(120, 120, 120));
        p.setBrush(i == selected ? QColor(252, 252, 254) : QColor(230, 228, 215));
        p.drawRect(tab);
        p.setPen(Qt::black);
        p.drawText(tab, Qt::AlignCenter, tabs.at(i));
        x += w;
    }
}

void drawCheckBox(QPainter& p, int x, int y, bool checked, const QString& text)
{
    p.setPen(QColor(28, 81, 128));
    p.setBrush(Qt::white);
    p.drawRect(x, y, 12, 12);
    if (checked) {
        p.setPen(QPen(QColor(33, 161, 33), 2));
        p.drawLine(x + 3, y + 6, x + 5, y + 9);
        p.drawLine(x + 5, y + 9, x + 10, y + 3);
    }
    p.setPen(Qt::black);
    // The text box starts 3 pixels above the 12-pixel box and is 18 high, so its centre, y - 3 + 9
    // = y + 6, lines up with the box's centre.
    p.drawText(QRect(x + 18, y - 3, 360, 18), Qt::AlignVCenter | Qt::AlignLeft, text);
}

void drawButton(QPainter& p, const QRect& r, const QString& text)
{
    p.setPen(QColor(0, 60, 116));
    p.setBrush(QColor(245, 244, 238));
    p.drawRoundedRect(r, 3, 3);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, text);
}

void drawCircle(QPainter& p, const QRect& r)
{
    // A 3-pixel red outline with no brush, so whatever lies under the ellipse inscribed in r stays
    // visible.
    p.setPen(QPen(QColor(230, 0, 0), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
}

QPixmap controlPanelPicture()
{
    QPixmap pm(548, 429);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    drawDialog(p, pm.rect(), QStringLiteral("Control Panel"));
    // Repaints everything below the title bar white, over the dialog's beige ground, and then lays
    // a 150-pixel blue side pane on the left.
    p.fillRect(QRect(1, 23, 546, 405), Qt::white);
    p.fillRect(QRect(1, 23, 150, 405), QColor(111, 138, 220));
    p.setPen(Qt::white);
    p.drawText(QRect(10, 34, 134, 18), Qt::AlignLeft, QStringLiteral("Control Panel"));
    const QStringList items = {
        QStringLiteral("Accessibility Options"),
        QStringLiteral("Add Hardware"),
        QStringLiteral("Add or Remove Programs"),
        QStringLiteral("Date and Time"),
        QStringLiteral("Display"),
        QStringLiteral("Fonts"),
        QStringLiteral("Keyboard"),
        QStringLiteral("Mouse"),
        QStringLiteral("Network Connections"),
        QStringLiteral("Printers and Faxes"),
        QStringLiteral("Regional and Language Options"),
        QStringLiteral("Sounds and Audio Devices"),
        QStringLiteral("System"),
        QStringLiteral("User Accounts"),
    };
    for (int i = 0; i < items.size(); ++i) {
        const int column = i % 2;
        const int row = i / 2;
        // Two columns 186 pixels apart and rows 52 apart, so the 14 items fill 7 rows. Item i = 10
        // is in column 0, row 5, at x = 172, y = 304.
        const int x = 172 + column * 186;
        const int y = 44 + row * 52;
        p.setPen(QColor(70, 70, 70));
        // Only the blue channel varies between icons. For i = 10, (90 % 100) gives 210, and for i
        // = 12, (108 % 100) gives 128.
        p.setBrush(QColor(250, 214, 120 + (i * 9) % 100));
        p.drawRoundedRect(QRect(x, y, 30, 30), 4, 4);
        p.setPen(Qt::black);
        p.drawText(QRect(x + 36, y, 146, 30), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, items.at(i));
        // Item 10, "Regional and Language Options", gets the circle QRect(162, 294, 190, 50),
        // which wraps its icon and text.
        if (i == 10)
            drawCircle(p, QRect(x - 10, y - 10, 190, 50));
    }
    return pm;
}

// The regional and language options dialog open on the page of the given tab, with its
// OK, Cancel and Apply buttons; the page itself is left empty.
void drawRegionalDialog(QPainter& p, const QRect& r, int selectedTab)
{
    drawDialog(p, r, QStringLiteral("Regional and Language Options"));
    // The tab row, the page box and the buttons use fixed coordinates, not r's position. They fit
    // only the 404 x 485 dialog drawn at the origin.
    drawTabs(p, 8, 32, { QStringLiteral("Regional Options"), QStringLiteral("Languages"), QStringLiteral("Advanced") },
        selectedTab);
    p.setPen(QColor(150, 150, 150));
    p.setBrush(QColor(252, 252, 254));
    p.drawRect(QRect(6, 52, 391, 385));
    drawButton(p, QRect(146, 448, 76, 24), QStringLiteral("OK"));
    drawButton(p, QRect(230, 448, 76, 24), QStringLiteral("Cancel"));
    drawButton(p, QRect(314, 448, 76, 24), QStringLiteral("Apply"));
}

// The dialog on the given tab, its page drawn by drawPage.
QPixmap regionalDialogPicture(int selectedTab, const std::function<void(QPainter&)>& drawPage)
{
    QPixmap pm(404, 485);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    drawRegionalDialog(p, pm.rect(), selectedTab);
    // The page is drawn after the dialog, so its contents lie on the white page box.
    drawPage(p);
    return pm;
}

void drawLanguagesPage(QPainter& p)
{
    p.setPen(Qt::black);
    p.drawText(QRect(18, 62, 370, 40), Qt::TextWordWrap, QStringLiteral("Text services and input languages"));
    drawButton(p, QRect(290, 104, 92, 22), QStringLiteral("Details..."));
    p.drawText(QRect(18, 150, 370, 20), Qt::AlignLeft, QStringLiteral("Supplemental language support"));
    drawCheckBox(p, 22, 190, false, QStringLiteral("Install files for complex script languages"));
    drawCheckBox(p, 22, 240, true, QStringLiteral("Install files for East Asian languages"));
    // Circles the ticked East Asian check box at y = 240. The 46-pixel-high circle starts 18
    // pixels above it.
    drawCircle(p, QRect(10, 222, 330, 46));
}

void drawAdvancedPage(QPainter& p)
{
    p.setPen(Qt::black);
    p.drawText(QRect(18, 62, 370, 20), Qt::AlignLeft, QStringLiteral("Language for non-Unicode programs"));
    p.drawText(QRect(18, 86, 370, 40), Qt::TextWordWrap,
        QStringLiteral("Select a language to match the language version of the programs you want to use."));
    p.setPen(QColor(127, 157, 185));
    p.setBrush(Qt::white);
    p.drawRect(QRect(18, 136, 250, 20));
    p.setPen(Qt::black);
    p.drawText(QRect(24, 136, 240, 20), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Chinese (PRC)"));
    drawCircle(p, QRect(8, 124, 276, 44));
    p.setPen(Qt::black);
    p.drawText(QRect(18, 190, 370, 20), Qt::AlignLeft, QStringLiteral("Code page conversion tables"));
    p.setPen(QColor(127, 157, 185));
    p.drawRect(QRect(18, 214, 368, 150));
}

} // namespace

// Steps 2 and 3 pass zero-based tab indexes: 1 selects "Languages" and 2 selects "Advanced".
QPixmap LanguageSettingPicture(int step)
{
    switch (step) {
    case 1:
        return controlPanelPicture();
    case 2:
        return regionalDialogPicture(1, drawLanguagesPage);
    default:
        return regionalDialogPicture(2, drawAdvancedPage);
    }
}
