// A message box style maps to the original icons, buttons and default button, and the
// button pressed comes back as the original answer code.
#include "platform/ui/MsgBox.h"
#include "support/MsgBoxRecorder.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

// Two answers are queued for three boxes, and the third box, with none left, is expected to give
// vbOK, the answer of its only button.
TEST(MsgBox, TheResponderSeesTheBoxAndAnswersIt)
{
    MsgBoxRecorder recorder;
    recorder.queueAnswers({ vbNo, vbCancel });
    EXPECT_EQ(MsgBox(QStringLiteral("Do it again?"), vbYesNo + vbQuestion, QStringLiteral("Advice")), vbNo);
    EXPECT_EQ(MsgBox(QStringLiteral("Leave?"), vbOKCancel + vbInformation + vbDefaultButton2), vbCancel);
    EXPECT_EQ(MsgBox(QStringLiteral("Input a port, please!"), vbExclamation, QStringLiteral("Warning")), vbOK);
    ASSERT_EQ(recorder.boxes.size(), 3);
    EXPECT_EQ(recorder.boxes[0].text, QStringLiteral("Do it again?"));
    // The style is recorded as the sum passed in: vbYesNo 4 plus vbQuestion 32 gives 36.
    EXPECT_EQ(recorder.boxes[0].style, 36);
    EXPECT_EQ(recorder.boxes[0].title, QStringLiteral("Advice"));
    // vbOKCancel 1 plus vbInformation 64 plus vbDefaultButton2 256 gives 321.
    EXPECT_EQ(recorder.boxes[1].style, 321);
    // Leaving out the title records a null title, not a default text.
    EXPECT_EQ(recorder.boxes[1].title, QString());
    EXPECT_EQ(recorder.boxes[2].style, 48);
}

// Each case gives the icon, the buttons in their order and the index of the default among them.
// vbDefaultButton2 on a box with one button falls back to index 0, and a style with no icon flag
// gets NoIcon.
TEST(MsgBox, EachStyleHasItsIconButtonsAndDefault)
{
    using B = QMessageBox;
    struct {
        int style;
        QMessageBox::Icon icon;
        QList<QMessageBox::StandardButton> buttons;
        int defaultIndex;
    } const cases[] = {
        { vbOKOnly, B::NoIcon, { B::Ok }, 0 },
        { vbCritical, B::Critical, { B::Ok }, 0 },
        { vbQuestion + vbYesNo, B::Question, { B::Yes, B::No }, 0 },
        { vbExclamation, B::Warning, { B::Ok }, 0 },
        { vbInformation + vbOKCancel, B::Information, { B::Ok, B::Cancel }, 0 },
        { vbInformation + vbOKCancel + vbDefaultButton2, B::Information, { B::Ok, B::Cancel }, 1 },
        { vbYesNo + vbDefaultButton2, B::NoIcon, { B::Yes, B::No }, 1 },
        { vbDefaultButton2, B::NoIcon, { B::Ok }, 0 },
    };
    for (const auto& c : cases) {
        const MsgBoxLayout layout = MsgBoxLayoutOf(c.style);
        EXPECT_EQ(layout.icon, c.icon) << c.style;
        QList<QMessageBox::StandardButton> buttons;
        for (const MsgBoxButton& b : layout.buttons)
            buttons << b.button;
        EXPECT_EQ(buttons, c.buttons) << c.style;
        EXPECT_EQ(layout.defaultIndex, c.defaultIndex) << c.style;
    }
}

// Esc, pressed as -1, is expected to give Cancel or No where the style has one and OK otherwise.
// The default-button flag does not change which answer an index maps to.
TEST(MsgBox, TheButtonPressedGivesTheOriginalAnswer)
{
    struct {
        int style;
        int pressed; // index of the button, -1 closed with Esc
        int answer;
    } const cases[] = {
        { vbOKOnly, 0, vbOK },
        { vbOKOnly, -1, vbOK },
        { vbOKCancel, 0, vbOK },
        { vbOKCancel, 1, vbCancel },
        { vbOKCancel, -1, vbCancel },
        { vbYesNo + vbQuestion, 0, vbYes },
        { vbYesNo + vbQuestion, 1, vbNo },
        { vbYesNo, -1, vbNo },
        { vbOKCancel + vbDefaultButton2, 1, vbCancel },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MsgBoxAnswerOf(c.style, c.pressed), c.answer) << c.style << " pressed " << c.pressed;
}

} // namespace
