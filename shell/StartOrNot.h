#pragma once

#include "platform/ui/Form.h"

// The first window: checks that the system can show Chinese, loads the backdrop, or
// warns and explains in three illustrated steps how to change the setting.
class StartOrNot : public Form
{
public:
    StartOrNot();

    Label Label1 { this, "Label1" };
    Label Label3 { this, "Label3" };
    Label Label2 { this, "Label2" };
    CommandButton Command3 { this, "Command3" };
    CommandButton Command1 { this, "Command1" };
    CommandButton Command2 { this, "Command2" };
    Shape Shape1 { this, "Shape1" };
    Label Label4 { this, "Label4" };
    OptionButton Option1 { this, "Option1" };
    OptionButton Option2 { this, "Option2" };
    OptionButton Option3 { this, "Option3" };
    Image Image1 { this, "Image1" };
    Image Image2 { this, "Image2" };
    Image Image3 { this, "Image3" };

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();

private:
    void setupControls();
    void showStep(int step);
    void setStepPictures();
};
