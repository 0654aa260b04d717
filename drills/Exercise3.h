#pragma once

#include "platform/Form.h"

// The window of task 4: filling in the blanks of the lesson text, with the list of
// keys and results below it.
class Exercise3 : public Form
{
public:
    Exercise3();

    Label Label6 { this, "Label6" };

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;

private:
    void setupControls();
};
