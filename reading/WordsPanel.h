#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MMControl.h"

// The list of the open lesson's new words, below the reading window in task 1. A click
// speaks the word and selects its place in the lesson text.
class WordsPanel : public Form
{
public:
    WordsPanel();

    ListView ListView1 { this, "ListView1" };
    // Speaks one-character words.
    MMControl MMControl1 { this, "MMControl1" };

    void PlayWave(const QString& path);

    void Form_Load() override;
    void Form_Deactivate() override;
    void ListView1_Click(int Index);

private:
    void setupControls();
};
