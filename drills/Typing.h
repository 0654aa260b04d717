#pragma once

#include "drills/TypingCharacters.h"
#include "platform/ui/Form.h"

#include <QList>

// The window of task 2: the lesson's new characters one at a time, each typed in pinyin
// and picked from the candidates of a small input, with the related expressions below it.
class Typing : public Form
{
public:
    Typing();

    Label Label16 { this, "Label16" };
    Label Label2 { this, "Label2" };
    Label Label11 { this, "Label11" };
    ::Shape Shape1 { this, "Shape1" };
    Image Image3 { this, "Image3" };
    Image Image1 { this, "Image1" };
    Image Image4 { this, "Image4" };
    Label Label3 { this, "Label3" };
    Label Label1 { this, "Label1" };
    Label Label4 { this, "Label4" };
    Label Label7 { this, "Label7" };
    Label Label8 { this, "Label8" };
    Label Label19 { this, "Label19" };
    Label Label5 { this, "Label5" };
    Label Label6 { this, "Label6" };
    Label Label10 { this, "Label10" };
    Label Label17 { this, "Label17" };
    Label Label18 { this, "Label18" };
    Label Label20 { this, "Label20" };
    // The verdict's blink, the close after a pass or an empty lesson, the character spoken.
    Timer Timer1 { this, "Timer1", 400 };
    Timer Timer2 { this, "Timer2", 200 };
    Timer Timer5 { this, "Timer5", 500 };

    // The shared player may hold another sound: a replay plays the character's own file.
    bool SoundReload = false;
    // The character on show waits for its pick.
    bool KeYiShuRu = false;
    // The close image shows its hover picture.
    bool PictureChanged = false;

    QList<TypingCharacter> TypingCharacters;
    qint16 CharCount = 0;
    qint16 CurrentIndex = 0;
    qint16 ShownCount = 0;
    qint16 CorrectCount = 0;
    qint16 WrongCount = 0;
    qint16 Rate = 0;
    qint16 BlinkTicks = 0;
    bool PinyinShown = true;
    bool NoCharacters = false;
    bool MayLeave = false;
    QString SavedMessage;

    // The input: typed letters and the candidates, nine to a page.
    QString Typed;
    QList<PinyinCandidate> Candidates;
    qint16 Page = 0;
    qint16 PageCount = 0;

    void NextCharacter();
    void LoadCharacters();
    void SelectCandidate(int k);
    void ReplayCurrent();
    void AddLetter(const QString& letter);
    void RemoveLetter();
    void BuildCandidates();
    void NextPage();
    void PrevPage();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Click() override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;
    void Label11_Click();
    void Image3_Click();
    void Image3_MouseMove(int Button, int Shift, float X, float Y);
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer5_Timer();

private:
    // The window's own message box took the activation: the learner has not left the window.
    bool m_ownBoxActive = false;

    void setupControls();
    QString scoreLine() const;
    QString pageLine() const;
    void showPageHint();
    void showPinyinLook();
};
