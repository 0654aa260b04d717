#include "drills/Result1.h"

Result1::Result1()
    : Form(QStringLiteral("Result1"))
{
    setBorderStyle(1);
    setClientSize(11550, 1830);
}
