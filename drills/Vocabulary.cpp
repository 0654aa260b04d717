#include "drills/Vocabulary.h"

#include "core/LessonMenus.h"
#include "core/Module1.h"
#include "platform/Windows.h"
#include "reading/ReadingReturn.h"

Vocabulary::Vocabulary()
    : Form(QStringLiteral("Vocabulary"))
{
    setBorderStyle(1);
    setClientSize(11550, 6300);
    KeyPreview = true;

    Label6.Move(240, 120, 2400, 255);
}

void Vocabulary::Form_Load()
{
    VocabularyDrillOpen = true;
}

void Vocabulary::Form_Unload(int& Cancel)
{
    HideDictionary();
    VocabularyDrillOpen = false;
    CurrentTask = 0;
    SoundCallbackCode = 0;
    CloseSharedPlayer();
    ShowLessonMenus();
    FocusTaskReached();
}

void Vocabulary::Form_KeyUp(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyEscape)
        Windows::Unload(this);
}
