#include "drills/Exercise3.h"

#include "core/LessonMenus.h"
#include "core/Module1.h"
#include "drills/Result1.h"
#include "platform/Windows.h"
#include "reading/ReadingReturn.h"

Exercise3::Exercise3()
    : Form(QStringLiteral("Exercise3"))
{
    setupControls();
}

void Exercise3::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 5400);
    KeyPreview = true;

    Label6.Move(240, 120, 2400, 255);
}

void Exercise3::Form_Load()
{
    HideExamples = true;
}

// The blanks leave the shared player as it is.
void Exercise3::Form_Unload(int& Cancel)
{
    Windows::Unload<Result1>();
    HideDictionary();
    CurrentTask = 0;
    HideExamples = false;
    ShowLessonMenus();
    FocusTaskReached();
}

void Exercise3::Form_KeyUp(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyEscape)
        Windows::Unload(this);
}
