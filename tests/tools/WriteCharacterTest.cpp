// The drawing pad draws a dot where the left button goes down and wherever the mouse moves while it is held;
// any other button clears the pad.
#include "ToolFixture.h"

#include "support/QtPrinters.h"

#include "core/Module1.h"
#include "tools/Samples.h"
#include "tools/WriteCharacter.h"

#include <QTest>

class WriteCharacterTest : public ToolFixture
{
protected:
    void SetUp() override
    {
        ToolFixture::SetUp();
        // Every test starts with the pad opened from the tools menu's Command6.
        tools().Command6.click();
    }

    static WriteCharacter& pad() { return *Windows::Loaded<WriteCharacter>(); }

    static bool drawnAt(QPoint pixel)
    {
        // A pixel counts as drawn only when it lies on the layer and is fully opaque; valid()
        // keeps points off the layer from being read.
        return pad().DrawingLayer().valid(pixel) && pad().DrawingLayer().pixelColor(pixel).alpha() == 255;
    }

    static int drawnPixels()
    {
        const QImage& layer = pad().DrawingLayer();
        // Counts every pixel with any alpha at all, so a cleared layer reads 0.
        int count = 0;
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x)
                count += layer.pixelColor(x, y).alpha() != 0;
        return count;
    }
};

TEST_F(WriteCharacterTest, ShowsHowToWrite)
{
    WriteCharacter& p = pad();
    EXPECT_EQ(p.Label1.Caption(), QStringLiteral("Write  -  left click and drag the cursor"));
    EXPECT_EQ(p.Label2.Caption(), QStringLiteral("Clear  -  right click"));
    EXPECT_EQ(p.Label3.Caption(),
        QStringLiteral(
            "You can learn to write Chinese words (characters) here. There are hundreds of samples on the right."));
    EXPECT_EQ(p.Command1.Caption(), QStringLiteral("Close"));
    EXPECT_FALSE(p.PenDown);
}

TEST_F(WriteCharacterTest, TheLeftButtonWritesWhileItIsHeld)
{
    WriteCharacter& p = pad();
    p.show();
    QTest::mousePress(&p, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(p.PenDown);
    EXPECT_TRUE(drawnAt(QPoint(100, 100)));
    // The event names no changed button and holds LeftButton, as a real drag would report it.
    QMouseEvent move(QEvent::MouseMove, QPointF(140, 120), p.mapToGlobal(QPointF(140, 120)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&p, &move);
    EXPECT_TRUE(drawnAt(QPoint(140, 120)));
    QTest::mouseRelease(&p, Qt::LeftButton, {}, QPoint(140, 120));
    EXPECT_FALSE(p.PenDown);

    // Moving with the pen up draws nothing.
    QMouseEvent idle(QEvent::MouseMove, QPointF(200, 200), p.mapToGlobal(QPointF(200, 200)), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    // The same kind of move with no button held draws nothing, because PenDown went false on
    // release.
    QCoreApplication::sendEvent(&p, &idle);
    EXPECT_FALSE(drawnAt(QPoint(200, 200)));
}

TEST_F(WriteCharacterTest, AClickWithoutMovingLeavesOneDot)
{
    WriteCharacter& p = pad();
    p.show();
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(drawnAt(QPoint(100, 100)));
    // A point one DrawWidth to the right stays clear, so a click without moving leaves a single
    // dot and no stroke.
    EXPECT_FALSE(drawnAt(QPoint(100 + p.DrawWidth(), 100)));
    EXPECT_GT(drawnPixels(), 0);
}

TEST_F(WriteCharacterTest, AnyOtherButtonClears)
{
    WriteCharacter& p = pad();
    p.show();
    // Each pass draws first, then presses another button. The press alone clears the whole layer
    // and keeps the pen up.
    for (const Qt::MouseButton button : { Qt::RightButton, Qt::MiddleButton }) {
        QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(100, 100));
        ASSERT_GT(drawnPixels(), 0);
        QTest::mousePress(&p, button, {}, QPoint(50, 50));
        EXPECT_EQ(drawnPixels(), 0);
        EXPECT_FALSE(p.PenDown);
        // Releasing before the next pass means the next left click starts with no button held.
        QTest::mouseRelease(&p, button, {}, QPoint(50, 50));
    }
}

TEST_F(WriteCharacterTest, ClosingEndsTheTool)
{
    pad().Command1.click();
    EXPECT_EQ(Windows::Loaded<WriteCharacter>(), nullptr);
    // Closing the pad also unloads the stroke samples and returns to the tools menu.
    EXPECT_EQ(Windows::Loaded<Samples>(), nullptr);
    EXPECT_EQ(CurrentTask, ActivityToolClosed);
    EXPECT_TRUE(tools().Visible());
}
