#pragma once

#include "platform/ui/Form.h"

// The drawing pad of the writing tool (activity 17), left of the stroke samples: the
// learner writes with the left mouse button held down and clears the pad with any other
// button. Closing the pad closes the samples too and ends the tool.
class WriteCharacter : public Form
{
public:
    WriteCharacter();

    Label Label1 { this, "Label1" };
    Label Label2 { this, "Label2" };
    Label Label3 { this, "Label3" };
    CommandButton Command1 { this, "Command1" };

    bool PenDown = false;

    void Form_MouseDown(int Button, int Shift, float X, float Y) override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;
    void Form_MouseUp(int Button, int Shift, float X, float Y) override;
    void Form_Unload(int& Cancel) override;
    void Command1_Click();

private:
    void setupControls();
};
