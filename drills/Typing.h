#pragma once

#include "platform/Form.h"

// The window of task 2: typing the pinyin of the lesson's new characters, with the
// related expressions below it.
class Typing : public Form
{
public:
    Typing();

    Label Label16 { this, "Label16" };
    // Closes the window 200 ms after the notice of a lesson without new characters.
    Timer Timer2 { this, "Timer2", 200, false };

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;

    void Timer2_Timer();

private:
    void setupControls();
};
