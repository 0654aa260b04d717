#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

// The settings window, the panel of the main menu's Setting item: the backdrop's screen
// mode, the address and port of the tutor's computer, and the check of the lesson files.
class Setting : public Form
{
public:
    Setting();

    Label Label3 { this, "Label3" };
    Label Label1 { this, "Label1" };
    TextBox Text4 { this, "Text4" };
    TextBox Text3 { this, "Text3" };
    CommandButton Command1 { this, "Command1" };
    ProgressBar ProgressBar1 { this, "ProgressBar1" };
    CommandButton Command2 { this, "Command2" };
    // Label2(1) "Background", (0) the address heading, (2) "Port number", (3) the file check.
    ControlArray<Label> Label2 { this, "Label2", 0, 3 };
    // Option1(0) full screen, (1) show the taskbar, (2) hide the backdrop.
    ControlArray<OptionButton> Option1 { this, "Option1", 0, 2 };

    void Form_Load() override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;

    void Option1_Click(int Index);
    void Text4_Change();
    // The port filter: a text that is no whole port number empties the box.
    void Text3_Change();
    // "Set": stores the address and the port.
    void Command1_Click();
    // "Start": checks the lesson files and reports the lessons with missing ones.
    void Command2_Click();

    // Four decimal numbers of 0 to 255 joined by points, nothing else.
    static bool IsValidIP(const QString& text);

private:
    void setupControls();
    static void selectAll(TextBox& box);
};
