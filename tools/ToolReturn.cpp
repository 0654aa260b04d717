#include "tools/ToolReturn.h"

#include "platform/Journal.h"
#include "platform/Windows.h"
#include "shell/Begin.h"
#include "shell/Begin4.h"

void ShowToolsMenu()
{
    if (Begin* menu = Windows::Loaded<Begin>())
        menu->setVisible(true);
    if (Begin4* tools = Windows::Loaded<Begin4>())
        tools->setVisible(true);
}

void LookUpInDictionary(const QString& word)
{
    Journal(QStringLiteral("LookUp ") + word);
}
