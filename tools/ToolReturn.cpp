#include "tools/ToolReturn.h"

#include "platform/Windows.h"
#include "reading/Dictionary.h"
#include "shell/Background.h"
#include "shell/Begin.h"
#include "shell/Begin4.h"

void CloseSharedPlayer()
{
    if (Background* backdrop = Windows::Loaded<Background>())
        backdrop->MMControl1.Command(QStringLiteral("Close"));
}

void HideDictionary()
{
    if (Dictionary* dictionary = Windows::Loaded<Dictionary>())
        dictionary->Hide();
}

void ShowToolsMenu()
{
    if (Begin* menu = Windows::Loaded<Begin>())
        menu->setVisible(true);
    if (Begin4* tools = Windows::Loaded<Begin4>())
        tools->setVisible(true);
}
