#include "shell/frmAbout.h"

#include "platform/Windows.h"
#include "shell/Begin.h"

frmAbout::frmAbout()
    : Form(QStringLiteral("frmAbout"))
{
    setBorderStyle(0);
    setBackColor(0xFFFFFF);
    setClientSize(4920, 5265);
}

void frmAbout::Form_MouseMove(int Button, int Shift, float X, float Y)
{
    if (Begin* menu = Windows::Loaded<Begin>())
        menu->Form_MouseMove(Button, Shift, X, Y);
}
