#include "platform/ui/VbControl.h"

#include <QKeyEvent>

int MouseButtonCodeOf(Qt::MouseButtons buttons)
{
    int code = 0;
    if (buttons & Qt::LeftButton)
        code |= vbLeftButton;
    if (buttons & Qt::RightButton)
        code |= vbRightButton;
    if (buttons & Qt::MiddleButton)
        code |= vbMiddleButton;
    return code;
}

// Runs a control's key handlers for a key event, each as a handler of the control; true
// when one of them cancelled the key.
bool runKeys(QObject* control, const QKeyEvent* e, const KeyCodeHandler& keyDown, const KeyAsciiHandler& keyPress,
    const KeyCodeHandler& keyUp)
{
    auto down = keyDown
        ? KeyCodeHandler([&](int& code, int shift) { RunHandler(control, "KeyDown", [&] { keyDown(code, shift); }); })
        : KeyCodeHandler();
    auto press = keyPress
        ? KeyAsciiHandler([&](int& ascii) { RunHandler(control, "KeyPress", [&] { keyPress(ascii); }); })
        : KeyAsciiHandler();
    auto up = keyUp
        ? KeyCodeHandler([&](int& code, int shift) { RunHandler(control, "KeyUp", [&] { keyUp(code, shift); }); })
        : KeyCodeHandler();
    return RunKeyHandlers(e, down, press, up);
}
