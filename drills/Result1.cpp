#include "drills/Result1.h"

Result1::Result1()
    : Form(QStringLiteral("Result1"))
{
    setupControls();
}

void Result1::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 1830);
}
