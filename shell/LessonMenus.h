#pragma once

// The main menu and the lesson chooser as a task window leaves them: the openers hide
// both, and the task window's unload brings them back.

// Makes the main menu and then the lesson chooser visible again.
void ShowLessonMenus();
// Gives the focus to the lesson chooser's button of the task the learner has reached,
// Command1(ProgressTask - 1). A progress task outside 1 to 7 moves no focus.
void FocusTaskReached();
// Gives the focus to the lesson chooser's button k (0 to 7). A disabled or hidden
// button, or one outside that range, leaves the focus where it is.
void FocusChooserButton(int k);
