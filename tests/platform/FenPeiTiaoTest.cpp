// The fill bar keeps a 13-twip stub, draws a nearly full bar full and ignores changes within a hundredth of its width.
#include "platform/ui/FenPeiTiao.h"
#include "platform/ui/FillBar.h"

#include <QTest>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace
{

class FenPeiTiaoTest : public ::testing::Test
{
protected:
    // A bar of width w placed on a host, as a window places its FenPeiTiao1.
    FenPeiTiao& place(int w, int h = 450)
    {
        bar.Move(600, 300, w, h);
        return bar;
    }

    QWidget host;
    FenPeiTiao bar { &host };
};

TEST_F(FenPeiTiaoTest, StartsAsAWhiteBarWithTheStub)
{
    EXPECT_EQ(bar.Width(), 3165);
    EXPECT_EQ(bar.Height(), 450);
    EXPECT_EQ(bar.Shape1.Left(), 0);
    EXPECT_EQ(bar.Shape1.Top(), 0);
    EXPECT_EQ(bar.Shape1.Width(), 13);
    EXPECT_EQ(bar.Shape1.Height(), 450);
    EXPECT_EQ(bar.Value, 13);
    EXPECT_EQ(bar.BackColor(), 0xFFFFFFu);
}

TEST_F(FenPeiTiaoTest, EmptyOrNegativeWidthsGiveTheStubAndCutTheCallersValue)
{
    struct Case {
        float a;
        float cut;
    };
    for (const Case c : { Case { 0.0f, 0.0f }, Case { -3.2f, -4.0f }, Case { 0.9f, 0.0f }, Case { -0.5f, -1.0f } }) {
        SCOPED_TRACE(c.a);
        place(2850).Common01(600.0);
        float a = c.a;
        bar.Common01(a);
        EXPECT_EQ(a, c.cut);
        EXPECT_EQ(bar.Shape1.Width(), 13);
        EXPECT_EQ(bar.Value, 13);
    }
}

TEST_F(FenPeiTiaoTest, ChangesWithinAHundredthOfTheWidthAreNotDrawn)
{
    struct Case {
        int width; // W
        float from; // fill before (set from the stub)
        float to;
        int fill; // fill afterwards
    };
    const Case cases[] = {
        { 2850, 400, 420, 400 }, // t = 28, d = 20
        { 2850, 400, 428, 400 }, // d = t
        { 2850, 400, 429, 429 }, // d = t + 1
        { 2850, 400, 372, 400 }, // shrinking works the same way
        { 2850, 400, 371, 371 },
        { 2850, 400, 2837, 2837 }, // W - 13 itself is not yet full
        { 2850, 400, 2838, 2850 }, // beyond W - 13: the whole bar
        { 2850, 2845, 2840, 2850 }, // the full bar needs no dead band
        { 2850, 400, 400.9f, 400 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << ": " << c.from << " -> " << c.to);
        place(c.width);
        bar.Common01(c.from);
        bar.Common01(c.to);
        EXPECT_EQ(bar.Shape1.Width(), c.fill);
        EXPECT_EQ(bar.Shape1.Left(), 0);
        EXPECT_EQ(bar.Shape1.Top(), 0);
        EXPECT_EQ(bar.Shape1.Height(), bar.Height());
        EXPECT_EQ(bar.Value, c.fill);
    }
}

TEST_F(FenPeiTiaoTest, ASmallFillOnTheStubDependsOnTheBarsWidth)
{
    // From the stub (13) a fill of 5 is 8 away: inside the dead band from 800 twips on.
    for (const auto& [width, fill] : { std::pair { 800, 13 }, std::pair { 1500, 13 }, std::pair { 795, 5 } }) {
        SCOPED_TRACE(width);
        place(width);
        float a = 5;
        bar.Common01(a);
        EXPECT_EQ(bar.Shape1.Width(), fill);
        EXPECT_EQ(bar.Value, fill);
    }
}

TEST_F(FenPeiTiaoTest, OnlyAVariableIsCutToItsWholePart)
{
    place(2850);
    float a = 2.7f;
    bar.Common01(a);
    EXPECT_EQ(a, 2.0f);
    const float constant = 1500.6f;
    bar.Common01(constant); // a constant or a computed value is passed by value
    EXPECT_EQ(constant, 1500.6f);
    EXPECT_EQ(bar.Shape1.Width(), 1500);
    bar.Common01(2850 * 0.5);
    EXPECT_EQ(bar.Shape1.Width(), 1425);
}

TEST_F(FenPeiTiaoTest, ValuesFarOutsideTheBarGiveTheStubOrTheFullBar)
{
    place(2850);
    const float inf = std::numeric_limits<float>::infinity();
    for (const auto& [a, fill] : { std::pair { 1e9f, 2850 }, std::pair { inf, 2850 }, std::pair { -1e9f, 13 },
             std::pair { -inf, 13 }, std::pair { std::nanf(""), 13 } }) {
        SCOPED_TRACE(a);
        float v = a;
        bar.Common01(v);
        EXPECT_EQ(bar.Shape1.Width(), fill);
        EXPECT_EQ(bar.Value, fill);
    }
}

TEST_F(FenPeiTiaoTest, ValueIsRewrittenByEveryCall)
{
    place(2850);
    bar.Common01(400.0);
    bar.Value = 999;
    bar.Common01(410.0); // inside the dead band
    EXPECT_EQ(bar.Value, 400);
}

TEST_F(FenPeiTiaoTest, ANewSizeResetsTheFillToTheStub)
{
    place(2850);
    bar.Common01(1200.0);
    bar.Move(0, 0); // moved, same size: the fill stays
    EXPECT_EQ(bar.Shape1.Width(), 1200);
    bar.setWidth(3000);
    EXPECT_EQ(bar.Shape1.Width(), 13);
    EXPECT_EQ(bar.Value, 13);
    bar.Common01(1200.0);
    bar.setHeight(300);
    EXPECT_EQ(bar.Shape1.Width(), 13);
    EXPECT_EQ(bar.Shape1.Height(), 300);
    EXPECT_EQ(bar.Value, 13);
}

TEST_F(FenPeiTiaoTest, APressRaisesMouseDownOnceAndLeavesTheFill)
{
    place(2850);
    bar.Common01(1200.0);
    host.resize(400, 100);
    host.show();
    QList<float> presses;
    bar.MouseDown = [&](float& X) { presses.append(X); };
    // X counts from the inside of the one-pixel border, where the fill starts.
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(21, 5));
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(21, 5));
    QTest::mousePress(&bar, Qt::RightButton, Qt::ShiftModifier, QPoint(151, 10)); // on the empty part
    QTest::mouseRelease(&bar, Qt::RightButton, Qt::ShiftModifier, QPoint(151, 10));
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(1, 5)); // the fill's own left edge
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(1, 5));
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(0, 5)); // on the border: no press on the bar
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(0, 5));
    EXPECT_EQ(presses, (QList<float> { 300.0f, 2250.0f, 0.0f }));
    EXPECT_EQ(bar.Shape1.Width(), 1200);
}

TEST_F(FenPeiTiaoTest, TheFillIsDrawnRedFromTheLeftEdge)
{
    place(1500, 300); // 100 x 20 pixels
    bar.Common01(750.0);
    host.resize(300, 100);
    host.show();
    const QImage image = bar.grab().toImage();
    EXPECT_EQ(image.pixelColor(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(45, 10), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(60, 10), QColor(255, 255, 255));
}

TEST_F(FenPeiTiaoTest, TheLoaderDrivesItThroughTheFillBarInterface)
{
    place(2850);
    FillBar& fill = bar;
    EXPECT_EQ(fill.BarWidth(), 2850);
    fill.setBarVisible(false);
    EXPECT_FALSE(bar.Visible());
    fill.setBarVisible(true);
    EXPECT_TRUE(bar.Visible());
    float a = float(fill.BarWidth() * 5 / 31);
    fill.Common01(a);
    EXPECT_EQ(a, 459.0f);
    EXPECT_EQ(bar.Value, 459);
}

} // namespace
