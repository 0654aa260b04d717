// A picture without Stretch takes its picture's size, one drawn later is drawn only when needed; shapes paint their
// own outline.
#include "platform/ui/Controls.h"

#include "support/QtPrinters.h"
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>
#include <memory>

namespace
{

// A solid green pixmap of the given size in pixels.
QPixmap picture(int width, int height)
{
    QPixmap p(width, height);
    p.fill(Qt::green);
    return p;
}

TEST(Image, WithoutStretchItTakesThePicturesSize)
{
    QWidget window;
    Image image(&window);
    // Positions and sizes are in units of 15 per pixel, so 8220 x 6435 is 548 x 429 pixels.
    image.Move(210, 2400, 8220, 6435);
    image.setPicture(picture(548, 429));
    EXPECT_EQ(image.Left(), 210);
    EXPECT_EQ(image.Top(), 2400);
    EXPECT_EQ(image.Width(), 548 * 15);
    EXPECT_EQ(image.Height(), 429 * 15);
    // size() is the widget's size in pixels, while Width() and Height() give the same size in
    // units.
    EXPECT_EQ(image.size(), QSize(548, 429));
}

TEST(Image, WithStretchItKeepsItsSizeUntilStretchIsOff)
{
    QWidget window;
    Image image(&window);
    image.setStretch(true);
    // 1500 x 750 units is 100 x 50 pixels. With Stretch on, the picture is scaled to that size and
    // the control keeps its own.
    image.Move(0, 0, 1500, 750);
    image.setPicture(picture(40, 30));
    EXPECT_EQ(image.Width(), 1500);
    EXPECT_EQ(image.Height(), 750);
    ASSERT_FALSE(image.pixmap().isNull());
    EXPECT_EQ(image.pixmap().size(), QSize(100, 50));

    // Turning Stretch off takes the picture's 40 x 30 pixels, which is 600 x 450 units.
    image.setStretch(false);
    EXPECT_EQ(image.Width(), 600);
    EXPECT_EQ(image.Height(), 450);
}

TEST(Image, AnEmptyPictureClearsIt)
{
    QWidget window;
    Image image(&window);
    image.Move(0, 0, 300, 300);
    image.setPicture(picture(10, 10));
    image.setPicture(QPixmap());
    EXPECT_TRUE(image.Picture().isNull());
    EXPECT_TRUE(image.pixmap().isNull());
    // Clearing keeps the size of the last picture: 150 units is its 10 pixels, not the 300 units
    // that Move set.
    EXPECT_EQ(image.Width(), 150);
}

TEST(Image, APictureDrawnLaterIsDrawnOnceWhenAskedForOrShown)
{
    enum Trigger { Asked, Shown };
    // Each trigger gets a fresh window and control, so the draw count starts at zero for both.
    for (const Trigger trigger : { Asked, Shown }) {
        QWidget window;
        Image image(&window);
        image.Move(210, 2400, 1500, 1500);
        int drawn = 0;
        // The declared size sizes the control at once, and the callback counts how often the
        // picture is drawn.
        image.setPictureLater(QSize(40, 30), [&] {
            ++drawn;
            return picture(40, 30);
        });
        // Sized to the picture before it is drawn.
        EXPECT_EQ(image.Width(), 600);
        EXPECT_EQ(image.Height(), 450);
        EXPECT_EQ(drawn, 0);
        if (trigger == Asked) {
            EXPECT_EQ(image.Picture().size(), QSize(40, 30));
        } else {
            window.show();
            EXPECT_TRUE(image.isVisible());
        }
        EXPECT_EQ(drawn, 1) << trigger;
        EXPECT_EQ(image.pixmap().size(), QSize(40, 30)) << trigger;
        // A second request reuses the picture already drawn.
        image.Picture();
        EXPECT_EQ(drawn, 1) << trigger;
    }
}

TEST(Image, APictureSetReplacesOneStillToBeDrawn)
{
    QWidget window;
    Image image(&window);
    bool drawn = false;
    image.setPictureLater(QSize(40, 30), [&] {
        drawn = true;
        return picture(40, 30);
    });
    // Setting a picture drops the pending draw, so the callback is never called.
    image.setPicture(picture(10, 20));
    EXPECT_EQ(image.Picture().size(), QSize(10, 20));
    EXPECT_FALSE(drawn);
}

// Renders the shape onto white at its pixel size, so any pixel left white was not painted.
QImage rendered(Shape& shape)
{
    QImage image(shape.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    shape.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST(Shape, EachKindPaintsItsOutlineAndFill)
{
    const QRgb white = qRgb(255, 255, 255);
    const QRgb blue = qRgb(0, 0, 255);
    struct {
        Shape::Kind kind;
        const char* name;
        bool cornerPainted; // (2, 2): inside the box, outside a circle or a rounded corner
        bool sidePainted; // (3, 30): inside the box, left of a centred square
    } const cases[] = {
        { Shape::Rectangle, "rectangle", true, true },
        { Shape::Square, "square", false, false },
        { Shape::Oval, "oval", false, true },
        { Shape::Circle, "circle", false, false },
        { Shape::RoundedRectangle, "rounded", false, true },
    };
    for (const auto& c : cases) {
        QWidget window;
        Shape shape(&window);
        shape.Move(0, 0, 1500, 900); // 100 x 60 pixels
        shape.setShape(c.kind);
        // Colours are read as 0xBBGGRR, so 0xFF is red.
        shape.setBorderColor(0xFF);
        // A fill of 0xFF0000 with fill style 0 is therefore expected to paint the centre blue.
        shape.setFillColor(0xFF0000);
        shape.setFillStyle(0);
        const QImage image = rendered(shape);
        EXPECT_EQ(image.pixel(50, 30), blue) << c.name;
        EXPECT_EQ(image.pixel(2, 2) != white, c.cornerPainted) << c.name;
        // A square or circle takes the shorter side, 60 pixels, centred from x 20 to 80, so (3,
        // 30) falls outside it. An oval or a rounded rectangle spans the full width.
        EXPECT_EQ(image.pixel(3, 30) != white, c.sidePainted) << c.name;
    }
}

TEST(Shape, ACircleOutlineWithATransparentFillLeavesItsMiddleAlone)
{
    QWidget window;
    Shape shape(&window);
    // 345 units is 23 pixels. With no fill style set, the middle (11, 11) is expected to stay
    // white.
    shape.Move(0, 0, 345, 345);
    shape.setShape(Shape::Circle);
    // 0xFFFF is yellow as 0xBBGGRR, hence the high red and low blue checked on the outline.
    shape.setBorderColor(0xFFFF);
    const QImage image = rendered(shape);
    EXPECT_EQ(image.pixel(11, 11), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    // The outline crosses the middle of each side.
    const QColor left = image.pixelColor(0, 11);
    EXPECT_GT(left.red(), 200);
    EXPECT_LT(left.blue(), 200);
}

} // namespace
