#pragma once

#include "platform/Form.h"

// The surname table (activity 15). For now only the window with its Close button and
// the return to the tools menu.
class Surname : public Form
{
public:
    Surname();

    CommandButton Command1 { this, "Command1" };

    void Form_Unload(int& Cancel) override;
    void Command1_Click();

private:
    void setupControls();
};
