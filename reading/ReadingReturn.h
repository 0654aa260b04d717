#pragma once

class MMControl;

// The dictionary above a task or tool window is hidden.
void HideDictionary();

// What the reading window of task 1 or 6 does when it closes, with the player it plays
// on (the shared one for the text window, its own for the listening window): its
// companions are unloaded (the word list and the notepad in task 1, the related
// expressions otherwise), the activity code goes to 0, the player is closed, the
// dictionary hidden, and the menus come back with the focus on the task reached.
void LeaveReadingWindow(MMControl* player);
