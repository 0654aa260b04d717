#pragma once

#include "platform/Form.h"

// The numbers tool (activity 12). For now only the window with its Close button and
// the return to the tools menu.
class Figure : public Form
{
public:
    Figure();

    CommandButton Command1 { this };

    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;
    // Close (also Esc): the dictionary is hidden here, not by the unload.
    void Command1_Click();
};
