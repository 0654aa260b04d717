#pragma once

#include "drills/QuestionScript.h"
#include "platform/Form.h"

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
    // Text2(k): the answer beside the tick box Check2(k) ("A" to "D").
    TextBox& Text2(int k) { return *m_text2.at(std::size_t(k)); }
    CheckBox& Check2(int k) { return *m_check2.at(std::size_t(k)); }
    // Label3(0) right answers, (1) wrong answers, (2) the verdict of the last question.
    Label& Label3(int k) { return *m_label3.at(std::size_t(k)); }
    CommandButton Command2 { this, "Command2" };
    CommandButton Command1 { this, "Command1" };
    // The message on a question file that is missing, one second after the window opened.
    Timer Timer1 { this, "Timer1", 1000 };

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

    void ShowQuestion();

private:
    void setupControls();
    void grade();
    void restart();

    std::vector<std::unique_ptr<TextBox>> m_text2;
    std::vector<std::unique_ptr<CheckBox>> m_check2;
    std::vector<std::unique_ptr<Label>> m_label3;
    Label m_rightCaption { this, "m_rightCaption" };
    Label m_wrongCaption { this, "m_wrongCaption" };
    // Set when the file holds no question: the message names the file.
    QString m_brokenFile;
};
