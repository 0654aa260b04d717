// A window counts the frame it will get before it is first shown, and its client area
// stands inside that frame so that the frame is at the window's position.
#include "platform/ui/FrameGeometry.h"
#include "platform/ui/Form.h"
#include "platform/ui/Windows.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QWindow>
#include <gtest/gtest.h>

namespace
{

// Checks how a window's frame margins are chosen and how its client area is placed, in position
// units that the expected values divide by 15 to get pixels. Counted picks which margins a window
// counts. ClientRect puts the client rectangle inside those margins so that the outer frame starts
// at the given position. FrameWidth and FrameHeight turn margins back into position units. The
// fixture test checks that LearnFrameMargins gets its answer from a native window that is never
// shown.
const QMargins Openbox(1, 20, 1, 5);
const QMargins Offscreen(2, 2, 2, 2);
const QMargins Guessed(4, 30, 4, 4);

// The rule the cases pin down: a borderless window counts no frame. Otherwise its own margins win
// whenever they are present, even empty ones ("shown without a frame"). Next come non-empty
// platform margins, then learned ones, else none.
TEST(FrameGeometry, AWindowCountsItsOwnFrameElseThePlatformsElseTheLearnedOne)
{
    struct {
        const char* how;
        bool framed;
        std::optional<QMargins> own;
        QMargins platform;
        std::optional<QMargins> learned;
        QMargins counted;
    } const cases[] = {
        { "borderless", false, Openbox, Offscreen, Guessed, QMargins() },
        { "shown once", true, Openbox, QMargins(), Guessed, Openbox },
        { "shown without a frame", true, QMargins(), QMargins(), Guessed, QMargins() },
        { "known before the show", true, std::nullopt, Offscreen, Guessed, Offscreen },
        { "not shown yet", true, std::nullopt, QMargins(), Openbox, Openbox },
        { "nothing learned", true, std::nullopt, QMargins(), std::nullopt, QMargins() },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrameGeometry::Counted(c.framed, c.own, c.platform, c.learned), c.counted) << c.how;
}

// Worked case: 3825/15 = 255 and 1710/15 = 114 place the frame, and 11550/15 = 770 by 1200/15 = 80
// is the client size. Openbox's left 1 and top 20 then put the client at (256, 134).
TEST(FrameGeometry, TheClientAreaStandsInsideTheFrameAtTheWindowsPosition)
{
    struct {
        double left, top, width, height;
        QMargins frame;
        QRect client;
    } const cases[] = {
        { 3825, 1710, 11550, 1200, Openbox, QRect(256, 134, 770, 80) },
        { 3825, 1710, 11550, 1200, QMargins(), QRect(255, 114, 770, 80) },
        { -300, 0, 600, 450, Openbox, QRect(-19, 20, 40, 30) },
        // Positions between pixels stand on the nearest one, as Left and Top read back.
        { 1234.5, 7.5, 10000, 4507.5, Openbox, QRect(83, 21, 667, 301) },
    };
    // Other worked cases: -300/15 = -20, plus 1, gives -19. In the last case 7.5/15 = 0.5 rounds
    // to 1, plus 20, giving 21, and 10000/15 ≈ 666.7 rounds to 667.
    for (const auto& c : cases) {
        EXPECT_EQ(FrameGeometry::ClientRect(c.left, c.top, c.width, c.height, c.frame), c.client) << c.left;
        // Growing the client rectangle by its frame must give back the rounded position, with the
        // client size plus the margins, whatever the margins are.
        EXPECT_EQ(FrameGeometry::ClientRect(c.left, c.top, c.width, c.height, c.frame) + c.frame,
            QRect(qRound(c.left / 15), qRound(c.top / 15), c.client.width() + c.frame.left() + c.frame.right(),
                c.client.height() + c.frame.top() + c.frame.bottom()))
            << c.left;
    }
    // Margins come back in position units at 15 per pixel: Openbox gives (1 + 1) × 15 = 30 wide
    // and (20 + 5) × 15 = 375 high.
    EXPECT_EQ(FrameGeometry::FrameWidth(Openbox), 30);
    EXPECT_EQ(FrameGeometry::FrameHeight(Openbox), 375);
}

TEST(FrameGeometry, WindowsStackedByTheirCountedHeightsStandOnePixelApart)
{
    // A window of 80 client pixels and the one placed below it by its outer height.
    const double clientHeight = 1200;
    const double top = 1710;
    // Outer height 1200 + 375 = 1575, so the lower window's frame starts at 1710 + 1575 + 15 =
    // 3300, which is pixel 220.
    const double outer = clientHeight + FrameGeometry::FrameHeight(Openbox);
    // The upper frame runs from pixel 114 for 80 + 25 = 105 rows, so its bottom row is 218.
    const QRect upper = FrameGeometry::ClientRect(3825, top, 11550, clientHeight, Openbox) + Openbox;
    const QRect lower = FrameGeometry::ClientRect(3825, top + outer + 15, 11550, 2280, Openbox) + Openbox;
    // 218 + 2 = 220: exactly one empty pixel row, 219, lies between the two frames.
    EXPECT_EQ(lower.top(), upper.bottom() + 2);
    EXPECT_EQ(lower.left(), upper.left());
}

class LearnedFrameTest : public ProgramFixture
{
};

// LearnFrameMargins must match the margins of a real titled window, yet leave no extra top-level
// window and show nothing.
TEST_F(LearnedFrameTest, APlatformThatKnowsItsFrameIsAskedWithoutShowingAWindow)
{
    const int windows = QApplication::topLevelWidgets().size();
    const QMargins learned = Form::LearnFrameMargins();
    QWidget framed(nullptr, Qt::Window | Qt::WindowTitleHint);
    // winId makes the native window, and with it its platform frame margins, without showing the
    // widget.
    framed.winId();
    EXPECT_EQ(learned, framed.windowHandle()->frameMargins());
    // Only the widget made here adds to the count, so LearnFrameMargins has left no window of its
    // own behind.
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows + 1);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

} // namespace
