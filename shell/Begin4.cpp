#include "shell/Begin4.h"

#include "platform/Windows.h"
#include "shell/Begin.h"

Begin4::Begin4()
    : Form(QStringLiteral("Begin4"))
{
    setBorderStyle(0);
    setBackColor(0xFFFFFF);
    setClientSize(4920, 4980);
}

void Begin4::Form_MouseMove(int Button, int Shift, float X, float Y)
{
    if (Begin* menu = Windows::Loaded<Begin>())
        menu->Form_MouseMove(Button, Shift, X, Y);
}
