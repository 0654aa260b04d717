#pragma once

#include "core/Arrays.h"
#include "drills/DrillOptions.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/FenPeiTiao.h"
#include "platform/ui/Form.h"

#include <memory>
#include <vector>

// The window of task 3: the timed vocabulary drill. Each new word of the lesson is asked
// once, in a random order, with eight English options and 20 seconds on the time bar.
class Vocabulary : public Form
{
public:
    Vocabulary();

    Label Label6 { this, "Label6" };
    Label Label1 { this, "Label1" };
    Label Label9 { this, "Label9" };
    FenPeiTiao FenPeiTiao1 { this, "FenPeiTiao1" };
    CommandButton Command2 { this, "Command2" };
    CommandButton Command5 { this, "Command5" };
    // The clock, the pause before the next word, the pause before the end, the word spoken again.
    Timer Timer1 { this, "Timer1", 1000 };
    Timer Timer2 { this, "Timer2" };
    Timer Timer3 { this, "Timer3" };
    Timer Timer4 { this, "Timer4", 2000 };
    // Label3(0) the pass rule, (1) what to do.
    ControlArray<Label> Label3 { this, "Label3", 0, 1 };
    // The option numbers and texts; a right option's tag is the word.
    ControlArray<Label> Label8 { this, "Label8", 0, DrillOptionCount - 1 };
    ControlArray<Label> Label2 { this, "Label2", 0, DrillOptionCount - 1 };
    // Label4(0) right, (1) wrong, (2) the correctness rate, (3) the number of the word asked.
    ControlArray<Label> Label4 { this, "Label4", 0, 3 };

    Array2<QString, 3> DrillWords; // 0 Chinese, 1 English, 2 pinyin without dots
    qint16 DrillWordCount = 0;
    qint16 WordIndex = 0;
    Array2<QString, 3> WordMeanings; // 1 the meaning, 2 its option slot
    qint16 MeaningCount = 0;
    qint16 RightCount = 0;
    qint16 WrongCount = 0;
    qint16 LastOption = 7;
    float TimeStep = 0;
    qint16 HoverOption = -1;
    bool Answerable = false;
    bool MayLeave = false;

    // The word has been spoken to its end: it is spoken again 2 seconds later.
    void Common05();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;

    void Command2_Click();
    void Command5_Click();
    void Label2_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void Label2_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();

    // The tag of option k: the word for a right option, empty for a wrong one.
    QString OptionTag(int k) const { return m_tags.at(std::size_t(k)); }

private:
    void setupControls();
    void NextWord();
    void RevealAnswer();
    void endOfRun();
    void clearAfterRun();
    void setHover(int k);
    void setOption(int k, const QString& text, const QString& tag);

    std::array<QString, DrillOptionCount> m_tags;
    Label m_rightCaption { this, "m_rightCaption" };
    Label m_wrongCaption { this, "m_wrongCaption" };
    Label m_rateCaption { this, "m_rateCaption" };
    Label m_percent { this, "m_percent" };
    Label m_numberCaption { this, "m_numberCaption" };
    Label m_barCaption { this, "m_barCaption" };
};
