#include "tools/Alphabet1.h"

#include "core/Module1.h"
#include "platform/Windows.h"
#include "tools/ToolReturn.h"

Alphabet1::Alphabet1()
    : Form(QStringLiteral("Alphabet1"))
{
    setBorderStyle(1);
    setClientSize(11550, 6300);
    KeyPreview = true;

    Command1.setCaption(QStringLiteral("Close"));
    Command1.Move(330, 5760, 1335, 330);
    Command1.Click = [this] { Command1_Click(); };
}

void Alphabet1::Form_KeyUp(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyEscape)
        Command1_Click();
}

void Alphabet1::Command1_Click()
{
    Windows::Unload(this);
}

void Alphabet1::Form_Unload(int& Cancel)
{
    CurrentTask = ActivityToolClosed;
    CloseSharedPlayer();
    HideDictionary();
    ShowToolsMenu();
}
