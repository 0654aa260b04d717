// A text box counts a line break as CR LF in Text and in every selection value, both ways.
#include "platform/ui/Controls.h"

#include "support/QtPrinters.h"
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <memory>

namespace
{

// The button gives the focus somewhere else to go; the window is shown and activated so that focus
// and simulated keys reach the box.
class TextBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        box = new TextBox(window.get());
        box->Move(150, 150, 3000, 1500);
        other = new CommandButton(window.get());
        other->Move(150, 1800, 1500, 450);
        window->resize(300, 200);
        window->show();
        window->activateWindow();
        box->setFocus();
    }

    // The window owns the box and the button through Qt parenting; these raw pointers are freed
    // with it.
    std::unique_ptr<QWidget> window;
    TextBox* box = nullptr;
    CommandButton* other = nullptr;
};

struct TextCase {
    const char* given;
    const char* read;
};

// Lone LF, lone CR and CR LF all read back as CR LF; LF followed by CR counts as two breaks, not
// one.
TEST_F(TextBoxTest, EveryKindOfLineBreakReadsBackAsCrLf)
{
    const TextCase cases[] = {
        { "", "" },
        { "abc", "abc" },
        { "a\r\nb", "a\r\nb" },
        { "a\nb", "a\r\nb" },
        { "a\rb", "a\r\nb" },
        { "a\r\n\r\nb", "a\r\n\r\nb" },
        { "a\n\rb", "a\r\n\r\nb" },
        { "line\r\n", "line\r\n" },
        { "\r\n", "\r\n" },
    };
    for (const TextCase& c : cases) {
        box->setText(QString::fromUtf8(c.given));
        EXPECT_EQ(box->Text(), QString::fromUtf8(c.read)) << c.given;
    }
}

TEST_F(TextBoxTest, TextKeepsNoBreakSpacesAndChineseAsTheyAre)
{
    const QString text = QStringLiteral("你好\u00A0world\r\n时间");
    box->setText(text);
    EXPECT_EQ(box->Text(), text);
    // Twelve units: two Chinese characters, the no-break space, five letters, CR LF and two more
    // characters, so nothing was added, dropped or turned into a plain space.
    EXPECT_EQ(box->Text().size(), 12);
}

struct SelectionCase {
    int start;
    int length;
    int readStart;
    int readLength;
    const char* selected;
};

// Ends snap like starts: {0,3} ends between CR and LF, snaps to 2 and reads length 2; {7,3} starts
// at 6 and keeps length 3; {6,1} ends at 7, snaps back to 6 and reads length 0; {8,5} has its end
// clamped to 10, giving length 2.
TEST_F(TextBoxTest, SelectionCountsLineBreaksAsTwoUnits)
{
    // "ab" CR LF "cd" CR LF "ef": ten units.
    const SelectionCase cases[] = {
        { 0, 2, 0, 2, "ab" },
        { 2, 2, 2, 2, "\r\n" },
        { 4, 2, 4, 2, "cd" },
        { 1, 5, 1, 5, "b\r\ncd" },
        { 0, 10, 0, 10, "ab\r\ncd\r\nef" },
        // A position between CR and LF counts as the position before the CR.
        { 3, 0, 2, 0, "" },
        { 3, 3, 2, 3, "\r\nc" },
        { 0, 3, 0, 2, "ab" },
        { 7, 3, 6, 3, "\r\ne" },
        { 6, 1, 6, 0, "" },
        // Out of range: clamped to the text.
        { 8, 5, 8, 2, "ef" },
        { 99, 0, 10, 0, "" },
        { -5, 1, 0, 1, "a" },
        { 0, -3, 0, 0, "" },
    };
    box->setText(QStringLiteral("ab\r\ncd\r\nef"));
    for (const SelectionCase& c : cases) {
        box->setSelStart(c.start);
        box->setSelLength(c.length);
        EXPECT_EQ(box->SelStart(), c.readStart) << c.start << "," << c.length;
        EXPECT_EQ(box->SelLength(), c.readLength) << c.start << "," << c.length;
        EXPECT_EQ(box->SelText(), QString::fromUtf8(c.selected)) << c.start << "," << c.length;
    }
}

TEST_F(TextBoxTest, SettingSelStartClearsTheSelection)
{
    box->setText(QStringLiteral("hello"));
    box->setSelStart(1);
    box->setSelLength(3);
    // A new start drops the earlier length even though the old range would still fit.
    box->setSelStart(2);
    EXPECT_EQ(box->SelStart(), 2);
    EXPECT_EQ(box->SelLength(), 0);
}

