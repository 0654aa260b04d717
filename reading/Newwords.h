#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

// The new-words viewer of the open lesson, with the related expressions below it: one
// word at a time, large, with its pinyin and English, spoken when shown. The window's
// surface is a pad the learner writes on with the left button; another button wipes it.
class Newwords : public Form
{
public:
    Newwords();

    // Label1(0) the Chinese, (1) the pinyin with tone marks, (2) the English.
    ControlArray<Label> Label1 { this, "Label1", 0, 2 };
    Label Label3 { this, "Label3" };
    Label Label4 { this, "Label4" };
    Label Label11 { this, "Label11" };
    ComboBox Combo1 { this, "Combo1" };
    CommandButton Command6 { this, "Command6" };
    CommandButton Command2 { this, "Command2" };
    CommandButton Command3 { this, "Command3" };
    CommandButton Command1 { this, "Command1" };
    // Shows the first word once, half a second after the window opens.
    Timer Timer1 { this, "Timer1", 500, true };

    // The word on show, from 1.
    qint16 WordsIndex = 0;
    bool Started = false;
    // The pen is down.
    bool PaintNow = false;

    // Speaks the word on show on the shared player; nothing past the lesson's last word.
    void SpeakWord();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Form_MouseDown(int Button, int Shift, float X, float Y) override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;
    void Form_MouseUp(int Button, int Shift, float X, float Y) override;
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command6_Click();
    void Timer1_Timer();

private:
    void setupControls();
};
