#include "tools/Chat.h"

#include "core/Module1.h"
#include "core/SpokenSentences.h"
#include "platform/Windows.h"
#include "tools/ToolReturn.h"

Chat::Chat()
    : Form(QStringLiteral("Chat"))
{
    setupControls();
}

void Chat::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 6300);

    Command3.setCaption(QStringLiteral("Close"));
    Command3.Move(330, 5760, 1335, 330);
    Command3.setEnabled(false);
    Command3.Click = [this] { Command3_Click(); };
    FenPeiTiao1.Move(3870, 5910, 6765, 225);
    FenPeiTiao1.setVisible(false);
    Timer2.onTimer = [this] { Timer2_Timer(); };
}

void Chat::Form_Load()
{
    SetSpokenBar(*this, ActivityChat, &FenPeiTiao1);
    Timer2.setEnabled(true);
}

// Runs once, after the opener has shown the window.
void Chat::Timer2_Timer()
{
    Timer2.setEnabled(false);
    if (!SpokenLoaded)
        LoadSpokenScripts();
    Command3.setEnabled(true);
    FenPeiTiao1.setVisible(false);
}

void Chat::Command3_Click()
{
    Windows::Unload(this);
}

void Chat::Form_Unload(int& Cancel)
{
    Timer2.setEnabled(false);
    CurrentTask = ActivityToolClosed;
    HideDictionary();
    ShowToolsMenu();
    Hide();
}
