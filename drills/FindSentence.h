#pragma once

#include "platform/Form.h"
#include "platform/MMControl.h"

// The window of task 5: hearing a sentence and finding it among three, on a player of its own.
class FindSentence : public Form
{
public:
    FindSentence();

    Label Label6 { this, "Label6" };
    MMControl MMControl1 { this, "MMControl1" };

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;

private:
    void setupControls();
};
