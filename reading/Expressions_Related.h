#pragma once

#include "platform/Form.h"

// The list of related expressions, below the task window in task 2, task 6 and the new words.
class Expressions_Related : public Form
{
public:
    Expressions_Related();

private:
    void setupControls();
};
