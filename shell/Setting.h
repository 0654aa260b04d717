#pragma once

#include "platform/Form.h"

// The settings window, the panel of the main menu's Setting item (its controls come later).
class Setting : public Form
{
public:
    Setting();

    void Form_MouseMove(int Button, int Shift, float X, float Y) override;
};
