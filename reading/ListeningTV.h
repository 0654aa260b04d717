#pragma once

#include "platform/Form.h"
#include "platform/MMControl.h"

// The reading window of lessons 81 to 140 (the TV plays), for task 1 and task 6, with a
// player of its own. Placed by the openers as the text window is.
class ListeningTV : public Form
{
public:
    ListeningTV();

    Label Label3 { this, "Label3" };
    TextBox Text1 { this, "Text1" };
    CommandButton Command5 { this, "Command5" };
    Timer Timer6 { this, "Timer6", 3000, false };
    MMControl MMControl1 { this, "MMControl1" };

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // Switches the word walk's timer on.
    void Common05();
    void Timer6_Timer();
    void Text1_MouseUp(int Button, int Shift, float X, float Y);

private:
    void setupControls();
};
