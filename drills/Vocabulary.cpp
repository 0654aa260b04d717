#include "drills/Vocabulary.h"

#include "core/Module1.h"
#include "core/Sound.h"
#include "platform/MMControl.h"
#include "platform/Windows.h"
#include "reading/Dictionary.h"
#include "shell/LessonMenus.h"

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
    if (MMControl* player = SharedPlayer())
        player->Command(QStringLiteral("Close"));
    if (Dictionary* dictionary = Windows::Loaded<Dictionary>())
        dictionary->Hide();
    VocabularyDrillOpen = false;
    CurrentTask = 0;
    SoundCallbackCode = 0;
    ShowLessonMenus();
    FocusTaskReached();
}

void Vocabulary::Form_KeyUp(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyEscape)
        Windows::Unload(this);
}
