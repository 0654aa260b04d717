#pragma once

#include "platform/FenPeiTiao.h"
#include "platform/Form.h"

// The tutor chat (activity 16). For now only the window, the loading of the spoken
// sentences on first use with its fill bar, and the return to the tools menu.
class Chat : public Form
{
public:
    Chat();

    CommandButton Command3 { this, "Command3" };
    FenPeiTiao FenPeiTiao1 { this, "FenPeiTiao1" };
    // The deferred loading step, so that the window is on screen while the sentences load.
    Timer Timer2 { this, "Timer2", 300, false };

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Timer2_Timer();
    void Command3_Click();

private:
    void setupControls();
};
