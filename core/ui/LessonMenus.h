#pragma once

// The way back to the menus for the lesson and tool windows: the openers hide the
// menus, and a window's unload brings them back with these steps, in the order each
// window needs. The menus register themselves while they are loaded (links that end
// when they unload), so the windows below them need not know them.

#include <functional>

class Form;

enum class MenuWindow {
    Main, // the main menu
    Lessons, // the lesson chooser
    Tools, // the tools menu
};
void RegisterMenuWindow(const Form& owner, MenuWindow which, Form* window);
// The backdrop, owner of the windows shown over it; registered while it is loaded.
void RegisterBackdrop(Form& backdrop);
Form* Backdrop();
// The lesson chooser's task buttons 0 to 7, given the focus.
void RegisterChooserButtons(const Form& owner, std::function<void(int k)> focusButton);

// The shared player of the backdrop gets "Close".
void CloseSharedPlayer();
// Makes the main menu and then the lesson chooser visible again.
void ShowLessonMenus();
// Makes the main menu and then the tools menu visible again; the focus is not moved.
void ShowToolsMenu();
// Gives the focus to the lesson chooser's button of the task the learner has reached,
// Command1(ProgressTask - 1). A progress task outside 1 to 7 moves no focus.
void FocusTaskReached();
// Gives the focus to the lesson chooser's button k (0 to 7). A disabled or hidden
// button, or one outside that range, leaves the focus where it is.
void FocusChooserButton(int k);
