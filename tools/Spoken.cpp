#include "tools/Spoken.h"

#include "core/Module1.h"
#include "platform/Windows.h"
#include "tools/ToolReturn.h"

Spoken::Spoken()
    : Form(QStringLiteral("Spoken"))
{
    setupControls();
}

void Spoken::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 6300);

    Command6.setCaption(QStringLiteral("Close"));
    Command6.Move(330, 5760, 1335, 330);
    Command6.Click = [this] { Command6_Click(); };
}

void Spoken::Command6_Click()
{
    Windows::Unload(this);
}

void Spoken::Form_Unload(int& Cancel)
{
    CurrentTask = ActivityToolClosed;
    CloseSharedPlayer();
    HideDictionary();
    ShowToolsMenu();
}
