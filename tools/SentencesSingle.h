#pragma once

#include "platform/FenPeiTiao.h"
#include "platform/Form.h"

// The everyday-sentences tool (activity 13). For now only the window, the loading of
// the spoken sentences on first use with its fill bar, and the return to the tools menu.
class SentencesSingle : public Form
{
public:
    SentencesSingle();

    ComboBox Combo2 { this, 2 };
    ComboBox Combo1 { this, 0 };
    CommandButton Command3 { this };
    TextBox Text1 { this };
    CommandButton Command6 { this };
    FenPeiTiao FenPeiTiao1 { this };
    // The deferred loading step, so that the window is on screen while the sentences load.
    Timer Timer1 { this, 300, false };

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Timer1_Timer();
    void Command6_Click();

private:
    void enableControls();
};
