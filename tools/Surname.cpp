#include "tools/Surname.h"

#include "core/Module1.h"
#include "platform/Windows.h"
#include "tools/ToolReturn.h"

Surname::Surname()
    : Form(QStringLiteral("Surname"))
{
    setupControls();
}

void Surname::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 6300);

    Command1.setCaption(QStringLiteral("Close"));
    Command1.Move(330, 5760, 1335, 330);
    Command1.Click = [this] { Command1_Click(); };
}

void Surname::Command1_Click()
{
    Windows::Unload(this);
}

void Surname::Form_Unload(int& Cancel)
{
    CurrentTask = ActivityToolClosed;
    HideDictionary();
    ShowToolsMenu();
}
