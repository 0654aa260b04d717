#pragma once

#include <QtCore/qnamespace.h>
#include <functional>

class QKeyEvent;

// Key codes as the key handlers receive them (letters and digits are their capital
// character codes).
enum KeyCodeConstant : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyNumpad0 = 96,
    vbKeyEqual = 187, // '=' and '+' on the main keyboard
    vbKeyMinus = 189, // '-' and '_' on the main keyboard
};

// Shift state as the handlers receive it.
enum ShiftCode : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

int ShiftCodeOf(Qt::KeyboardModifiers modifiers);

// The key code of a key: letters 65-90, digits 48-57 (the keypad's digits are 96-105 and
// its operators have codes of their own, so the main keyboard's '-' and '=' stay 189 and
// 187); 0 for a key that has none, which raises no KeyDown or KeyUp.
int KeyCodeOf(const QKeyEvent* event);

// The character code a key press gives KeyPress: its typed character, 13 for Enter, 27 for
// Esc, 8 for Backspace; 0 for a key that types nothing.
int KeyAsciiOf(const QKeyEvent* event);

using KeyCodeHandler = std::function<void(int& KeyCode, int Shift)>;
using KeyAsciiHandler = std::function<void(int& KeyAscii)>;

// The one translation of a key event into the key handlers of a window or a control. A
// press runs KeyDown, then KeyPress; a release runs KeyUp, except the releases a held key
// repeats, so holding a key gives one KeyUp. True when a handler cancelled the key by
// setting its code to 0: the key then goes no further.
bool RunKeyHandlers(const QKeyEvent* event, const KeyCodeHandler& keyDown, const KeyAsciiHandler& keyPress,
    const KeyCodeHandler& keyUp);
