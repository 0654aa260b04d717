/*
 * Shows the lesson's new words one at a time. The combo lists column 0 of WordTable, and picking
 * an entry fills the three large labels from columns 0 to 2, speaks the word and refills the
 * related-expressions list if it is loaded. Timer1 selects the first entry half a second after
 * load. The arrow buttons only move the combo index. The mouse handlers draw on the form with its
 * pen, and label mouse events are shifted into form coordinates so that strokes continue across
 * the labels. Closing resets the task and closes the dictionary, the shared player and the related
 * list.
 */
#include "reading/Newwords.h"

#include "core/Module1.h"
#include "core/Pinyin.h"
#include "core/ui/LessonMenus.h"
#include "core/ui/Sound.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "reading/Expressions_Related.h"
#include "reading/RelatedRows.h"

namespace
{

constexpr quint32 Red = 255;
constexpr quint32 DarkBlue = 0xC00000;
constexpr int PenWidth = 4;

int wordEntries()
{
    // The smaller of the declared count and the table's entries bounds every index into WordTable.
    return qMin(int(WordCount), WordTable.entries());
}

} // namespace

Newwords::Newwords()
    : Form(QStringLiteral("Newwords"))
{
    setupControls();
}

void Newwords::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 5400);
    setCaption(QStringLiteral("New words"));
    // KeyPreview lets Form_KeyUp see Escape while a control has the focus.
    KeyPreview = true;
    // PSet draws in this colour and width.
    setForeColor(Red);
    setDrawWidth(PenWidth);

    Label11.Move(240, 120, 2400, 255);
    Label11.setFontBold(true);
    Label4.Move(2760, 120, 8550, 435);
    Label4.setWordWrap(true);
    Label4.setCaption(QStringLiteral("Your can view the new words and phrases of the lesson here. And you can write "
                                     "Chinese characters here, too."));

    // The word labels lie on the pad: strokes cross them.
    Label1(0).Move(240, 720, 11070, 1815);
    Label1(0).setFont(QStringLiteral("serif"), 60);
    Label1(1).Move(240, 2640, 11070, 615);
    Label1(1).setFont(QStringLiteral("Times New Roman"), 24);
    Label1(1).setForeColor(DarkBlue);
    Label1(2).Move(240, 3300, 11070, 855);
    Label1(2).setFont(QStringLiteral("Times New Roman"), 15.75);
    Label1(2).setWordWrap(true);
    for (int i = 0; i <= 2; ++i) {
        Label1(i).setAlignment(Label::Center);
        Label1(i).setBackStyle(0);
    }
    Label1.on(&Label::MouseDown, [this](int Index, int Button, int Shift, float X, float Y) {
        // Label coordinates plus the label's Left and Top give form coordinates. For example, X =
        // 100 on Label1(1) becomes 340.
        Form_MouseDown(Button, Shift, X + float(Label1(Index).Left()), Y + float(Label1(Index).Top()));
    });
    Label1.on(&Label::MouseMove, [this](int Index, int Button, int Shift, float X, float Y) {
        Form_MouseMove(Button, Shift, X + float(Label1(Index).Left()), Y + float(Label1(Index).Top()));
    });
    Label1.on(&Label::MouseUp, [this](int Index, int Button, int Shift, float X, float Y) {
        Form_MouseUp(Button, Shift, X + float(Label1(Index).Left()), Y + float(Label1(Index).Top()));
    });

    Label3.Move(240, 4740, 1200, 255);
    Combo1.Move(1500, 4680, 3135, 315);
    Combo1.Click = [this] { Combo1_Click(); };
    Command6.setCaption(QStringLiteral("<<"));
    Command6.setToolTip(QStringLiteral(" Previous "));
    Command6.setEnabled(false);
    Command6.Move(4755, 4680, 615, 315);
    Command6.Click = [this] { Command6_Click(); };
    Command2.setCaption(QStringLiteral(">>"));
    Command2.setToolTip(QStringLiteral(" Next "));
    Command2.setEnabled(false);
    Command2.Move(5445, 4680, 615, 315);
    Command2.Click = [this] { Command2_Click(); };
    Command3.setCaption(QStringLiteral("Playback"));
    Command3.Move(8040, 4620, 1335, 435);
    Command3.Click = [this] { Command3_Click(); };
    Command1.setCaption(QStringLiteral("Close"));
    Command1.Move(9675, 4620, 1335, 435);
    Command1.Click = [this] { Command1_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void Newwords::Form_Load()
{
    // WordsIndex points at the first word before any is shown; Started then lets "Playback" speak
    // it.
    WordsIndex = 1;
    Label3.setCaption(QStringLiteral("0 / ") + QString::number(WordCount) + QLatin1Char(' '));
    for (int i = 1; i <= wordEntries(); ++i)
        Combo1.AddItem(QString::number(i) + QStringLiteral(". ") + WordTable(0, i));
    Command2.setEnabled(true);
    Started = true;
}

void Newwords::Timer1_Timer()
{
    Timer1.setEnabled(false);
    // With no words the controls that need one are switched off.
    if (Combo1.ListCount() > 0) {
        Combo1.setListIndex(0);
    } else {
        Combo1.setEnabled(false);
        Command2.setEnabled(false);
        Command3.setEnabled(false);
    }
}

void Newwords::Combo1_Click()
{
    const int j = Combo1.ListIndex();
    // Ignores index −1, meaning nothing selected, and entries past the table.
    if (j < 0 || j >= wordEntries())
        return;
    WordsIndex = qint16(j + 1);
    Command6.setEnabled(WordsIndex > 1);
    // ">>" stays on until the last entry.
    Command2.setEnabled(WordsIndex < Combo1.ListCount());
    Label1(2).setCaption(WordTable(1, WordsIndex));
    Label1(1).setCaption(ToneMarks(WordTable(2, WordsIndex)));
    Label3.setCaption(QString::number(WordsIndex) + QStringLiteral(" / ") + QString::number(WordCount));
    Label1(0).setCaption(WordTable(0, WordsIndex));
    SpeakWord();
    // The related list is refilled only while it is loaded, with the word's punctuation stripped.
    if (Expressions_Related* related = Windows::Loaded<Expressions_Related>())
        related->Common02(StripPunct(Label1(0).Caption()), Label1(2).Caption());
}

void Newwords::SpeakWord()
{
    // "Playback" before the first word is shown may come in a lesson without words.
    if (WordsIndex < 1 || WordsIndex > wordEntries())
        return;
    const QString w = StripPunct(WordTable(0, WordsIndex));
    const QString q = WordTable(2, WordsIndex);
    // A single character plays its syllable file directly and records its tone in PlayingTone; a
    // longer word queues its syllables from the stripped pinyin.
    if (w.size() == 1) {
        const SyllableSound sound = SyllableSoundOf(q);
        PlayingTone = sound.Tone;
        PlaySound(AppFolder + sound.File, 0);
    } else {
        QueueSyllables(StripPunct(q));
    }
}

void Newwords::Command6_Click()
{
    if (Combo1.ListIndex() > 0)
        Combo1.setListIndex(Combo1.ListIndex() - 1);
}

void Newwords::Command2_Click()
{
    if (Combo1.ListIndex() < Combo1.ListCount() - 1)
        Combo1.setListIndex(Combo1.ListIndex() + 1);
}

void Newwords::Command3_Click()
{
    if (Started)
        SpeakWord();
}

void Newwords::Command1_Click()
{
    Windows::Unload(this);
}

void Newwords::Form_MouseDown(int Button, int Shift, float X, float Y)
{
    // The left button starts a stroke with a dot; any other button clears the pad.
    if (Button == vbLeftButton) {
        PaintNow = true;
        PSet(X, Y);
    } else {
        Cls();
    }
}

void Newwords::Form_MouseMove(int Button, int Shift, float X, float Y)
{
    if (PaintNow)
        PSet(X, Y);
}

void Newwords::Form_MouseUp(int Button, int Shift, float X, float Y)
{
    PaintNow = false;
}

// The viewer moves no focus when it closes.
void Newwords::Form_Unload(int& Cancel)
{
    // Clearing CurrentTask comes first, so that the windows closed after it no longer see a
    // running task.
    CurrentTask = 0;
    HideDictionary();
    CloseSharedPlayer();
    Windows::Unload<Expressions_Related>();
    ShowLessonMenus();
}

void Newwords::Form_KeyUp(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyEscape)
        Command1_Click();
}
