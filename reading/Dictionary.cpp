#include "reading/Dictionary.h"

Dictionary::Dictionary()
    : Form(QStringLiteral("Dictionary"))
{
    setupControls();
}

void Dictionary::setupControls()
{
    setClientSize(11550, 2280);

    Check2.setCaption(QStringLiteral("Automatically"));
    Check2.Move(210, 1920, 1290, 195);
    Check2.setToolTip(QStringLiteral(" Automatically look up the text that is selected by the cursor."));
    Check2.setValue(1);
}
