#pragma once

#include "platform/ui/Form.h"

// The translation panel of task 1, above the dictionary and as wide as the reading window.
// The learner's translation of each lesson is kept in "Translation_" & lesson & ".txt"
// beside the program: loaded when the panel opens, saved on the fifth minute after the
// first change and when the panel closes. The panel belongs to the task: closing it alone
// leaves the task, and the task's close-up closes it.
class Notepad : public Form
{
public:
    Notepad();

    TextBox Text1 { this, "Text1" };
    // Counts the minutes to the next save.
    Timer Timer1 { this, "Timer1", 60000, false };

    // The text changed since it was loaded or saved.
    bool Changed = false;
    qint16 TickCount = 0;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Text1_Change();
    void Timer1_Timer();

    // Writes the text when it has changed. A failed write says so and keeps the text
    // unsaved, so that the next save tries again.
    void SaveTranslation();

    // The translation file of the lesson the panel was loaded for.
    QString TranslationPath() const;

private:
    void setupControls();

    // The lesson open when the panel loaded: its text is only ever written to that lesson's file.
    qint16 m_lesson = 0;

    // The panel stayed open once after its text could not be saved.
    bool m_keptAfterFailure = false;
};
