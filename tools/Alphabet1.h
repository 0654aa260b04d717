#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <vector>

// The pinyin chart (activity 11): a letter group, one of its syllables, and the syllable
// in each tone it is offered in. Resting the cursor on a tone speaks it again and again
// (through completion code 7) and names the course characters of that reading; a click
// looks it up in the dictionary.
class Alphabet1 : public Form
{
public:
    Alphabet1();
    ~Alphabet1() override;

    ComboBox Combo2 { this, "Combo2", 2 };
    CommandButton Command4 { this, "Command4" };
    CommandButton Command5 { this, "Command5" };
    ComboBox Combo1 { this, "Combo1", 2 };
    CommandButton Command3 { this, "Command3" };
    CommandButton Command2 { this, "Command2" };
    Label Label2 { this, "Label2" };
    // The characters of each tone label's reading.
    QString Label4Tag(int t) const { return m_label4Tag.at(std::size_t(t)); }
    Label Label5 { this, "Label5" };
    CommandButton Command1 { this, "Command1" };
    // The hover delay and the pause before a repetition.
    Timer Timer2 { this, "Timer2", 300, false };
    Timer Timer1 { this, "Timer1", 500, false };
    // Label6(0) the heading, (1) to (4) the names above the tone labels, (5) to (7) the notes.
    ControlArray<Label> Label6 { this, "Label6", 0, 7 };
    // The tone labels of tones 1 to 4.
    ControlArray<Label> Label4 { this, "Label4", 1, 4 };

    qint16 SyllableIndex = 0;
    qint16 HoveredTone = 0;
    qint16 PendingTone = 0;
    qint16 FirstTone = 0;
    bool FirstToneHovered = false;

    // Completion code 7: the syllable has been spoken to its end; it is spoken again after a pause.
    void Common01();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    // Over the window's own surface: the hover ends.
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;
    void Combo2_Click();
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Label4_MouseMove(int Index);
    void Label4_Click(int Index);
    void Timer1_Timer();
    void Timer2_Timer();

    void ShowSyllable(int idx);
    // The syllable of an entry without its bar and flags ("zhu|ang1011" gives zhuang).
    static QString StripBar(const QString& entry);

private:
    void setupControls();
    void showPosition(const QString& trailer);

    std::vector<QString> m_label4Tag = std::vector<QString>(5);
};
