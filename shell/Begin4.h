#pragma once

#include "platform/Form.h"

// The tools menu, the panel of the main menu's Assistants item (its rows come later).
class Begin4 : public Form
{
public:
    Begin4();

    void Form_MouseMove(int Button, int Shift, float X, float Y) override;
};
