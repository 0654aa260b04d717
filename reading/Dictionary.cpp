#include "reading/Dictionary.h"

Dictionary::Dictionary()
    : Form(QStringLiteral("Dictionary"))
{
    setClientSize(11550, 2280);
}
