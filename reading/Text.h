#pragma once

#include "platform/Form.h"

// The reading window of lessons 1 to 80, for task 1 (translating the text) and task 6
// (reading it aloud). The task-1 opener puts the notepad and the dictionary above it
// and the word list below it; the task-6 opener the related expressions below it.
class Text : public Form
{
public:
    Text();

    Label Label2 { this, "Label2" };
    TextBox Text1 { this, "Text1" };
    CommandButton Command5 { this, "Command5" };
    Timer Timer5 { this, "Timer5", 3000, false };

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;

    void Timer5_Timer();
    void Text1_MouseUp(int Button, int Shift, float X, float Y);

private:
    void setupControls();
};
