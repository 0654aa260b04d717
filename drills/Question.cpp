#include "drills/Question.h"

#include "core/LessonMenus.h"
#include "core/Module1.h"
#include "platform/Windows.h"
#include "reading/ReadingReturn.h"

namespace
{
constexpr int NewWordsButton = 7;
}

Question::Question()
    : Form(QStringLiteral("Question"))
{
    setBorderStyle(1);
    setClientSize(11550, 6300);

    Label6.Move(240, 120, 2400, 255);
}

void Question::Form_Load()
{
    HideExamples = true;
}

// After the last task of a lesson the new words' button takes the focus.
void Question::Form_Unload(int& Cancel)
{
    HideDictionary();
    CurrentTask = 0;
    HideExamples = false;
    CloseSharedPlayer();
    ShowLessonMenus();
    FocusChooserButton(NewWordsButton);
}
