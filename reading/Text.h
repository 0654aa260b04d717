#pragma once

#include "platform/ui/FenPeiTiao.h"
#include "platform/ui/Form.h"
#include "reading/ReadAloudWalk.h"

// The reading window of lessons 1 to 80, for task 1 (translating the text) and task 6
// (reading it aloud). The task-1 opener puts the notepad and the dictionary above it
// and the word list below it; the task-6 opener the related expressions below it. Each
// line of the text has its own recording, played on the shared player.
class Text : public Form
{
public:
    Text();

    TextBox Text1 { this, "Text1" };
    ComboBox Combo1 { this, "Combo1" };
    CommandButton Command3 { this, "Command3" };
    CommandButton Command4 { this, "Command4" };
    CommandButton Command2 { this, "Command2" };
    CommandButton Command5 { this, "Command5" };
    CommandButton Command1 { this, "Command1" };
    Label Label1 { this, "Label1" };
    Label Label2 { this, "Label2" };
    Label Label3 { this, "Label3" };
    Label Label4 { this, "Label4" };
    FenPeiTiao FenPeiTiao1 { this, "FenPeiTiao1" };
    // The warning about the recordings, the playing bar, the next step of task 6.
    Timer Timer1 { this, "Timer1", 1000, false };
    Timer Timer2 { this, "Timer2", 40, false };
    Timer Timer5 { this, "Timer5", 3000, false };

    qint16 SentenceNumber = 0;
    bool MayLeave = false;
    // Task 6: the words of the text, then every line once.
    ReadAloudWalk Walk { Text1, Command5, Timer5, [this] { endWordWalk(); } };

    // A line's recording has ended.
    void Common01();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void FenPeiTiao1_MouseDown(float& X);
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer5_Timer();
    void Text1_MouseUp(int Button, int Shift, float X, float Y);

    // The next line of the sentence walk.
    void PlayNextSentence();

private:
    void setupControls();
    void TranslationSetup();
    void ReadAloudSetup();
    void PlaySentence();
    void highlightLine(int k);
    void endWordWalk();
    void finishReadAloud();
    // Task 1 passes or asks when the learner leaves: true when the window stays.
    bool stayAfterTranslationCheck();
};
