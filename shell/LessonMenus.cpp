/*
 * Steps that a task or tool window's unload runs to restore the menus: closing the shared player,
 * hiding the dictionary, showing the main menu and chooser, and focusing a chooser button. Each
 * step acts only on windows that are loaded and otherwise does nothing.
 */
#include "shell/LessonMenus.h"

#include "core/Module1.h"
#include "core/Sound.h"
#include "platform/MMControl.h"
#include "platform/Windows.h"
#include "reading/Dictionary.h"
#include "shell/Begin.h"
#include "shell/Begin1.h"

void CloseSharedPlayer()
{
    if (MMControl* player = SharedPlayer())
        player->Command(QStringLiteral("Close"));
}

void HideDictionary()
{
    if (Dictionary* dictionary = Windows::Loaded<Dictionary>())
        dictionary->Hide();
}

void ShowLessonMenus()
{
    if (Begin* menu = Windows::Loaded<Begin>())
        menu->setVisible(true);
    if (Begin1* chooser = Windows::Loaded<Begin1>())
        chooser->setVisible(true);
}

void FocusTaskReached()
{
    // The progress may hold a task of 0 (a record read as it stands) or a damaged value.
    if (ProgressTask >= 1 && ProgressTask <= 7)
        FocusChooserButton(ProgressTask - 1);
}

void FocusChooserButton(int k)
{
    // The range 0 to 7 covers every index that FocusTaskReached passes, which is 0 to 6.
    if (k < 0 || k > 7)
        return;
    if (Begin1* chooser = Windows::Loaded<Begin1>())
        chooser->Command1(k).SetFocus();
}
