#include "reading/Expressions_Related.h"

Expressions_Related::Expressions_Related()
    : Form(QStringLiteral("Expressions_Related"))
{
    setupControls();
}

void Expressions_Related::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 1830);
}
