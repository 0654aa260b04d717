#pragma once

#include "platform/Form.h"

// The list of keys and results of task 4, below the blanks.
class Result1 : public Form
{
public:
    Result1();

private:
    void setupControls();
};