TEST_F(TextBoxTest, SelTextReplacesTheSelectionAndPutsTheCaretAfterIt)
{
    struct {
        const char* inserted;
        const char* read;
        int caret;
    } const cases[] = {
        { "X\r\nY", "ab\r\nX\r\nY\r\nef", 8 },
        { "X\rY", "ab\r\nX\r\nY\r\nef", 8 },
        { "X\nY", "ab\r\nX\r\nY\r\nef", 8 },
        { "", "ab\r\n\r\nef", 4 },
    };
    for (const auto& c : cases) {
        box->setText(QStringLiteral("ab\r\ncd\r\nef"));
        box->setSelStart(4);
        box->setSelLength(2);
        // Replacing "cd" at units 4 and 5 with X, a break and Y puts the caret at 4 + 4 = 8
        // whatever form the break had, since it is stored as CR LF; an empty replacement leaves
        // the caret at 4.
        box->setSelText(QString::fromUtf8(c.inserted));
        EXPECT_EQ(box->Text(), QString::fromUtf8(c.read)) << c.inserted;
        EXPECT_EQ(box->SelStart(), c.caret) << c.inserted;
        EXPECT_EQ(box->SelLength(), 0);
    }
}

TEST_F(TextBoxTest, SelectionStaysVisibleWhenTheBoxLosesTheFocus)
{
    // The inactive highlight must match the active one, or the selection fades when the focus
    // leaves.
    const QPalette p = box->palette();
    EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Highlight), p.color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(
        p.color(QPalette::Inactive, QPalette::HighlightedText), p.color(QPalette::Active, QPalette::HighlightedText));

    // Colours set later keep it.
    box->setBackColor(0xC0FFFF);
    box->setForeColor(0xFF);
    const QPalette q = box->palette();
    EXPECT_EQ(q.color(QPalette::Inactive, QPalette::Highlight), q.color(QPalette::Active, QPalette::Highlight));

    // Painted without the focus, the selected text stands on the highlight colour.
    box->setText(QStringLiteral("WWWWWWWWWWWW"));
    box->setSelStart(0);
    box->setSelLength(12);
    other->setFocus();
    ASSERT_FALSE(box->hasFocus());
    QImage image(box->viewport()->size(), QImage::Format_RGB32);
    // Filled black first so that only pixels painted in the highlight colour are counted.
    image.fill(Qt::black);
    box->viewport()->render(&image);
    const QRgb highlight = q.color(QPalette::Active, QPalette::Highlight).rgb();
    int highlighted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            highlighted += image.pixel(x, y) == highlight;
    // More than 20 such pixels shows the selection was drawn while the button held the focus.
    EXPECT_GT(highlighted, 20);
}

struct MouseCase {
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    QPoint at;
    int code;
    int shift;
};

// Each click gives exactly one MouseUp, with the Qt button and modifiers turned into the vb codes
// and the pixel position multiplied by 15.
TEST_F(TextBoxTest, MouseUpOverTheTextComesInTwips)
{
    const MouseCase cases[] = {
        { Qt::LeftButton, Qt::NoModifier, QPoint(10, 4), vbLeftButton, 0 },
        { Qt::RightButton, Qt::ShiftModifier, QPoint(33, 17), vbRightButton, vbShiftMask },
        { Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, QPoint(1, 2), vbLeftButton, vbCtrlMask | vbAltMask },
    };
    box->setText(QStringLiteral("some text\r\nover two lines"));
    for (const MouseCase& c : cases) {
        int calls = 0;
        int button = -1;
        int shift = -1;
        float x = -1;
        float y = -1;
        // The handler is replaced each round, so the locals it captures belong to that round.
        box->MouseUp = [&](int b, int s, float mx, float my) {
            ++calls;
            button = b;
            shift = s;
            x = mx;
            y = my;
        };
        QTest::mouseClick(box->viewport(), c.button, c.modifiers, c.at);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(button, c.code);
        EXPECT_EQ(shift, c.shift);
        EXPECT_FLOAT_EQ(x, float(c.at.x() * 15));
        EXPECT_FLOAT_EQ(y, float(c.at.y() * 15));
    }
}

TEST_F(TextBoxTest, ARightClickOpensNoContextMenu)
{
    box->setText(QStringLiteral("some text"));
    bool menuShown = false;
    // A menu would run its own loop: this closes it again so that the test ends either way.
    QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuShown = true;
            popup->close();
        }
    });
    int ups = 0;
    box->MouseUp = [&](int, int, float, float) { ++ups; };
    // Even with no menu, the right click must still reach MouseUp exactly once.
    QTest::mouseClick(box->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(10, 4));
    QCoreApplication::processEvents();
    EXPECT_FALSE(menuShown);
    EXPECT_EQ(ups, 1);
}

TEST_F(TextBoxTest, OnlyAMultiLineBoxTakesALineBreakFromTheKeyboard)
{
    // Return, keypad Enter and Shift+Return each add one CR LF in a multi-line box and nothing in
    // a single-line one; setText at the top of each round wipes the previous round's text.
    for (const bool multiLine : { false, true }) {
        box->setMultiLine(multiLine);
        box->setText(QStringLiteral("ab"));
        box->setSelStart(2);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_EQ(box->Text(), multiLine ? QStringLiteral("ab\r\n\r\n\r\n") : QStringLiteral("ab")) << multiLine;
    }
}

TEST_F(TextBoxTest, TabMovesTheFocusInsteadOfTyping)
{
    box->setMultiLine(true);
    box->setText(QStringLiteral("ab"));
    // Even a multi-line box does not take a tab character.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->Text(), QStringLiteral("ab"));
}

