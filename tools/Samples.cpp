#include "tools/Samples.h"

Samples::Samples()
    : Form(QStringLiteral("Samples"))
{
    setBorderStyle(1);
    setClientSize(3900, 6300);
}
