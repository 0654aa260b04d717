// coursepictures: draws one picture of a listening lesson's slideshow.
//   coursepictures OUT.jpg SCENE CAPTION [WIDTH HEIGHT]   (the suffix of OUT names the format)
// Scenes: morning, bus, library, evening, breakfast, family.
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdio>

namespace
{

// The gradient runs from the top colour at the area's top edge to the bottom colour at its bottom
// edge, and only the area is filled.
void drawSky(QPainter& p, const QRect& area, const QColor& top, const QColor& bottom)
{
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(area, sky);
}

void drawGround(QPainter& p, int w, int h, const QColor& colour)
{
    // The ground's height is h - h*2/3 rather than h/3 so that rounding leaves no bare row: for h
    // 100 it starts at 66 and is 34 high.
    p.fillRect(QRect(0, h * 2 / 3, w, h - h * 2 / 3), colour);
}

void drawHouse(QPainter& p, QRect body, const QColor& wall, bool lit)
{
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(wall);
    p.drawRect(body);
    QPolygon roof;
    // The roof overhangs the body by 10 px on each side, and its ridge lies half the body's height
    // above the wall top.
    roof << QPoint(body.left() - 10, body.top()) << QPoint(body.center().x(), body.top() - body.height() / 2)
         << QPoint(body.right() + 10, body.top());
    p.setBrush(QColor(170, 40, 30));
    p.drawPolygon(roof);
    // Lit windows are yellow (the evening scene); unlit ones are pale blue.
    p.setBrush(lit ? QColor(255, 220, 90) : QColor(150, 200, 240));
    // Each window is a quarter of the body's width and is inset half a window from the top
    // corners. A body 80 wide gives windows 20 px across, inset 10.
    const int win = body.width() / 4;
    p.drawRect(body.left() + win / 2, body.top() + win / 2, win, win);
    p.drawRect(body.right() - win / 2 - win, body.top() + win / 2, win, win);
    p.setBrush(QColor(110, 70, 40));
    // The door is one window wide and one and a half windows high, centred on the body's bottom
    // edge.
    p.drawRect(body.center().x() - win / 2, body.bottom() - win * 3 / 2, win, win * 3 / 2);
}

void drawClock(QPainter& p, QPoint centre, int radius, int hour, int minute)
{
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius, radius);
    // The inner save/restore undoes the hour hand's rotation, so the minute hand turns from
    // upright. The outer one undoes the translation and the thinner pen.
    p.save();
    p.translate(centre);
    p.save();
    // The hour hand turns 30° per hour plus 0.5° per minute, clockwise from 12 because the hands
    // are drawn toward negative y. At 7:30 it is 210 + 15 = 225°.
    p.rotate(30.0 * (hour % 12) + minute / 2.0);
    p.drawLine(0, 0, 0, -radius / 2);
    p.restore();
    // The minute hand turns 6° per minute and reaches four fifths of the radius; the hour hand
    // reaches half.
    p.rotate(6.0 * minute);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(0, 0, 0, -radius * 4 / 5);
    p.restore();
}

void drawPerson(QPainter& p, QPoint feet, int height, const QColor& shirt)
{
    // For a person 60 px high, the head radius is 10 and the head's top is exactly height above
    // the feet. The shirt then runs from 40 to 20 px above the feet, and the legs fill the last
    // 20.
    const int head = height / 6;
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(250, 215, 180));
    p.drawEllipse(QPoint(feet.x(), feet.y() - height + head), head, head);
    p.setBrush(shirt);
    p.drawRect(feet.x() - head, feet.y() - height + 2 * head, 2 * head, height / 3);
    p.drawLine(feet.x() - head / 2, feet.y() - height / 3, feet.x() - head / 2, feet.y());
    p.drawLine(feet.x() + head / 2, feet.y() - height / 3, feet.x() + head / 2, feet.y());
}

