#pragma once

#include "platform/Form.h"

// The window of task 3: the timed vocabulary drill.
class Vocabulary : public Form
{
public:
    Vocabulary();

    Label Label6 { this };

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
};
