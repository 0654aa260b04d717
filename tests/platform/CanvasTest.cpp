// What a window or a picture box draws in twips stays on its surface, in its colour and pen
// width, over its background and picture, until Cls clears the drawing alone.
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Windows.h"
#include "support/ProgramFixture.h"
#include "support/QtPrinters.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace
{

// A frameless white window of 4500 x 3000 twips whose picture box covers the top right 1500-twip
// square, from x = 3000 to 4500 and y = 0 to 1500.
class Pad : public Form
{
public:
    Pad()
        : Form(QStringLiteral("Pad"))
    {
        // With border style 0 the window has no frame, so its outer size is the 4500 x 3000 client
        // size set below.
        setBorderStyle(0);
        setBackColor(0xFFFFFF);
        setClientSize(4500, 3000);
        Picture1.Move(3000, 0, 1500, 1500);
    }
    PictureBox Picture1 { this, "Picture1" };
};

class CanvasTest : public ProgramFixture
{
protected:
    // Each test gets a freshly loaded and shown Pad after the base fixture has set up the program.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        pad = &Windows::Load<Pad>();
        pad->Show();
    }
    Pad* pad = nullptr;
};

TEST_F(CanvasTest, PointsAndLinesLandWhereTheirTwipsSay)
{
    pad->setForeColor(0x0000FF);
    pad->PSet(150, 300);
    // At 15 twips a pixel, (150, 300) is pixel (10, 20); colours are read as 0xBBGGRR, so 0x0000FF
    // comes back as red on the drawing layer.
    EXPECT_EQ(pad->Point(150, 300), 0x0000FF);
    EXPECT_EQ(pad->DrawingLayer().pixelColor(10, 20), QColor(Qt::red));
    // 165 twips is pixel 11, one to the right of the dot, which the default pen does not reach.
    EXPECT_EQ(pad->Point(165, 300), 0xFFFFFF) << "the background where nothing is drawn";
    EXPECT_EQ(pad->CurrentX, 150);
    EXPECT_EQ(pad->CurrentY, 300);

    // Line takes its own colour and leaves the pen at its end point, which is why CurrentX reads
    // 1500 afterwards.
    pad->Line(0, 1500, 1500, 1500, 0xFF0000);
    for (const double x : { 0.0, 750.0, 1500.0 })
        EXPECT_EQ(pad->Point(x, 1500), 0xFF0000) << x;
    EXPECT_EQ(pad->CurrentX, 1500);
    // LineTo starts from the pen left by Line, (1500, 1500), so the vertical segment passes (1500,
    // 2000) in the red ForeColor set above.
    pad->LineTo(1500, 2250);
    EXPECT_EQ(pad->Point(1500, 2000), 0x0000FF) << "LineTo draws in ForeColor from the pen position";
    // 5000 twips lies past the 4500-twip client width, so Point returns -1.
    EXPECT_EQ(pad->Point(5000, 100), -1) << "outside the window";
}

TEST_F(CanvasTest, AWidePenDrawsARoundDot)
{
    // An 11-pixel pen gives a dot of radius about 5.5 pixels: 4 pixels (60 twips) along an axis is
    // inked, 8 is not, and the diagonal (5, 5), about 7.07 pixels away, lies outside a round dot
    // though inside an 11-pixel square.
    pad->setDrawWidth(11);
    pad->PSet(1500, 1500, 0);
    EXPECT_EQ(pad->Point(1500, 1500), 0);
    EXPECT_EQ(pad->Point(1500 + 4 * 15, 1500), 0);
    EXPECT_EQ(pad->Point(1500, 1500 - 4 * 15), 0);
    EXPECT_NE(pad->Point(1500 + 8 * 15, 1500), 0);
    EXPECT_NE(pad->Point(1500 + 5 * 15, 1500 + 5 * 15), 0) << "round, not square";
}

