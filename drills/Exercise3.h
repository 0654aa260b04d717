#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QList>
#include <array>

// The window of task 4: the lesson text with Chinese characters taken out at random
// places, each blank numbered "(k)__", filled from up to four candidates at the bottom;
// "Done" scores every blank and lists the keys and results below the window.
class Exercise3 : public Form
{
public:
    Exercise3();

    Label Label6 { this, "Label6" };
    TextBox Text1 { this, "Text1" };
    Label Label7 { this, "Label7" };
    ComboBox Combo1 { this, "Combo1" };
    CommandButton Command1 { this, "Command1" };
    CommandButton Command3 { this, "Command3" };
    Label Label2 { this, "Label2" };
    // The candidates: element 0 the hidden template, 1 to 4 made at Load.
    ControlArray<Label> Label1 { this, "Label1", 0, 0 };
    Label Label14 { this, "Label14" };
    Label Label4 { this, "Label4" };
    Label Label15 { this, "Label15" };
    CommandButton Command4 { this, "Command4" };
    CommandButton Command2 { this, "Command2" };
    // Speaks the candidate under the mouse once it has rested there.
    Timer Timer2 { this, "Timer2", 400 };

    qint16 RightCount = 0;
    qint16 WrongCount = 0;
    qint16 EmptyCount = 0;
    bool MayLeave = false;
    // The Combo1 index last handled (0 = blank 1).
    qint16 CurrentBlank = 0;
    // The candidate label marked under the mouse, 0 for none.
    qint16 HoverCandidate = 0;
    // A candidate has been put into a blank since the last Start.
    bool ClickLe2 = false;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;

    void Text1_MouseUp(int Button, int Shift, float X, float Y);
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Label1_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Label1_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void Timer2_Timer();

    // Selects the "__" of blank k in Text1 (no focus move); a blank the text does not
    // hold selects nothing.
    void SelectBlank(int k);
    // The CharacterIndex entry number candidate i carries ("" for none).
    QString CandidateEntry(int i) const { return m_entries.at(std::size_t(i)); }

private:
    void setupControls();
    void BuildCloze();
    void PickCandidates(int k);
    void setCandidate(int i, const QString& c);
    void score();
    void markCandidate(int i);

    Label m_task { this, "m_task" };
    Label m_rule { this, "m_rule" };
    std::array<QString, 5> m_entries;
    // Where each blank's "(k)" stands in Text1, from 0, line breaks counting two.
    QList<int> m_positions;
};
