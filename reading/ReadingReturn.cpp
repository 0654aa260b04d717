#include "reading/ReadingReturn.h"

#include "core/LessonMenus.h"
#include "core/Module1.h"
#include "platform/MMControl.h"
#include "platform/Windows.h"
#include "reading/Dictionary.h"
#include "reading/Expressions_Related.h"
#include "reading/Notepad.h"
#include "reading/WordsPanel.h"

void HideDictionary()
{
    if (Dictionary* dictionary = Windows::Loaded<Dictionary>())
        dictionary->Hide();
}

void LeaveReadingWindow(MMControl* player)
{
    if (CurrentTask == 1) {
        Windows::Unload<WordsPanel>();
        Windows::Unload<Notepad>();
    } else {
        Windows::Unload<Expressions_Related>();
    }
    CurrentTask = 0;
    if (player)
        player->Command(QStringLiteral("Close"));
    HideDictionary();
    ShowLessonMenus();
    FocusTaskReached();
}
