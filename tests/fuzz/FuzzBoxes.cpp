/*
 * Makes every message box answer itself at once: Yes for a Yes/No box, OK for any other.
 */
#include "tests/fuzz/FuzzSupport.h"

#include "platform/ui/MsgBox.h"

void SetUpFuzzingBoxes()
{
    SetMsgBoxResponder(
        [](const QString&, int style, const QString&) { return (style & 7) == vbYesNo ? int(vbYes) : int(vbOK); });
}
