#include "drills/FindSentence.h"

#include "core/LessonMenus.h"
#include "core/Module1.h"
#include "platform/Windows.h"
#include "reading/ReadingReturn.h"

FindSentence::FindSentence()
    : Form(QStringLiteral("FindSentence"))
{
    setupControls();
}

void FindSentence::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 6300);
    KeyPreview = true;

    Label6.Move(240, 120, 2400, 255);
}

void FindSentence::Form_Load()
{
    HideExamples = true;
}

void FindSentence::Form_Unload(int& Cancel)
{
    HideDictionary();
    CurrentTask = 0;
    HideExamples = false;
    MMControl1.Command(QStringLiteral("Close"));
    ShowLessonMenus();
    FocusTaskReached();
}

void FindSentence::Form_KeyUp(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyEscape)
        Windows::Unload(this);
}
