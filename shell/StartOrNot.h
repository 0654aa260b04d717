#pragma once

#include "platform/Form.h"

// The first window: checks that the system can show Chinese, loads the backdrop, or
// warns and explains in three illustrated steps how to change the setting.
class StartOrNot : public Form
{
public:
    StartOrNot();

    Label Label1 { this };
    Label Label3 { this };
    Label Label2 { this };
    CommandButton Command3 { this };
    CommandButton Command1 { this };
    CommandButton Command2 { this };
    Shape Shape1 { this };
    Label Label4 { this };
    OptionButton Option1 { this };
    OptionButton Option2 { this };
    OptionButton Option3 { this };
    Image Image1 { this };
    Image Image2 { this };
    Image Image3 { this };

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();

    // The pictures of the three steps, drawn at their own pixel sizes.
    static QPixmap StepPicture(int step);

private:
    void setupControls();
    void showStep(int step);
};
