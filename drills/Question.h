#pragma once

#include "platform/Form.h"

// The window of task 7: the questions on the lesson. It takes no keys of its own.
class Question : public Form
{
public:
    Question();

    Label Label6 { this };

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
};
