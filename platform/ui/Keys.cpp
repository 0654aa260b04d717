/*
 * Translates Qt key events into the codes the key handlers take: the key code, the typed character
 * and the modifier bits. RunKeyHandlers feeds them to KeyDown, KeyPress and KeyUp in turn and
 * reports whether a handler cancelled the key.
 */
#include "platform/ui/Keys.h"

#include <QKeyEvent>

// Modifier bits add up: Shift with Ctrl gives 1 | 2 = 3.
int ShiftCodeOf(Qt::KeyboardModifiers modifiers)
{
    int code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= vbShiftMask;
    if (modifiers & Qt::ControlModifier)
        code |= vbCtrlMask;
    if (modifiers & Qt::AltModifier)
        code |= vbAltMask;
    return code;
}

namespace
{

// Keys of the numeric keypad that have codes of their own.
int keypadCode(int key)
{
    // Keypad digits count up from vbKeyNumpad0: keypad 5 gives 96 + 5 = 101.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return vbKeyNumpad0 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk:
        return 106;
    case Qt::Key_Plus:
        return 107;
    case Qt::Key_Minus:
        return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return 110;
    case Qt::Key_Slash:
        return 111;
    default:
        return -1;
    }
}

} // namespace

int KeyCodeOf(const QKeyEvent* event)
{
    const int key = event->key();
    // Only keys flagged as coming from the keypad get keypad codes; a keypad key without a code of
    // its own (-1 here) falls through to the main keyboard codes below.
    if (event->modifiers() & Qt::KeypadModifier) {
        const int code = keypadCode(key);
        if (code >= 0)
            return code;
    }
    // Qt's values for 0-9 and A-Z are their character codes, so these pass through unchanged, with
    // letters as capitals whatever the Shift state.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;
    // F1 gives 112 and F12 gives 112 + 11 = 123.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vbKeyReturn;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return vbKeyEscape;
    case Qt::Key_Space:
        return vbKeySpace;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    // A punctuation key gives the same code shifted or not, because the key counts here and not
    // the character.
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return vbKeyEqual;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return vbKeyMinus;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return 222;
    default:
        return 0;
    }
}

int KeyAsciiOf(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    const QString typed = event->text();
    // The first UTF-16 unit of the typed text, e.g. 97 for a typed 'a'; no text gives 0.
    return typed.isEmpty() ? 0 : typed.at(0).unicode();
}

bool RunKeyHandlers(
    const QKeyEvent* event, const KeyCodeHandler& keyDown, const KeyAsciiHandler& keyPress, const KeyCodeHandler& keyUp)
{
    int keyCode = KeyCodeOf(event);
    if (event->type() == QEvent::KeyRelease) {
        // A release without a code, a repeated release of a held key, or a missing KeyUp leaves
        // the key uncancelled; a KeyUp that sets its code to 0 cancels it.
        if (keyCode == 0 || event->isAutoRepeat() || !keyUp)
            return false;
        keyUp(keyCode, ShiftCodeOf(event->modifiers()));
        return keyCode == 0;
    }
    if (keyCode != 0 && keyDown) {
        keyDown(keyCode, ShiftCodeOf(event->modifiers()));
        // KeyCode is passed by reference, so a KeyDown that sets it to 0 cancels the key and
        // KeyPress does not run.
        if (keyCode == 0)
            return true;
    }
    // KeyPress runs even for a key with no key code, as long as it types a character.
    int keyAscii = KeyAsciiOf(event);
    if (keyAscii != 0 && keyPress) {
        keyPress(keyAscii);
        if (keyAscii == 0)
            return true;
    }
    return false;
}
