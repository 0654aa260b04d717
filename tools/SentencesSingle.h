#pragma once

#include "platform/FenPeiTiao.h"
#include "platform/Form.h"

// The everyday-sentences tool (activity 13). For now only the window, the loading of
// the spoken sentences on first use with its fill bar, and the return to the tools menu.
class SentencesSingle : public Form
{
public:
    SentencesSingle();

    ComboBox Combo2 { this, "Combo2", 2 };
    ComboBox Combo1 { this, "Combo1", 0 };
    CommandButton Command3 { this, "Command3" };
    TextBox Text1 { this, "Text1" };
    CommandButton Command6 { this, "Command6" };
    FenPeiTiao FenPeiTiao1 { this, "FenPeiTiao1" };
    // The deferred loading step, so that the window is on screen while the sentences load.
    Timer Timer1 { this, "Timer1", 300, false };

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Timer1_Timer();
    void Command6_Click();
    void Text1_MouseUp(int Button, int Shift, float X, float Y);

private:
    void setupControls();
    void enableControls();
};
