#pragma once

#include "core/SentenceTiming.h"
#include "platform/ui/Form.h"
#include "platform/ui/MMControl.h"
#include "reading/ReadAloudWalk.h"

// The reading window of lessons 81 to 140 (the TV plays), for task 1 (translating the
// text) and task 6 (reading it aloud). The whole text is one recording, played on the
// window's own player and cut into sentences by the lesson's timing file; a slideshow of
// the lesson's pictures runs beside the text. Placed by the openers as the text window is.
class ListeningTV : public Form
{
public:
    ListeningTV();

    Label Label3 { this, "Label3" };
    Label Label2 { this, "Label2" };
    TextBox Text1 { this, "Text1" };
    Image Image1 { this, "Image1" };
    Label Label1 { this, "Label1" };
    ComboBox Combo2 { this, "Combo2" };
    CommandButton Command2 { this, "Command2" };
    CommandButton Command3 { this, "Command3" };
    CommandButton Command5 { this, "Command5" };
    CommandButton Command1 { this, "Command1" };
    // The position label, the slideshow, the live highlight, the warning about missing
    // files, the pause after a sentence of the walk and the next step of the word walk.
    Timer Timer1 { this, "Timer1", 49, false };
    Timer Timer2 { this, "Timer2", 0, false };
    Timer Timer3 { this, "Timer3", 100, false };
    Timer Timer4 { this, "Timer4", 800, false };
    Timer Timer5 { this, "Timer5", 500, false };
    Timer Timer6 { this, "Timer6", 3000, false };
    MMControl MMControl1 { this, "MMControl1" };

    qint16 SentenceNumber = 0;
    Array1<SentenceTiming> SentenceTimings;
    qint32 SoundLength = 0;
    qint16 PictureCount = 0;
    qint16 PictureNumber = 0;
    qint16 FileProblem = 0;
    bool ReplayDone = false;
    bool MayLeave = false;
    // Task 6: the words of the text, then Step 2.
    ReadAloudWalk Walk { Text1, Command5, Timer6, [this] { endWordWalk(); } };

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // Switches the word walk's timer on.
    void Common05();
    void Combo2_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Image1_Click();
    void MMControl1_Done(int NotifyCode);
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
    void Text1_MouseUp(int Button, int Shift, float X, float Y);

    void PlayNextSentence();

private:
    void setupControls();
    void PrepareLesson();
    void ReadAloudSetup();
    void StopAll();
    void highlightSentence(int k);
    void playSentence(int k);
    void showPicture(int k);
    void nextPicture();
    void endWordWalk();
    void finishReadAloud();
    bool hasTimings() const;
    // Task 1 passes or asks when the learner leaves: true when the window stays.
    bool stayAfterTranslationCheck();
};
