#pragma once

#include "platform/Form.h"

// The new-words viewer of the open lesson, with the related expressions below it.
class Newwords : public Form
{
public:
    Newwords();

    Label Label11 { this, "Label11" };

    void Form_Unload(int& Cancel) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;

private:
    void setupControls();
};
