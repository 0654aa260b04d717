#pragma once

#include <QString>

class CommandButton;
class Form;
class MMControl;
class TextBox;

// What the reading window of task 1 or 6 does when it closes, with the player it plays
// on (the shared one for the text window, its own for the listening window): its
// companions are unloaded (the notepad and the word list in task 1, the related
// expressions otherwise), the activity code goes to 0, the player is closed, the
// dictionary hidden, and the menus come back with the focus on the task reached.
// False, with nothing taken down, when the notepad stays because its text could not be
// saved: the reading window then stays too.
bool LeaveReadingWindow(MMControl* player);

// The end of task 6's read-aloud: the window may be left; on the frontier the progress
// moves on and the pass box shows; then the window closes.
void FinishReadAloud(Form& window, TextBox& text, CommandButton& start, bool& mayLeave);

// Task 1 on leaving: the translation the notepad holds (read back from its file when the
// notepad closed on its own) is checked against the lesson text; a pass moves the progress
// on, otherwise the "Advice" box decides. True when the learner stays.
bool StayAfterTranslationCheck(const QString& lessonText);
