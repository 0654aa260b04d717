#pragma once

#include "platform/Form.h"

#include <memory>
#include <vector>

// The tools menu, the panel of the main menu's Assistants item: one row per practice
// tool, each with an "Open" button that places the tool under the dictionary, shows
// them and hides the menus. The tool brings the menus back when it closes.
class Begin4 : public Form
{
public:
    Begin4();

    // Label1(2) the title; the row captions are Label1(1), (3), (4), (5), (0), (6), (7)
    // from the top.
    Label& Label1(int k) { return *m_label1.at(std::size_t(k)); }
    // The buttons in row order; their numbers do not follow the rows.
    CommandButton Command7 { this };
    CommandButton Command1 { this };
    CommandButton Command2 { this };
    CommandButton Command4 { this };
    CommandButton Command3 { this };
    CommandButton Command5 { this };
    CommandButton Command6 { this };

    void Form_Load() override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;

    void Command7_Click(); // pinyin chart
    void Command1_Click(); // numbers
    void Command2_Click(); // everyday sentences
    void Command4_Click(); // dialogues
    void Command3_Click(); // surnames
    void Command5_Click(); // chat
    void Command6_Click(); // drawing pad with the stroke samples

    // Hides the panel, then the main menu.
    void HideMenus();

private:
    void setupControls();

    std::vector<std::unique_ptr<Label>> m_label1;
};
