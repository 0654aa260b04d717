// A label that sizes itself to its caption keeps the edge its alignment anchors.
#include "platform/ui/Controls.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{

// Checks Label's auto-sizing and caption handling through its twip-based Move, Left, Top, Width
// and Height. With AutoSize on, setting a caption refits the width, keeps the edge the alignment
// anchors, and keeps the widget geometry in step with the twips. Word wrap makes the label grow
// down instead of across, and without AutoSize the box stays as set. These captions are set one
// after another. The test expects each one to change the width from the one before, so the list
// mixes short, long and empty captions.
const QString captions[] = {
    QStringLiteral("Beijing time 12:00 星期一 上午"),
    QStringLiteral("x"),
    QStringLiteral("a much longer caption than any before it, to be sure it grows"),
    QString(),
    QStringLiteral("Local time 9:05"),
};

// Each alignment gets a fresh label at left 6900 and width 1620, whose anchored edge must hold
// through every caption.
TEST(Label, AnAutoSizeLabelKeepsItsAnchoredEdge)
{
    struct {
        Label::Alignment alignment;
        const char* name;
    } const cases[] = { { Label::LeftJustify, "left" }, { Label::RightJustify, "right" }, { Label::Center, "centre" } };
    for (const auto& c : cases) {
        QWidget window;
        Label label(&window);
        label.setAlignment(c.alignment);
        label.Move(6900, 120, 1620, 195);
        label.setAutoSize(true);
        const int left = 6900;
        // Right edge 6900 + 1620 = 8520; centre 6900 + 810 = 7710.
        const int right = 6900 + 1620;
        const double centre = 6900 + 1620 / 2.0;
        // -1 can never be a width, so the first caption always passes the change check.
        int previousWidth = -1;
        for (const QString& caption : captions) {
            label.setCaption(caption);
            const std::string what = std::string(c.name) + " \"" + caption.toStdString() + "\"";
            switch (c.alignment) {
            case Label::LeftJustify:
                EXPECT_EQ(label.Left(), left) << what;
                break;
            case Label::RightJustify:
                EXPECT_EQ(label.Left() + label.Width(), right) << what;
                break;
            case Label::Center:
                // Centring allows 15 twips of drift, since an odd leftover width cannot be split
                // evenly.
                EXPECT_NEAR(label.Left() + label.Width() / 2.0, centre, 15) << what;
                break;
            }
            EXPECT_EQ(label.Top(), 120) << what;
            // Every caption must change the width, which proves the label refits and does not keep
            // its first size.
            EXPECT_NE(label.Width(), previousWidth) << what;
            previousWidth = label.Width();
            // The widget stands where the twips say.
            EXPECT_EQ(label.geometry(),
                QRect(TwipsToPixels(label.Left()), TwipsToPixels(label.Top()), TwipsToPixels(label.Width()),
                    TwipsToPixels(label.Height())))
                << what;
        }
    }
}

// The fitted width in pixels may exceed the text's advance by at most 2, and the height is exactly
// one line of the font.
TEST(Label, AnAutoSizeLabelFitsItsText)
{
    QWidget window;
    Label label(&window);
    label.Move(0, 0, 100, 100);
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("Tone"));
    const QFontMetrics metrics(label.font());
    EXPECT_GE(TwipsToPixels(label.Width()), metrics.horizontalAdvance(QStringLiteral("Tone")));
    EXPECT_LE(TwipsToPixels(label.Width()), metrics.horizontalAdvance(QStringLiteral("Tone")) + 2);
    EXPECT_EQ(TwipsToPixels(label.Height()), metrics.height());
}

// After a font change the label refits, growing to the left so that its right edge stays at 3000 +
// 1500 = 4500.
TEST(Label, ABiggerFontRefitsARightAlignedLabelOnItsRightEdge)
{
    QWidget window;
    Label label(&window);
    label.setAlignment(Label::RightJustify);
    label.Move(3000, 0, 1500, 300);
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("Tone"));
    const int width = label.Width();
    label.setFont(QStringLiteral("Arial"), 20.25);
    EXPECT_GT(label.Width(), width);
    EXPECT_EQ(label.Left() + label.Width(), 4500);
}

// With word wrap the width stays at 3000 and the long caption must take at least two lines of
// height.
TEST(Label, AWrappingAutoSizeLabelKeepsItsWidthAndGrowsDown)
{
    QWidget window;
    Label label(&window);
    label.Move(180, 840, 3000, 195);
    label.setWordWrap(true);
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("You must change the setting of Regional and Language Options before using "
                                    "this Chinese program."));
    EXPECT_EQ(label.Left(), 180);
    EXPECT_EQ(label.Width(), 3000);
    // Twice the line height in twips, less 1, so the test passes when the height is exactly two
    // lines.
    EXPECT_GT(label.Height(), 2 * PixelsToTwips(QFontMetrics(label.font()).height()) - 1);
}

// Without AutoSize, setting a caption leaves position and size as Move set them, whatever the
// alignment.
TEST(Label, ALabelWithoutAutoSizeKeepsItsBox)
{
    QWidget window;
    Label label(&window);
    label.setAlignment(Label::RightJustify);
    label.Move(420, 4950, 4095, 195);
    label.setCaption(QStringLiteral("Lesson 81 to 140 are TV plays"));
    EXPECT_EQ(label.Left(), 420);
    EXPECT_EQ(label.Width(), 4095);
    EXPECT_EQ(label.Height(), 195);
}

TEST(Label, ACaptionIsShownAsPlainText)
{
    QWidget window;
    Label label(&window);
    label.setCaption(QStringLiteral("<b>not bold</b>"));
    // Markup in a caption is shown as typed, and Caption returns it unchanged.
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.Caption(), QStringLiteral("<b>not bold</b>"));
}

} // namespace
