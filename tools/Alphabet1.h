#pragma once

#include "platform/Form.h"

// The pinyin chart (activity 11). For now only the window with its Close button and
// the return to the tools menu.
class Alphabet1 : public Form
{
public:
    Alphabet1();

    CommandButton Command1 { this };

    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;
    void Command1_Click();
};
