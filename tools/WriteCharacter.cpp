#include "tools/WriteCharacter.h"

#include "core/Module1.h"
#include "platform/Windows.h"
#include "tools/Samples.h"
#include "tools/ToolReturn.h"

WriteCharacter::WriteCharacter()
    : Form(QStringLiteral("WriteCharacter"))
{
    setupControls();
}

void WriteCharacter::setupControls()
{
    setBorderStyle(1);
    setClientSize(7650, 6300);

    Command1.setCaption(QStringLiteral("Close"));
    Command1.Move(330, 5760, 1335, 330);
    Command1.Click = [this] { Command1_Click(); };
}

void WriteCharacter::Command1_Click()
{
    Windows::Unload(this);
}

void WriteCharacter::Form_Unload(int& Cancel)
{
    CurrentTask = ActivityToolClosed;
    HideDictionary();
    Windows::Unload<Samples>();
    ShowToolsMenu();
}
