#pragma once

#include "platform/Form.h"

// The translation panel of task 1, above the dictionary and as wide as the reading window.
class Notepad : public Form
{
public:
    Notepad();

    TextBox Text1 { this, "Text1" };

private:
    void setupControls();
};
