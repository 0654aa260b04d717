#pragma once

#include "drills/QuestionScript.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <memory>
#include <vector>

// The window of task 7: the questions on the lesson, one at a time with up to four
// answers and a tick box beside each. It takes no keys of its own.
class Question : public Form
{
public:
    Question();

    Label Label6 { this, "Label6" };
    Label Label4 { this, "Label4" };
    Label Label5 { this, "Label5" };
    Label Label1 { this, "Label1" };
    TextBox Text1 { this, "Text1" };
    Label Label2 { this, "Label2" };
    CommandButton Command2 { this, "Command2" };
    CommandButton Command1 { this, "Command1" };
    // The message on a question file that is missing, one second after the window opened.
    Timer Timer1 { this, "Timer1", 1000 };
    // Text2(k): the answer beside the tick box Check2(k) ("A" to "D").
    ControlArray<CheckBox> Check2 { this, "Check2", 0, 3 };
    ControlArray<TextBox> Text2 { this, "Text2", 0, 3 };
    // Label3(0) right answers, (1) wrong answers, (2) the verdict of the last question.
    ControlArray<Label> Label3 { this, "Label3", 0, 2 };

    QuestionScript Questions;
    qint16 QuestionCount = 0;
    qint16 CurrentQuestion = 0;
    qint16 RightCount = 0;
    qint16 WrongCount = 0;
    bool MayLeave = false;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void Check2_Click(int Index);
    // "OK" grades the ticks; "Next" shows the next question.
    void Command2_Click();
    void Command1_Click();
    void Timer1_Timer();
    void Text1_MouseUp(int Button, int Shift, float X, float Y);
    void Text2_MouseUp(int Index, int Button, int Shift, float X, float Y);

    void ShowQuestion();

private:
    void setupControls();
    void grade();
    void restart();

    Label m_rightCaption { this, "m_rightCaption" };
    Label m_wrongCaption { this, "m_wrongCaption" };
    // Set when the file holds no question: the message names the file.
    QString m_brokenFile;
};