TEST_F(CanvasTest, PrintWritesAtThePenAndMovesToTheNextLine)
{
    pad->setDrawFont(QStringLiteral("Liberation Sans"), 12);
    pad->CurrentX = 300;
    pad->CurrentY = 150;
    // Print writes at the pen, then sets CurrentX to 0 and moves CurrentY down by one text height.
    pad->Print(QStringLiteral("WWW"));
    EXPECT_EQ(pad->CurrentX, 0);
    EXPECT_DOUBLE_EQ(pad->CurrentY, 150 + pad->TextHeight(QStringLiteral("WWW")));
    EXPECT_GT(pad->TextWidth(QStringLiteral("WWW")), pad->TextWidth(QStringLiteral("W")));
    int inked = 0;
    const QImage& layer = pad->DrawingLayer();
    // The pen at (300, 150) twips is pixel (20, 10); the scan covers the text's box in pixels and
    // counts pixels with any alpha, since only drawn pixels count as ink.
    for (int y = 10; y < 10 + int(pad->TextHeight(QStringLiteral("W")) / 15); ++y)
        for (int x = 20; x < 20 + int(pad->TextWidth(QStringLiteral("WWW")) / 15); ++x)
            inked += layer.pixelColor(x, y).alpha() > 0 ? 1 : 0;
    EXPECT_GT(inked, 20);
}

TEST_F(CanvasTest, ClsClearsTheDrawingButNotThePictureOrTheBackground)
{
    // A 20 x 20 pixel picture covers twips 0 to 300, so (150, 150) lies on it and (1500, 1500)
    // lies on the white background.
    QPixmap picture(20, 20);
    picture.fill(QColor(0, 255, 0));
    pad->setPicture(picture);
    pad->PSet(150, 150, 0xFF0000);
    pad->PSet(1500, 1500, 0xFF0000);
    // Cls also returns the pen to (0, 0).
    pad->Cls();
    EXPECT_EQ(pad->Point(150, 150), 0x00FF00) << "the picture stays";
    EXPECT_EQ(pad->Point(1500, 1500), 0xFFFFFF) << "the background stays";
    EXPECT_EQ(pad->CurrentX, 0);
    EXPECT_EQ(pad->CurrentY, 0);
}

TEST_F(CanvasTest, APictureBoxDrawsOnItsOwnSurface)
{
    // The box measures from its own top left: its (300, 300) is the window's (3300, 300), which
    // must still read white.
    PictureBox& box = pad->Picture1;
    box.setBackColor(0xC0C0C0);
    box.setForeColor(0x00C000);
    box.PSet(300, 300);
    EXPECT_EQ(box.Point(300, 300), 0x00C000);
    EXPECT_EQ(box.Point(600, 600), 0xC0C0C0);
    EXPECT_EQ(pad->Point(3300, 300), 0xFFFFFF) << "the window's own drawing is apart";

    QPixmap stamp(10, 10);
    stamp.fill(Qt::blue);
    // The 300 twips are 20 pixels, so the 10-pixel stamp is stretched over pixels 50 to 69; 750 +
    // 280 is pixel 68, inside it, and 750 + 320 is pixel 71, past it. Qt::blue reads as 0xFF0000
    // in 0xBBGGRR order.
    box.PaintPicture(stamp, 750, 750, 300, 300);
    EXPECT_EQ(box.Point(750 + 280, 750 + 280), 0xFF0000) << "stretched to 20 pixels";
    EXPECT_EQ(box.Point(750 + 320, 750 + 320), 0xC0C0C0);

    // What is drawn is painted on screen.
    const QImage shown = box.grab().toImage();
    // Pixel (20, 20) is the dot at 300 twips and (60, 60) lies inside the stamp's pixels 50 to 69.
    EXPECT_EQ(shown.pixelColor(20, 20), QColor(0, 0xC0, 0));
    EXPECT_EQ(shown.pixelColor(60, 60), QColor(Qt::blue));
}

} // namespace
