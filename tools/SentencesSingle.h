#pragma once

#include "platform/ui/FenPeiTiao.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListView.h"

// The everyday-sentences tool (activity 13): the spoken sentences by category, or found
// by English or Chinese keywords; a sentence chosen in the list is shown in Chinese and
// English and spoken syllable by syllable.
class SentencesSingle : public Form
{
public:
    SentencesSingle();

    Label Label3 { this, "Label3" };
    ComboBox Combo1 { this, "Combo1", 0 };
    CommandButton Command3 { this, "Command3" };
    Label Label4 { this, "Label4" };
    Label Label5 { this, "Label5" };
    ComboBox Combo2 { this, "Combo2", 2 };
    Label Label1 { this, "Label1" };
    Label Label2 { this, "Label2" };
    ListView ListView1 { this, "ListView1" };
    TextBox Text1 { this, "Text1" };
    CommandButton Command1 { this, "Command1" };
    CommandButton Command6 { this, "Command6" };
    FenPeiTiao FenPeiTiao1 { this, "FenPeiTiao1" };
    // The deferred loading step, so that the window is on screen while the sentences load.
    Timer Timer1 { this, "Timer1", 300, false };

    // SyllableTokens hold the syllables of the sentence in Text1.
    bool SentenceShown = false;

    // The place among the shown sentence's syllables of the character at position (from 1)
    // of Text1; 0 when no sentence is selected in the list.
    int SelectedCharIndex(int position) const;
    void AddSearchHistory(const QString& keywords);
    // The keywords without ASCII punctuation, digits, brackets and Chinese marks.
    static QString CleanKeywords(const QString& text);

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Timer1_Timer();
    void Combo2_Click();
    // A history item chosen: it is searched at once.
    void Combo1_Click();
    // Search.
    void Command3_Click();
    // Ask us: the mail program, addressed to the course's makers.
    void Command1_Click();
    // Close.
    void Command6_Click();
    void ListView1_ItemClick(int Index);
    // Selection look-up: with the automatic look-up cleared, one character shows its own
    // reading in the sentence on show.
    void Text1_MouseUp(int Button, int Shift, float X, float Y);
    void Combo1_GotFocus();

private:
    void setupControls();
    void enableControls();
    void addRow(int record, const QString& serial, const QString& sentence);

    QList<QStringList> m_rows;
};
