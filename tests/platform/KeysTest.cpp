// Windows and controls translate keys through one table: the codes the drills test, the
// keypad apart, Esc and Enter alike everywhere, and one key-up for a held key.
#include "platform/ui/Keys.h"
#include "platform/ui/Form.h"
#include "platform/ui/Windows.h"
#include "support/ProgramFixture.h"
#include "support/QtPrinters.h"

#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Checks the single key table that both windows and controls use. KeyCodeOf maps a Qt key and its
// modifiers to numeric key codes, with keypad keys on codes of their own. KeyLog records what its
// form-level handlers and its Text1 box handlers receive. Key events are sent straight to each
// widget to check that both get the same down, press and up values. The last test sends autorepeat
// events and expects many downs but only one up.
TEST(KeyTranslation, TheDrillKeysHaveTheirCodesAndTheKeypadItsOwn)
{
    struct {
        Qt::Key key;
        // Shift does not change the code: Shift+Z stays 90, and Shift+"=" (Plus) gives the 187 of
        // the unshifted key.
        Qt::KeyboardModifiers modifiers;
        int code;
    } const cases[] = {
        { Qt::Key_A, Qt::NoModifier, 65 },
        { Qt::Key_Z, Qt::ShiftModifier, 90 },
        { Qt::Key_Backspace, Qt::NoModifier, 8 },
        { Qt::Key_Space, Qt::NoModifier, 32 },
        { Qt::Key_Return, Qt::NoModifier, 13 },
        { Qt::Key_Enter, Qt::KeypadModifier, 13 },
        { Qt::Key_Escape, Qt::NoModifier, 27 },
        { Qt::Key_0, Qt::NoModifier, 48 },
        { Qt::Key_1, Qt::NoModifier, 49 },
        { Qt::Key_9, Qt::NoModifier, 57 },
        { Qt::Key_1, Qt::KeypadModifier, 97 },
        { Qt::Key_9, Qt::KeypadModifier, 105 },
        { Qt::Key_Equal, Qt::NoModifier, 187 },
        { Qt::Key_Plus, Qt::ShiftModifier, 187 },
        { Qt::Key_Minus, Qt::NoModifier, 189 },
        { Qt::Key_Underscore, Qt::ShiftModifier, 189 },
        { Qt::Key_Plus, Qt::KeypadModifier, 107 },
        { Qt::Key_Minus, Qt::KeypadModifier, 109 },
        { Qt::Key_unknown, Qt::NoModifier, 0 },
    };
    for (const auto& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(KeyCodeOf(&e), c.code) << c.key << " " << c.modifiers;
    }
}

// A window with a text box, logging what each of them is told.
class KeyLog : public Form
{
public:
    KeyLog()
        : Form(QStringLiteral("KeyLog"))
    {
        Text1.Move(0, 0, 3000, 315);
        // Each text-box event logs with a "box" prefix, so its entries can be told apart from the
        // form's in the shared log.
        Text1.KeyDown = [this](int& code, int) { log << QStringLiteral("box down %1").arg(code); };
        Text1.KeyPress = [this](int& ascii) { log << QStringLiteral("box press %1").arg(ascii); };
        Text1.KeyUp = [this](int& code, int) { log << QStringLiteral("box up %1").arg(code); };
    }
    TextBox Text1 { this, "Text1" };

    // Form handlers log with a "form" prefix into the same list.
    void Form_KeyDown(int& KeyCode, int) override { log << QStringLiteral("form down %1").arg(KeyCode); }
    void Form_KeyPress(int& KeyAscii) override { log << QStringLiteral("form press %1").arg(KeyAscii); }
    void Form_KeyUp(int& KeyCode, int) override { log << QStringLiteral("form up %1").arg(KeyCode); }

    QStringList log;
};

// Loads and shows a fresh KeyLog for each test.
class KeysTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        form = &Windows::Load<KeyLog>();
        form->Show();
    }
    KeyLog* form = nullptr;
};

TEST_F(KeysTest, AWindowAndItsControlsSeeTheSameCodes)
{
    struct {
        Qt::Key key;
        const char* text;
        int code;
        int ascii;
    } const cases[] = {
        { Qt::Key_Escape, "\x1b", 27, 27 },
        { Qt::Key_Escape, "", 27, 27 },
        { Qt::Key_Backspace, "\b", 8, 8 },
        { Qt::Key_A, "a", 65, 97 },
        { Qt::Key_Equal, "=", 187, 61 },
    };
    for (const auto& c : cases) {
        // Every case is sent to the form and to the text box in turn, and each must log its own
        // down, press and up.
        for (QWidget* target : { static_cast<QWidget*>(form), static_cast<QWidget*>(&form->Text1) }) {
            form->log.clear();
            const QString text = QString::fromLatin1(c.text);
            QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, text);
            QKeyEvent release(QEvent::KeyRelease, c.key, Qt::NoModifier, text);
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
            const QString who = target == form ? QStringLiteral("form") : QStringLiteral("box");
            // contains is used, not an exact log, so other entries in the log do not fail the
            // check.
            EXPECT_TRUE(form->log.contains(who + QStringLiteral(" down %1").arg(c.code)))
                << form->log.join(", ").toStdString();
            EXPECT_TRUE(form->log.contains(who + QStringLiteral(" press %1").arg(c.ascii)))
                << form->log.join(", ").toStdString();
            EXPECT_TRUE(form->log.contains(who + QStringLiteral(" up %1").arg(c.code)))
                << form->log.join(", ").toStdString();
        }
    }
}

TEST_F(KeysTest, AHeldKeyRepeatsItsPressButGivesOneKeyUp)
{
    // X11 repeats a held key as release/press pairs marked as repeats, then one real release.
    for (QWidget* target : { static_cast<QWidget*>(form), static_cast<QWidget*>(&form->Text1) }) {
        form->log.clear();
        QKeyEvent first(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
        QApplication::sendEvent(target, &first);
        // Three repeat pairs, each a release and a press flagged as autorepeat, between the real
        // first press and the real last release.
        for (int i = 0; i < 3; ++i) {
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"), true);
            QKeyEvent down(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"), true);
            QApplication::sendEvent(target, &up);
            QApplication::sendEvent(target, &down);
        }
        QKeyEvent last(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
        QApplication::sendEvent(target, &last);
        const QString who = target == form ? QStringLiteral("form") : QStringLiteral("box");
        // Repeat releases must not reach KeyUp: only the final real release counts, giving one "up
        // 66".
        EXPECT_EQ(form->log.count(who + QStringLiteral(" up 66")), 1) << form->log.join(", ").toStdString();
        // The first press and the three repeat presses each count as a KeyDown: 1 + 3 = 4.
        EXPECT_EQ(form->log.count(who + QStringLiteral(" down 66")), 4) << form->log.join(", ").toStdString();
    }
}

} // namespace
