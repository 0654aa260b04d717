#include "shell/Setting.h"

#include "platform/Windows.h"
#include "shell/Begin.h"

Setting::Setting()
    : Form(QStringLiteral("Setting"))
{
    setBorderStyle(0);
    setBackColor(0xFFFFFF);
    setClientSize(4920, 5655);
}

void Setting::Form_MouseMove(int Button, int Shift, float X, float Y)
{
    if (Begin* menu = Windows::Loaded<Begin>())
        menu->Form_MouseMove(Button, Shift, X, Y);
}