TEST_F(TextBoxTest, ChangeRunsOnEditsAndOnANewTextOnly)
{
    int changes = 0;
    box->Change = [&] { ++changes; };

    box->setText(QStringLiteral("one"));
    EXPECT_EQ(changes, 1);
    box->setText(QStringLiteral("one"));
    EXPECT_EQ(changes, 1) << "the same text again is no change";
    // Going from "one" to "one\n" is a change, making 2; "one\r\n" is then the same text and adds
    // none.
    box->setText(QStringLiteral("one\n"));
    box->setText(QStringLiteral("one\r\n"));
    EXPECT_EQ(changes, 2) << "LF and CR LF are the same text";

    box->setSelStart(0);
    // Each typed character is one change (4), the backspace one more (5) leaving "xone\r\n", and
    // replacing the selected "xo" with "z" one more (6).
    QTest::keyClicks(box, QStringLiteral("xy"));
    EXPECT_EQ(changes, 4);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(changes, 5);
    box->setSelStart(0);
    box->setSelLength(2);
    box->setSelText(QStringLiteral("z"));
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(box->Text(), QStringLiteral("zne\r\n"));
}

TEST_F(TextBoxTest, AChangeHandlerThatEmptiesTheBoxEnds)
{
    // The settings window's port filter empties the box from its own Change handler.
    int changes = 0;
    // Trace for "1a": "1" is a number, change 1; "1a" is change 2 and the handler empties the box,
    // change 3; inside that call the empty text is no number, but setting it empty again is no
    // change, so the recursion stops.
    box->Change = [&] {
        ++changes;
        bool number = false;
        box->Text().toInt(&number);
        if (!number)
            box->setText(QString());
    };
    QTest::keyClicks(box, QStringLiteral("1a"));
    EXPECT_EQ(box->Text(), QString());
    EXPECT_LE(changes, 4);
}

TEST_F(TextBoxTest, KeyPressSetToZeroCancelsTheKey)
{
    std::vector<int> seen;
    // The key arrives by reference; setting it to 0 drops the character, yet every key is still
    // seen.
    box->KeyPress = [&](int& keyAscii) {
        seen.push_back(keyAscii);
        if (keyAscii == 'x')
            keyAscii = 0;
    };
    QTest::keyClicks(box, QStringLiteral("axb"));
    EXPECT_EQ(box->Text(), QStringLiteral("ab"));
    EXPECT_EQ(seen, (std::vector<int> { 'a', 'x', 'b' }));
}

TEST_F(TextBoxTest, KeyDownSetToZeroCancelsTheKey)
{
    box->KeyDown = [&](int& keyCode, int) {
        // The key code for the q key is the capital letter 'Q'.
        if (keyCode == 'Q')
            keyCode = 0;
    };
    QTest::keyClicks(box, QStringLiteral("aqb"));
    EXPECT_EQ(box->Text(), QStringLiteral("ab"));
}

TEST_F(TextBoxTest, MaxLengthLimitsTypingAndPastingButNotCode)
{
    // Typing "123456" stops after four characters.
    box->setMaxLength(4);
    QTest::keyClicks(box, QStringLiteral("123456"));
    EXPECT_EQ(box->Text(), QStringLiteral("1234"));

    // A selection may be replaced by typing.
    box->setSelStart(1);
    box->setSelLength(2);
    // Typing x replaces the selected "23", giving "1x4"; y brings it to four characters and z is
    // refused.
    QTest::keyClicks(box, QStringLiteral("xyz"));
    EXPECT_EQ(box->Text(), QStringLiteral("1xy4"));

    box->setText(QStringLiteral("12"));
    // setMimeData hands the data to the clipboard, which then owns it.
    auto* mime = new QMimeData;
    mime->setText(QStringLiteral("abcdef"));
    QApplication::clipboard()->setMimeData(mime);
    box->setSelStart(2);
    // Pasting at the end of "12" takes only "ab", the two characters still allowed; setText below
    // is not limited.
    box->paste();
    EXPECT_EQ(box->Text(), QStringLiteral("12ab"));

    box->setText(QStringLiteral("longer than four"));
    EXPECT_EQ(box->Text(), QStringLiteral("longer than four"));
}

TEST_F(TextBoxTest, PastingIntoASingleLineBoxStopsAtTheFirstLineBreak)
{
    // A single-line box keeps only the text before the first break; after setMultiLine(true) the
    // whole pasted text goes in.
    const TextCase cases[] = { { "one\r\ntwo", "one" }, { "one\ntwo", "one" }, { "plain", "plain" } };
    for (const TextCase& c : cases) {
        box->setText(QString());
        auto* mime = new QMimeData;
        mime->setText(QString::fromUtf8(c.given));
        QApplication::clipboard()->setMimeData(mime);
        box->paste();
        EXPECT_EQ(box->Text(), QString::fromUtf8(c.read)) << c.given;
    }
    box->setMultiLine(true);
    box->setText(QString());
    auto* mime = new QMimeData;
    mime->setText(QStringLiteral("one\r\ntwo"));
    QApplication::clipboard()->setMimeData(mime);
    box->paste();
    EXPECT_EQ(box->Text(), QStringLiteral("one\r\ntwo"));
}

} // namespace
