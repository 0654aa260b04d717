#include "tools/Figure.h"

#include "core/Module1.h"
#include "platform/Windows.h"
#include "tools/ToolReturn.h"

Figure::Figure()
    : Form(QStringLiteral("Figure"))
{
    setBorderStyle(1);
    setClientSize(11550, 6300);
    KeyPreview = true;

    Command1.setCaption(QStringLiteral("Close"));
    Command1.Move(330, 5760, 1335, 330);
    Command1.Click = [this] { Command1_Click(); };
}

void Figure::Form_KeyUp(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyEscape)
        Command1_Click();
}

void Figure::Command1_Click()
{
    HideDictionary();
    Windows::Unload(this);
}

void Figure::Form_Unload(int& Cancel)
{
    CurrentTask = ActivityToolClosed;
    CloseSharedPlayer();
    ShowToolsMenu();
}