void morning(QPainter& p, int w, int h)
{
    drawSky(p, QRect(0, 0, w, h), QColor(255, 200, 140), QColor(190, 225, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 170, 40));
    // The sun is centred at mid-height with radius h/7, so it ends above the ground line at two
    // thirds of h.
    p.drawEllipse(QPoint(w / 5, h / 2), h / 7, h / 7);
    drawGround(p, w, h, QColor(120, 190, 90));
    // The house runs from h/3 for h/3, so it stands on the ground line.
    drawHouse(p, QRect(w * 2 / 5, h / 3, w / 4, h / 3), QColor(240, 230, 200), false);
    // The clock shows seven o'clock.
    drawClock(p, QPoint(w * 4 / 5, h / 4), h / 8, 7, 0);
}

void bus(QPainter& p, int w, int h)
{
    drawSky(p, QRect(0, 0, w, h), QColor(120, 180, 250), QColor(210, 235, 255));
    drawGround(p, w, h, QColor(110, 110, 110));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(235, 235, 235));
    // The school stands at the right, three fifths across, and is w/3 wide.
    p.drawRect(w * 3 / 5, h / 6, w / 3, h / 2); // the school
    p.setBrush(QColor(200, 30, 30));
    // The red sign is w/12 in from the school's left and w/6 wide, so it is centred on the
    // school's w/3 width and sits above its top edge.
    p.drawRect(w * 3 / 5 + w / 12, h / 6 - h / 12, w / 6, h / 12);
    p.setBrush(QColor(150, 200, 240));
    // Three windows are placed w/10 apart, each w/16 wide, 8 px in from the school's left.
    for (int i = 0; i < 3; ++i)
        p.drawRect(w * 3 / 5 + 8 + i * (w / 10), h / 4, w / 16, h / 10);
    const QRect body(w / 12, h / 2 - h / 20, w / 2, h / 4);
    p.setBrush(QColor(250, 190, 40));
    p.drawRoundedRect(body, 10, 10);
    p.setBrush(QColor(170, 215, 245));
    // Four windows share the body's width less 16 px of margin, each 6 px narrower than its slot.
    // For w 320 the body is 160, each slot 36 and each window 30.
    for (int i = 0; i < 4; ++i)
        p.drawRect(body.left() + 8 + i * (body.width() - 16) / 4, body.top() + 8, (body.width() - 16) / 4 - 6,
            body.height() / 3);
    p.setBrush(QColor(40, 40, 40));
    // The wheels are centred on the body's bottom edge, a fifth of its width in from each end.
    p.drawEllipse(QPoint(body.left() + body.width() / 5, body.bottom()), h / 16, h / 16);
    p.drawEllipse(QPoint(body.right() - body.width() / 5, body.bottom()), h / 16, h / 16);
}

void library(QPainter& p, int w, int h)
{
    p.fillRect(QRect(0, 0, w, h), QColor(245, 235, 215));
    p.setPen(QPen(QColor(90, 60, 30), 3));
    p.setBrush(QColor(160, 110, 60));
    const QColor spines[] = { QColor(200, 60, 60), QColor(60, 120, 200), QColor(70, 160, 90), QColor(230, 180, 50),
        QColor(140, 80, 170) };
    // There are three shelves h/5 apart, starting at h/8; each plank lies at y + h/6 and the books
    // stand on it.
    for (int shelf = 0; shelf < 3; ++shelf) {
        const int y = h / 8 + shelf * (h / 5);
        p.setPen(QPen(QColor(90, 60, 30), 3));
        p.drawLine(w / 20, y + h / 6, w * 19 / 20, y + h / 6);
        p.setPen(QPen(Qt::black, 1));
        for (int b = 0; b < 16; ++b) {
            // The colour index shifts with the shelf so that the same colour does not stack
            // straight up.
            p.setBrush(spines[(b + shelf) % 5]);
            // Sixteen books share the shelf's width less 8 px. b % 3 lowers a book's top by 0, 3
            // or 6 px and shortens it by as much, so every bottom stays on the plank.
            p.drawRect(w / 20 + 4 + b * (w * 9 / 10 - 8) / 16, y + h / 6 - h / 7 + (b % 3) * 3,
                (w * 9 / 10 - 8) / 16 - 3, h / 7 - (b % 3) * 3);
        }
    }
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(150, 100, 55));
    p.drawRect(w / 4, h * 3 / 4 - 10, w / 2, 12); // the table
    // The reader's feet rest on the table top; the reader is drawn after the table and so stands
    // in front of it.
    drawPerson(p, QPoint(w / 2, h * 3 / 4 - 10), h / 4, QColor(60, 120, 200));
    p.setBrush(Qt::white);
    // The book, 60 by 14, lies just above the table top, and the line down its middle marks the
    // spine.
    p.drawRect(w / 2 - 30, h * 3 / 4 - 24, 60, 14); // an open book
    p.drawLine(w / 2, h * 3 / 4 - 24, w / 2, h * 3 / 4 - 10);
}

