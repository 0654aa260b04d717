#pragma once

// The menus as a task or tool window leaves them: the openers hide them, and the
// window's unload brings them back with these steps, in the order each window needs.

// The shared player of the backdrop gets "Close".
void CloseSharedPlayer();
// The dictionary above the task or tool window is hidden.
void HideDictionary();
// Makes the main menu and then the lesson chooser visible again.
void ShowLessonMenus();
// Gives the focus to the lesson chooser's button of the task the learner has reached,
// Command1(ProgressTask - 1). A progress task outside 1 to 7 moves no focus.
void FocusTaskReached();
// Gives the focus to the lesson chooser's button k (0 to 7). A disabled or hidden
// button, or one outside that range, leaves the focus where it is.
void FocusChooserButton(int k);
