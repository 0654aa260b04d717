#include "reading/Newwords.h"

#include "core/Module1.h"
#include "core/Sound.h"
#include "platform/MMControl.h"
#include "platform/Windows.h"
#include "reading/Dictionary.h"
#include "reading/Expressions_Related.h"
#include "shell/LessonMenus.h"

Newwords::Newwords()
    : Form(QStringLiteral("Newwords"))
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
    if (Dictionary* dictionary = Windows::Loaded<Dictionary>())
        dictionary->Hide();
    if (MMControl* player = SharedPlayer())
        player->Command(QStringLiteral("Close"));
    Windows::Unload<Expressions_Related>();
    ShowLessonMenus();
}

void Newwords::Form_KeyUp(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyEscape)
        Windows::Unload(this);
}
