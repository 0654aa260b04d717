/*
 * Keeps window-scoped links to the menu windows, the backdrop and the lesson chooser's focus
 * callback, so lesson and tool windows can bring the menus back without holding them. Once a
 * registering window unloads, its link gives an empty value, and the step that needs it does
 * nothing.
 */
#include "core/ui/LessonMenus.h"

#include "core/Module1.h"
#include "core/ui/Sound.h"
#include "platform/ui/Form.h"
#include "platform/ui/MMControl.h"
#include "platform/ui/WindowLink.h"

namespace
{

// Function-local statics, built on first use, so each table exists before any window registers.
WindowLinkTable<int, Form*>& menus()
{
    static WindowLinkTable<int, Form*> table;
    return table;
}

WindowLink<std::function<void(int)>>& chooserButtons()
{
    static WindowLink<std::function<void(int)>> link;
    return link;
}

void showMenu(MenuWindow which)
{
    // A menu that was never registered, or has unloaded, gives null and is skipped.
    if (Form* menu = menus().Value(int(which)))
        menu->setVisible(true);
}

} // namespace

void RegisterMenuWindow(const Form& owner, MenuWindow which, Form* window)
{
    menus().Set(owner, int(which), window);
}

WindowLink<Form*>& backdropLink()
{
    static WindowLink<Form*> link;
    return link;
}

void RegisterBackdrop(Form& backdrop)
{
    backdropLink().Set(backdrop, &backdrop);
}

Form* Backdrop()
{
    return backdropLink().Value();
}

void RegisterChooserButtons(const Form& owner, std::function<void(int k)> focusButton)
{
    chooserButtons().Set(owner, std::move(focusButton));
}

void CloseSharedPlayer()
{
    if (MMControl* player = SharedPlayer())
        player->Close();
}

void ShowLessonMenus()
{
    showMenu(MenuWindow::Main);
    showMenu(MenuWindow::Lessons);
}

void ShowToolsMenu()
{
    showMenu(MenuWindow::Main);
    showMenu(MenuWindow::Tools);
}

void FocusTaskReached()
{
    // The progress may hold a task of 0 (a record read as it stands) or a damaged value.
    if (ProgressTask >= 1 && ProgressTask <= 7)
        FocusChooserButton(ProgressTask - 1);
}

void FocusChooserButton(int k)
{
    // k outside 0 to 7 is rejected before the chooser's callback is reached.
    if (k < 0 || k > 7)
        return;
    if (const auto focus = chooserButtons().Value())
        focus(k);
}
