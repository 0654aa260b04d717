#include "reading/Newwords.h"

#include "core/LessonMenus.h"
#include "core/Module1.h"
#include "platform/Windows.h"
#include "reading/Expressions_Related.h"
#include "reading/ReadingReturn.h"

Newwords::Newwords()
    : Form(QStringLiteral("Newwords"))
{
    setupControls();
}

void Newwords::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 5400);
    KeyPreview = true;

    Label11.Move(240, 120, 2400, 255);
}

// The viewer moves no focus when it closes.
void Newwords::Form_Unload(int& Cancel)
{
    CurrentTask = 0;
    HideDictionary();
    CloseSharedPlayer();
    Windows::Unload<Expressions_Related>();
    ShowLessonMenus();
}

void Newwords::Form_KeyUp(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyEscape)
        Windows::Unload(this);
}
