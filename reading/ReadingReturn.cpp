/*
 * Closing steps shared by the reading windows: taking down the companion windows and restoring the
 * menus, ending task 6's read-aloud, and running the task-1 translation check when the learner
 * leaves.
 */
#include "reading/ReadingReturn.h"

#include "core/Module1.h"
#include "core/ui/LessonMenus.h"
#include "core/ui/Progress.h"
#include "core/ui/TaskRules.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MMControl.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "reading/Expressions_Related.h"
#include "reading/Notepad.h"
#include "reading/ReadingChecks.h"
#include "reading/WordsPanel.h"

bool LeaveReadingWindow(MMControl* player)
{
    if (CurrentTask == 1) {
        // A translation that could not be saved keeps the whole task on screen.
        if (!Windows::Unload<Notepad>())
            return false;
        Windows::Unload<WordsPanel>();
    } else {
        Windows::Unload<Expressions_Related>();
    }
    // The player, the dictionary and the menus are touched only after the companions are down, so
    // a refused notepad leaves all of them as they were.
    CurrentTask = 0;
    if (player)
        player->Close();
    HideDictionary();
    ShowLessonMenus();
    FocusTaskReached();
    return true;
}

void FinishReadAloud(Form& window, TextBox& text, CommandButton& start, bool& mayLeave)
{
    text.setSelStart(0);
    start.setEnabled(false);
    // Set before the unload below, so the window's own unload handler finds that it may be left.
    mayLeave = true;
    if (FrontierTask()) {
        AdvanceProgress();
        MsgBox(PassText(6), vbInformation, QStringLiteral("Advice"));
    }
    Windows::Unload(&window);
}

bool StayAfterTranslationCheck(const QString& lessonText)
{
    const QString translation = Windows::Load<Notepad>().Text1.Text();
    if (TranslationCheck(lessonText, translation)) {
        AdvanceProgress();
        // False on a pass, and the learner leaves; otherwise the answer to the advice box is
        // returned.
        return false;
    }
    return ProgressAdvice(1);
}
