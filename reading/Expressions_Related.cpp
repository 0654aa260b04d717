#include "reading/Expressions_Related.h"

Expressions_Related::Expressions_Related()
    : Form(QStringLiteral("Expressions_Related"))
{
    setBorderStyle(1);
    setClientSize(11550, 1830);
}
