#pragma once

#include "platform/Form.h"

// The dialogues tool (activity 14). For now only the window with its Close button and
// the return to the tools menu.
class Spoken : public Form
{
public:
    Spoken();

    CommandButton Command6 { this, "Command6" };

    void Form_Unload(int& Cancel) override;
    void Command6_Click();

private:
    void setupControls();
};
