#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

// The numbers tool (activity 12): a cardinal or decimal, an ordinal, a percentage or a
// telephone number is written in Chinese, one cell a reading code, and spoken code by
// code (completion code 16) with the cell being spoken in red. The typed cardinals and
// telephone numbers are kept in two history lists.
class Figure : public Form
{
public:
    Figure();

    Label Label2 { this, "Label2" };
    Label Label3 { this, "Label3" };
    ComboBox Combo2 { this, "Combo2", 0 };
    Label Label1 { this, "Label1" };
    ComboBox Combo3 { this, "Combo3", 2 };
    Label Label8 { this, "Label8" };
    ComboBox Combo6 { this, "Combo6", 2 };
    Label Label14 { this, "Label14" };
    Label Label13 { this, "Label13" };
    ComboBox Combo12 { this, "Combo12", 0 };
    // The "Text to Speech" buttons: 0 cardinal, 1 ordinal, 3 percentage, 6 telephone.
    ControlArray<CommandButton> Command2 { this, "Command2", { 0, 1, 3, 6 } };
    // The "Clear" buttons: 0 cardinal, 5 telephone.
    ControlArray<CommandButton> Command3 { this, "Command3", { 0, 5 } };
    Label Label4 { this, "Label4" };
    Shape Shape1 { this, "Shape1" };
    // Label5(0) is the invisible template; the cells are Label5(1) to Label5(CellCount).
    ControlArray<Label> Label5 { this, "Label5", { 0 } };
    Label Label6 { this, "Label6" };
    Label Label7 { this, "Label7" };
    CommandButton Command1 { this, "Command1" };
    // The steps after choosing in a list: ordinal, percentage, cardinal, telephone.
    Timer Timer1 { this, "Timer1", 100, false };
    Timer Timer2 { this, "Timer2", 100, false };
    Timer Timer3 { this, "Timer3", 100, false };
    Timer Timer4 { this, "Timer4", 100, false };

    QString NumberCode;
    qint16 CellCount = 0;
    QString ShownCode;
    // 1 the cardinal list, 2 the telephone list: an entry was added since the load.
    bool ListChanged[3] = { false, false, false };

    // Completion code 16: the next code is spoken.
    void Play1();
    void ShowAndSpeak(const QString& code);
    // Writes the lists that changed; a list that cannot be written is named in a warning.
    void SaveNumberLists();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    // Close (also Esc): the dictionary is hidden here, not by the unload.
    void Command1_Click();
    void Command2_Click(int Index);
    void Command3_Click(int Index);
    void Label5_Click(int Index);
    void Combo2_Click();
    void Combo3_Click();
    void Combo6_Click();
    void Combo12_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();

private:
    void setupControls();
    void removeCells();
    // Appends the box's text to its list when it is not there yet.
    void remember(ComboBox& box, int list);
};
