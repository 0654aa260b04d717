#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

// The about box, the panel of the main menu's About item: the product, its version and
// two links, to the web site and to the support mailboxes.
class frmAbout : public Form
{
public:
    frmAbout();

    Label Label1 { this, "Label1" };
    // Label2(0) the title, (1) the version, (2) the author credit, (3) the rights notice,
    // (5) "Visit Morvane", (6) "Contact us"; there is no Label2(4).
    ControlArray<Label> Label2 { this, "Label2", { 0, 1, 2, 6, 5, 3 } };

    // The link showing its hover colour (5 or 6); 3 or less: none.
    qint16 HoveredLink = 0;

    void Form_Load() override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;
    void Label2_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Label2_Click(int Index);

private:
    void setupControls();
};
