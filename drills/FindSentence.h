#pragma once

#include "core/Arrays.h"
#include "core/SentenceTiming.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/FenPeiTiao.h"
#include "platform/ui/Form.h"
#include "platform/ui/MMControl.h"

#include <array>

// The window of task 5: a sentence of the lesson is heard on the window's own player and
// found among three, the other two having two of its characters changed round.
class FindSentence : public Form
{
public:
    FindSentence();

    Label Label6 { this, "Label6" };
    // Label3(0) "No.", (1) the task, (2) the pass rule.
    ControlArray<Label> Label3 { this, "Label3", 0, 2 };
    // The answer buttons "A", "B", "C" and their sentences.
    ControlArray<CommandButton> Command2 { this, "Command2", 0, 2 };
    ControlArray<TextBox> Text1 { this, "Text1", 0, 2 };
    Label Label1 { this, "Label1" };
    Label Label2 { this, "Label2" };
    Label Label14 { this, "Label14" };
    Label Label4 { this, "Label4" };
    Label Label15 { this, "Label15" };
    FenPeiTiao FenPeiTiao1 { this, "FenPeiTiao1" };
    CommandButton Command3 { this, "Command3" };
    CommandButton Command4 { this, "Command4" };
    CommandButton Command5 { this, "Command5" };
    CommandButton Command1 { this, "Command1" };
    // Moves the bar while a sentence plays.
    Timer Timer1 { this, "Timer1", 40 };
    MMControl MMControl1 { this, "MMControl1" };

    // The position in TextLines of the sentence asked, and the number of sentences asked.
    qint16 SentenceIndex = 0;
    qint16 QuestionNumber = 0;
    qint16 RightCount = 0;
    qint16 WrongCount = 0;
    // The box (0 to 2) that holds the sentence heard.
    qint16 RightBox = 0;
    qint32 SoundLength = 0;
    Array1<SentenceTiming> SentenceTimings;
    bool MayLeave = false;

    // The bar stops and empties.
    void Common02();
    // The answer buttons and "Playback" are disabled.
    void Common05();
    void NextQuestion();
    void PlaySegment();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;

    void Command1_Click();
    void Command2_Click(int Index);
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Text1_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void Timer1_Timer();
    void MMControl1_Done(int NotifyCode);

    // What box k shows (before its changed characters are bracketed).
    QString Shown(int k) const { return m_shown.at(std::size_t(k)); }

private:
    void setupControls();
    void endOfRun();
    bool listening() const { return m_listening; }

    std::array<QString, 3> m_shown;
    QString m_sentence;
    bool m_listening = false;
};
