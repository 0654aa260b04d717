#include "reading/Notepad.h"

Notepad::Notepad()
    : Form(QStringLiteral("Notepad"))
{
    setupControls();
}

void Notepad::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 1200);

    Text1.setMultiLine(true);
    Text1.setScrollBars(2);
    Text1.Move(120, 120, 11310, 960);
}