void evening(QPainter& p, int w, int h)
{
    drawSky(p, QRect(0, 0, w, h), QColor(20, 30, 80), QColor(70, 80, 140));
    p.setPen(Qt::NoPen);
    QPainterPath moon;
    moon.addEllipse(QPoint(w * 4 / 5, h / 5), h / 10, h / 10);
    QPainterPath shadow;
    // The shadow is a circle of the same size, moved right by h/25 and up by h/30. Subtracting it
    // leaves a crescent, so no sky colour has to be painted over the moon.
    shadow.addEllipse(QPoint(w * 4 / 5 + h / 25, h / 5 - h / 30), h / 10, h / 10);
    p.setBrush(QColor(255, 250, 200));
    p.drawPath(moon.subtracted(shadow));
    p.setBrush(QColor(255, 255, 220));
    // The stars are placed on a 320 by 240 grid and scaled to the picture, so at the default size
    // they sit where written; at w 640 every x doubles.
    const QPoint stars[] = { { 30, 25 }, { 90, 50 }, { 150, 20 }, { 200, 60 }, { 60, 90 }, { 120, 80 } };
    for (const QPoint& s : stars)
        p.drawEllipse(QPoint(s.x() * w / 320, s.y() * h / 240), 2, 2);
    drawGround(p, w, h, QColor(40, 70, 40));
    // The top is lowered by h/20 and the height shortened by as much, so the house still ends on
    // the ground line at 2h/3.
    drawHouse(p, QRect(w / 3, h / 3 + h / 20, w / 3, h / 3 - h / 20), QColor(210, 200, 170), true);
    drawPerson(p, QPoint(w / 5, h * 5 / 6), h / 4, QColor(200, 60, 60));
}

// A kitchen wall and floor; the table stands at the rect returned.
QRect drawKitchen(QPainter& p, int w, int h)
{
    p.fillRect(QRect(0, 0, w, h), QColor(250, 240, 210));
    // The floor starts at two thirds of the height, the same line drawGround uses.
    p.fillRect(QRect(0, h * 2 / 3, w, h - h * 2 / 3), QColor(200, 170, 120));
    // The table top is w/8 in from the left, three quarters of the width across and h/20 thick, at
    // three fifths of the height.
    return QRect(w / 8, h * 3 / 5, w * 3 / 4, h / 20);
}

void drawTable(QPainter& p, const QRect& table, int legs)
{
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(150, 100, 55));
    p.drawRect(table);
    // The legs are 8 px wide, 8 px in from each end, and hang legs px below the top's bottom edge.
    p.drawRect(table.left() + 8, table.bottom(), 8, legs);
    p.drawRect(table.right() - 16, table.bottom(), 8, legs);
}

void drawCup(QPainter& p, QPoint base, int size, const QColor& drink)
{
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawRect(base.x() - size / 2, base.y() - size, size, size);
    p.setBrush(drink);
    // The drink fills the top quarter of the cup, 2 px inside each side.
    p.drawRect(base.x() - size / 2 + 2, base.y() - size + 4, size - 4, size / 4);
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree: starting at -90° and sweeping 180° draws the right
    // half of the ellipse as the handle.
    p.drawArc(base.x() + size / 2 - size / 6, base.y() - size * 3 / 4, size / 3, size / 2, -90 * 16, 180 * 16);
}

