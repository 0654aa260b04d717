#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

// The tools menu, the panel of the main menu's Assistants item: one row per practice
// tool, each with an "Open" button that places the tool under the dictionary, shows
// them and hides the menus. The tool brings the menus back when it closes.
class Begin4 : public Form
{
public:
    Begin4();

    // The buttons in row order; their numbers do not follow the rows.
    CommandButton Command7 { this, "Command7" };
    CommandButton Command1 { this, "Command1" };
    CommandButton Command2 { this, "Command2" };
    CommandButton Command4 { this, "Command4" };
    CommandButton Command3 { this, "Command3" };
    CommandButton Command5 { this, "Command5" };
    CommandButton Command6 { this, "Command6" };
    // Label1(2) the title; the row captions are Label1(1), (3), (4), (5), (0), (6), (7)
    // from the top.
    ControlArray<Label> Label1 { this, "Label1", 0, 7 };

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
};
