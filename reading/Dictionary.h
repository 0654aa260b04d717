#pragma once

#include "platform/Form.h"

// The dictionary window. Loaded hidden after the loading window; the openers place it
// above the task and tool windows.
class Dictionary : public Form
{
public:
    Dictionary();

    // "Automatically": selections are looked up while it is ticked.
    CheckBox Check2 { this, "Check2" };

private:
    void setupControls();
};
