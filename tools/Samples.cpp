#include "tools/Samples.h"

Samples::Samples()
    : Form(QStringLiteral("Samples"))
{
    setupControls();
}

void Samples::setupControls()
{
    setBorderStyle(1);
    setClientSize(3900, 6300);
}
