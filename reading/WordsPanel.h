#pragma once

#include "platform/Form.h"

// The list of the open lesson's new words, below the reading window in task 1.
class WordsPanel : public Form
{
public:
    WordsPanel();

private:
    void setupControls();
};
