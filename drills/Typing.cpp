#include "drills/Typing.h"

#include "core/LessonMenus.h"
#include "core/Module1.h"
#include "core/NewCharacters.h"
#include "platform/MsgBox.h"
#include "platform/Windows.h"
#include "reading/Expressions_Related.h"
#include "reading/ReadingReturn.h"

Typing::Typing()
    : Form(QStringLiteral("Typing"))
{
    setupControls();
}

void Typing::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 5400);
    KeyPreview = true;

    Label16.Move(240, 120, 2400, 255);
    Timer2.onTimer = [this] { Timer2_Timer(); };
}

void Typing::Form_Load()
{
    if (NewCharactersOfLesson().isEmpty()) {
        MsgBox(QStringLiteral("There is no new Chinese characters in this lesson."), vbInformation,
            QStringLiteral("Notice"));
        Timer2.setEnabled(true);
    }
}

void Typing::Form_Unload(int& Cancel)
{
    CurrentTask = 0;
    HideDictionary();
    Windows::Unload<Expressions_Related>();
    CloseSharedPlayer();
    ShowLessonMenus();
    FocusTaskReached();
}

void Typing::Form_KeyUp(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyEscape)
        Windows::Unload(this);
}

void Typing::Timer2_Timer()
{
    Timer2.setEnabled(false);
    Windows::Unload(this);
}
