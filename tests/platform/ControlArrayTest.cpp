// A control array holds the indices it was given, hands its handlers the element's Index,
// refuses an index it does not hold, and makes elements at run time from its lowest one.
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Windows.h"
#include "support/ProgramFixture.h"
#include "support/QtPrinters.h"

#include <QTest>
#include <gtest/gtest.h>

namespace
{

// A window with two control arrays: labels at indices 0, 2 and 3, and buttons given by a lowest
// and a highest index.
class Panel : public Form
{
public:
    Panel()
        : Form(QStringLiteral("Panel"))
    {
        setupControls();
    }

    ControlArray<Label> Label2 { this, "Label2", { 0, 2, 3 } };
    // The two integers are the lowest and highest index, so every index from 1 through 5 exists.
    ControlArray<CommandButton> Command1 { this, "Command1", 1, 5 };

    QStringList log;

private:
    void setupControls()
    {
        setClientSize(6000, 4000);
        // Only element 0 is styled and placed; as the lowest index it is the one Load later
        // copies.
        Label2(0).setFont(QStringLiteral("Times New Roman"), 21.75);
        Label2(0).setForeColor(0xC00000);
        Label2(0).Move(0, 45, 1620, 495);
        // Each handler gets the element's Index first, followed by the event's own arguments.
        Label2.on(&Label::Click, [this](int Index) { log << QStringLiteral("Label2_Click %1").arg(Index); });
        // MouseMove passes Index, Button, Shift, X and Y; Shift and Y are not logged.
        Label2.on(&Label::MouseMove, [this](int Index, int Button, int, float X, float) {
            log << QStringLiteral("Label2_MouseMove %1 %2 %3").arg(Index).arg(Button).arg(X);
        });
        // The loop relies on every index from 1 to 5 existing; any other index would throw.
        for (int i = 1; i <= 5; ++i)
            Command1(i).Move(300 * i, 3000, 285, 285);
        Command1.on(
            &CommandButton::Click, [this](int Index) { log << QStringLiteral("Command1_Click %1").arg(Index); });
    }
};

class ControlArrayTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        panel = &Windows::Load<Panel>();
        panel->Show();
    }
    Panel* panel = nullptr;
};

TEST_F(ControlArrayTest, HoldsTheIndicesItWasGiven)
{
    EXPECT_EQ(panel->Label2.Indices(), QList<int>({ 0, 2, 3 }));
    EXPECT_EQ(panel->Label2.Count(), 3);
    EXPECT_EQ(panel->Label2.LBound(), 0);
    // UBound is the highest index, 3, while Count is also 3 because index 1 is absent.
    EXPECT_EQ(panel->Label2.UBound(), 3);
    EXPECT_EQ(panel->Command1.Indices(), QList<int>({ 1, 2, 3, 4, 5 }));
    EXPECT_FALSE(panel->Label2.Exists(1));
    // An index the array does not hold throws std::out_of_range instead of making the element.
    EXPECT_THROW(panel->Label2(1), std::out_of_range);
    EXPECT_THROW(panel->Command1(0), std::out_of_range);
    // All elements share the array's name, differ by Index and are children of the window.
    EXPECT_EQ(panel->Label2(2).Name(), QStringLiteral("Label2"));
    EXPECT_EQ(panel->Label2(2).Index(), 2);
    EXPECT_EQ(panel->Label2(2).parentWidget(), panel);
    int visited = 0;
    // Iteration visits the elements in ascending index order, 1 to 5.
    for (CommandButton& button : panel->Command1) {
        EXPECT_EQ(button.Index(), ++visited);
    }
    EXPECT_EQ(visited, 5);
}

TEST_F(ControlArrayTest, HandlersGetTheIndexOfTheElement)
{
    QTest::mouseClick(&panel->Command1(4), Qt::LeftButton);
    QTest::mouseClick(&panel->Label2(3), Qt::LeftButton);
    // The left button is reported among the held buttons at local x 10 pixels, which the handler
    // logs as Button 1 and X 150 twips.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 2), panel->Label2(2).mapToGlobal(QPointF(10, 2)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel->Label2(2), &move);
    EXPECT_EQ(panel->log, QStringList({ "Command1_Click 4", "Label2_Click 3", "Label2_MouseMove 2 1 150" }));
}

TEST_F(ControlArrayTest, LoadMakesAHiddenCopyOfTheLowestElementWithItsHandlers)
{
    // Load(7) copies element 0's place, size, colour and font, wires the array's handlers to the
    // copy and leaves it hidden; loading an index already held throws.
    Label& made = panel->Label2.Load(7);
    EXPECT_FALSE(made.Visible());
    EXPECT_EQ(made.Left(), 0);
    EXPECT_EQ(made.Top(), 45);
    EXPECT_EQ(made.Width(), 1620);
    EXPECT_EQ(made.Height(), 495);
    EXPECT_EQ(made.ForeColor(), 0xC00000u);
    EXPECT_EQ(made.font().family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(made.Index(), 7);
    EXPECT_EQ(panel->Label2.UBound(), 7);
    EXPECT_THROW(panel->Label2.Load(7), std::out_of_range);

    // The copy must be shown before a click can reach it; its handler then reports Index 7.
    made.setVisible(true);
    QTest::mouseClick(&made, Qt::LeftButton);
    EXPECT_EQ(panel->log, QStringList({ "Label2_Click 7" }));

    // Unloading removes the index; unloading it again throws as for any index not held.
    panel->Label2.Unload(7);
    EXPECT_FALSE(panel->Label2.Exists(7));
    EXPECT_THROW(panel->Label2.Unload(7), std::out_of_range);
}

} // namespace
