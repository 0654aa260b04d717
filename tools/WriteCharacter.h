#pragma once

#include "platform/Form.h"

// The drawing pad of the writing tool (activity 17), left of the stroke samples. For
// now only the window with its Close button; closing it closes the samples too.
class WriteCharacter : public Form
{
public:
    WriteCharacter();

    CommandButton Command1 { this, "Command1" };

    void Form_Unload(int& Cancel) override;
    void Command1_Click();

private:
    void setupControls();
};