void drawEggs(QPainter& p, QPoint centre, int size)
{
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    // The plate is a flat ellipse, size wide and a quarter as high. The two eggs sit a third of
    // size to either side of its centre and rise above its top.
    p.drawEllipse(centre, size, size / 4);
    p.setBrush(QColor(255, 250, 235));
    p.drawEllipse(QPoint(centre.x() - size / 3, centre.y() - size / 4), size / 5, size / 4);
    p.drawEllipse(QPoint(centre.x() + size / 3, centre.y() - size / 4), size / 5, size / 4);
}

void breakfast(QPainter& p, int w, int h)
{
    const QRect table = drawKitchen(p, w, h);
    drawTable(p, table, h / 5);
    drawClock(p, QPoint(w * 4 / 5, h / 4), h / 8, 7, 30);
    drawCup(p, QPoint(w / 3, table.top()), h / 8, QColor(250, 250, 250));
    // The eggs are 4 px above the table top, so the plate overlaps the table's edge.
    drawEggs(p, QPoint(w / 2 + w / 10, table.top() - 4), h / 8);
}

// The family at the table: people behind it, cups on it.
void family(QPainter& p, int w, int h)
{
    const QRect table = drawKitchen(p, w, h);
    // The people stand on the line where the table legs end.
    const int floor = table.bottom() + h / 5;
    drawPerson(p, QPoint(w / 4, floor), h / 2, QColor(60, 120, 200));
    drawPerson(p, QPoint(w / 2, floor), h * 2 / 5, QColor(230, 180, 50));
    drawPerson(p, QPoint(w * 3 / 4, floor), h * 9 / 20, QColor(200, 60, 60));
    // The table is drawn after the people, so it hides their lower bodies.
    drawTable(p, table, h / 5);
    drawCup(p, QPoint(w * 3 / 8, table.top()), h / 12, QColor(120, 70, 30));
    drawCup(p, QPoint(w * 5 / 8, table.top()), h / 12, QColor(250, 250, 250));
}

} // namespace

int main(int argc, char** argv)
{
    // Uses the offscreen platform unless one is set, so the tool runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 && args.size() != 6) {
        std::fprintf(stderr, "usage: coursepictures OUT.jpg SCENE CAPTION [WIDTH HEIGHT]\n");
        return 1;
    }
    // The default is 320 by 240. A width or height that is not a number reads as 0 and fails the
    // size check below.
    const int w = args.size() == 6 ? args[4].toInt() : 320;
    const int h = args.size() == 6 ? args[5].toInt() : 240;
    if (w < 80 || h < 60) {
        std::fprintf(stderr, "coursepictures: picture too small\n");
        return 1;
    }
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QString scene = args[2];
    // Any name not listed here is rejected before anything else is drawn.
    if (scene == QLatin1String("morning"))
        morning(p, w, h);
    else if (scene == QLatin1String("bus"))
        bus(p, w, h);
    else if (scene == QLatin1String("library"))
        library(p, w, h);
    else if (scene == QLatin1String("evening"))
        evening(p, w, h);
    else if (scene == QLatin1String("breakfast"))
        breakfast(p, w, h);
    else if (scene == QLatin1String("family"))
        family(p, w, h);
    else {
        std::fprintf(stderr, "coursepictures: unknown scene %s\n", qPrintable(scene));
        return 1;
    }
    // The caption on a light band along the bottom edge.
    const QRect band(0, h - h / 7, w, h / 7);
    // Alpha 200 lets the scene show faintly through a band h/7 high.
    p.fillRect(band, QColor(255, 255, 255, 200));
    // If this family is not installed, Qt falls back to another font.
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    // The caption height follows the picture: 20 px at the default height of 240.
    font.setPixelSize(h / 12);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(band, Qt::AlignCenter, args[3]);
    p.end();
    // Passing no format lets the file's suffix choose it; 90 is the quality for lossy formats such
    // as JPEG.
    if (!image.save(args[1], nullptr, 90)) {
        std::fprintf(stderr, "coursepictures: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
