#pragma once

#include "core/ui/DialogScript.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/FenPeiTiao.h"
#include "platform/ui/Form.h"

#include <vector>

// The dialogues tool (activity 14). In the first person the learner finds questions by
// keywords, asks one with its letter button and hears one of its answers chosen at
// random; in the second person the computer asks the dialogues of its pool, the learner
// answers, and the next question is the one sharing most characters with the answer,
// until the goodbye closes the window. Every sentence is played from its recording
// (completion code 6) before the dialogue goes on.
class Spoken : public Form
{
public:
    Spoken();
    ~Spoken() override;

    // Row 0 "Ask", rows 1 to 5 "Reply": Chinese, CR LF, English.
    ControlArray<TextBox> Text1 { this, "Text1", 0, 5 };
    // The speaker buttons of rows 0 to 5 and the letter buttons A to E of rows 1 to 5.
    ControlArray<CommandButton> Command2 { this, "Command2", 0, 5 };
    ControlArray<CommandButton> Command1 { this, "Command1", 1, 5 };
    Label Label4 { this, "Label4" };
    Label Label6 { this, "Label6" };
    Label Label3 { this, "Label3" };
    Label Label1 { this, "Label1" };
    OptionButton Option1 { this, "Option1" };
    OptionButton Option2 { this, "Option2" };
    Label Label2 { this, "Label2" };
    CommandButton Command4 { this, "Command4" };
    CommandButton Command5 { this, "Command5" };
    ComboBox Combo1 { this, "Combo1", 0 };
    CommandButton Command3 { this, "Command3" };
    CommandButton Command6 { this, "Command6" };
    FenPeiTiao FenPeiTiao1 { this, "FenPeiTiao1" };
    // The bar's clock while a sentence plays, and the computer's turn.
    Timer Timer1 { this, "Timer1", 40, false };
    Timer Timer2 { this, "Timer2", 1000, false };

    Array1<DialogRecord> DialogTable;
    qint16 DialogCount = 0;
    // Dialogue numbers the computer may still ask: positions 1 to PoolCount count.
    std::vector<qint16> QuestionPool;
    qint16 PoolCount = 0;
    qint16 PoolPos = 0;
    std::vector<qint16> SearchResults;
    qint16 ResultCount = 0;
    qint16 Page = 0;
    qint16 PageCount = 0;
    qint16 ChosenRow = 0;
    qint16 AnswerIndex = 0;
    bool TurnInProgress = false;
    bool AnswerPending = false;

    // Completion code 6: a sentence has played to its end; the dialogue goes on.
    void Common02();
    void NextQuestion(const QString& reply);
    void AddSearchHistory(const QString& text);

    void ResetDialogs();
    void AskQuestion();
    void SpeakRow(int row);
    void AfterReply(int pos, const QString& reply);
    void RemoveFromPool(int d);

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Option1_Click();
    void Option2_Click();
    void Command1_Click(int Index);
    void Command2_Click(int Index);
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    // A selection released in a row is looked up, five characters at most.
    void Text1_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void Combo1_Click();
    void Timer1_Timer();
    void Timer2_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupControls();
    // Question (k 0) or answer k of dialogue d, as a row shows it.
    QString sentenceText(int d, int k) const;
    void showSentence(int row, int d, int k);
    // Plays question or answer k of dialogue d, or the goodbye.
    void playSentence(int d, int k);
    void playGoodbye();
    void play(const QString& path);
    // Dialogue number of a search result (1 to ResultCount), 0 when there is none.
    int resultAt(int place) const;
    int poolAt(int pos) const;
    int answerCountOf(int d) const;
    // Rows 1 to 5 of the page: the first n filled by fill(j) with their buttons on, the rest empty and off.
    void fillRows(int n, const std::function<void(int j)>& fill);
    void enableAfterTurn();
    void selectSearchText();

    // Counts the sounds this window started; a sound that could not start runs the
    // dialogue step from the event loop unless a newer one was started or the window closed.
    quint64 m_playCount = 0;
    bool m_closed = false;
};
