#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

// The lesson chooser: the list of the 140 lessons and the seven task rows and the new
// words of the lesson picked, coloured and enabled by the learner's progress.
class Begin1 : public Form
{
public:
    Begin1();

    Label Label1 { this, "Label1" };
    ComboBox Combo1 { this, "Combo1", 2 };
    // Label2(0..6) the task captions, (7) "Your tasks:", (8) "Additional",
    // (9) the new words, (10) the note on lessons 81 to 140.
    ControlArray<Label> Label2 { this, "Label2", 0, 10 };
    // Command1(0..6) open tasks 1 to 7, Command1(7) the new words; made after the list,
    // so the tab order runs from the list down the buttons.
    ControlArray<CommandButton> Command1 { this, "Command1", 0, 7 };

    void Form_Load() override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;

    void Combo1_Click();
    // Colours the task rows and enables their buttons from the progress.
    void Common07();
    // Reads the open lesson's word file and text file into the open lesson's tables.
    void LoadLesson();

    // The openers of the task rows.
    void OpenTask1();
    void OpenTask2();
    void Common02();
    void OpenTask4();
    void OpenTask5();
    void OpenTask6();
    void OpenTask7();
    void OpenNewWords();

private:
    enum ShowOrder { DictionaryFirst, CompanionFirst };

    void setupControls();
    bool textLesson() const;
    static QString lessonCaption();
    void placeColumn(Form& T, Form* b, ShowOrder order = DictionaryFirst);
    void focusAndHideMenus(Form& T, bool playFirstLine = false);
};
