#pragma once

#include "platform/Form.h"

// The about box, the panel of the main menu's About item (its labels come later).
class frmAbout : public Form
{
public:
    frmAbout();

    void Form_MouseMove(int Button, int Shift, float X, float Y) override;
};
