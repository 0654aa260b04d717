/*
 * Runs the timed vocabulary drill. Start shuffles the lesson's words into DrillWords, and NextWord
 * shows each word with options from ChooseDrillOptions and starts the time bar. A click or a full
 * bar leads to RevealAnswer, which waits MeaningCount times two seconds on Timer2 for the next
 * word, or on Timer3 before endOfRun. The word's syllables are queued when it is shown and again
 * two seconds after each queue end, through Common05 and Timer4. endOfRun settles the outcome with
 * EndOfRun, and Form_Unload may refuse the close.
 */
#include "drills/Vocabulary.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/Pinyin.h"
#include "core/ui/LessonMenus.h"
#include "core/ui/Progress.h"
#include "core/ui/Sound.h"
#include "core/ui/TaskRules.h"
#include "platform/base/Random.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"

namespace
{

// The task number given to EndOfRun and StayInTask.
constexpr int Task = 3;
constexpr quint32 Red = 255;
constexpr quint32 Black = 0;
constexpr int OptionWidth = 6540;
// A word's answer stays shown this long for each of its meanings.
constexpr int PausePerMeaning = 2000;

} // namespace

Vocabulary::Vocabulary()
    : Form(QStringLiteral("Vocabulary"))
{
    setupControls();
}

void Vocabulary::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 6300);
    setCaption(QStringLiteral("Vocabulary"));
    // The form sees keys before its controls, so Escape reaches Form_KeyUp whichever control has
    // the focus.
    KeyPreview = true;

    Label6.Move(240, 120, 2400, 255);
    Label6.setFontBold(true);
    Label3(1).Move(240, 420, 11040, 435);
    Label3(1).setWordWrap(true);
    Label3(1).setCaption(QStringLiteral("Your task is to find out the correct English meanings of the Chinese "
                                        "vocabulary showing above. Pay attention to related sentences on the "
                                        "Dictionary window, please."));
    Label1.Move(240, 900, 11040, 795);
    Label1.setFont(QStringLiteral("serif"), 27.75);
    Label1.setAlignment(Label::Center);

    // Each option stands 35 twips below the one before it.
    int top = 1800;
    for (int i = 0; i <= LastOption; ++i) {
        Label& number = Label8(i);
        Label& option = Label2(i);
        number.Move(240, top, 660, 330);
        number.setFont(QStringLiteral("Microsoft Sans Serif"), 12);
        number.setCaption(i == 0 ? QStringLiteral("  1.  ") : QString::number(i + 1) + QStringLiteral(".  "));
        number.setVisible(false);
        option.Move(900, top, 6705, 330);
        option.setFont(QStringLiteral("Microsoft Sans Serif"), 12);
        option.setVisible(false);
        // Each row starts below the one before it; with a height of 330, the rows begin at 1800,
        // 2165 and 2530.
        top += option.Height() + 35;
    }
    // The handlers get the index of the option row that raised the event.
    Label2.on(&Label::MouseUp,
        [this](int Index, int Button, int Shift, float X, float Y) { Label2_MouseUp(Index, Button, Shift, X, Y); });
    Label2.on(&Label::MouseMove,
        [this](int Index, int Button, int Shift, float X, float Y) { Label2_MouseMove(Index, Button, Shift, X, Y); });

    const int column = 7800;
    m_rightCaption.Move(column, 1800, 1800, 255);
    m_rightCaption.setCaption(QStringLiteral("Correct"));
    m_wrongCaption.Move(column, 2160, 1800, 255);
    m_wrongCaption.setCaption(QStringLiteral("Wrong"));
    m_rateCaption.Move(column, 2520, 1800, 255);
    m_rateCaption.setCaption(QStringLiteral("Correctness Rate"));
    m_numberCaption.Move(column, 2880, 1800, 255);
    m_numberCaption.setCaption(QStringLiteral("No."));
    for (int k = 0; k <= 3; ++k) {
        // Rows sit 360 twips apart, matching the four captions at 1800, 2160, 2520 and 2880, so
        // each count stands beside its caption.
        Label4(k).Move(column + 1920, 1800 + 360 * k, 600, 255);
        Label4(k).setAlignment(Label::RightJustify);
        Label4(k).setCaption(QStringLiteral("0"));
    }
    m_percent.Move(column + 2580, 2520, 255, 255);
    m_percent.setCaption(QStringLiteral("%"));

    Label9.Move(column, 3360, 3480, 1095);
    Label9.setFont(QStringLiteral("Microsoft Sans Serif"), 20.25, true);
    Label9.setForeColor(0x0000FF);
    Label9.setAlignment(Label::Center);
    // With no background filled, the feedback lying over the options does not paint them out.
    Label9.setBackStyle(0);

    Label3(0).Move(240, 4860, 7200, 255);
    Label3(0).setForeColor(0x0000C0);
    Label3(0).setCaption(QStringLiteral("To complete this task, your correctness rate must reach 80%"));

    m_barCaption.Move(240, 5280, 1500, 255);
    m_barCaption.setCaption(QStringLiteral("Time progressbar:"));
    FenPeiTiao1.Move(1800, 5220, 6000, 330);

    Command2.Move(8280, 5160, 1335, 495);
    Command2.setCaption(QStringLiteral("Start"));
    Command2.Click = [this] { Command2_Click(); };
    Command5.Move(9840, 5160, 1335, 495);
    Command5.setCaption(QStringLiteral("Close"));
    Command5.Click = [this] { Command5_Click(); };

    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    Timer3.onTimer = [this] { Timer3_Timer(); };
    Timer4.onTimer = [this] { Timer4_Timer(); };

    setTabOrder(&Command2, &Command5);
}

void Vocabulary::Form_Load()
{
    Label1.setCaption(QString());
    // Timer1 adds one step each second, so the bar fills in 20 ticks. With the bar 6000 wide, each
    // step is 300.
    TimeStep = float(FenPeiTiao1.Width()) / 20;
    LastOption = 7;
    // Cleared again in Form_Unload.
    VocabularyDrillOpen = true;
    // The end of the word's syllable queue comes back here.
    RegisterQueueEndStep(*this, QueueEndVocabulary, [this] { Common05(); });
    Label1.setCaption(QString::number(WordCount) + QStringLiteral(" vocabulary"));
    // Passed on to EndOfRun and StayInTask.
    MayLeave = !FrontierTask();
    // A run needs a word to ask.
    if (WordCount < 1)
        Command2.setEnabled(false);
}

void Vocabulary::Common05()
{
    Timer4.setEnabled(true);
}

void Vocabulary::Command2_Click()
{
    // The button stays disabled from the start of a run until endOfRun, so a second run cannot
    // start over the first.
    if (!Command2.isEnabled() || WordCount < 1)
        return;
    Command2.setEnabled(false);
    RightCount = WrongCount = 0;
    Label1.setCaption(QString());
    Label9.setCaption(QString());
    FenPeiTiao1.Common01(0.0);
    for (int k = 0; k <= 3; ++k)
        Label4(k).setCaption(QStringLiteral("0"));

    DrillWordCount = WordCount;
    Randomize();
    WordIndex = 0;

    // The order: each word drawn once from those left.
    Array2<QString, 3> left;
    // The count is capped by the table's entries, and the pinyin is kept without punctuation for
    // the syllable queue.
    for (int i = 1; i <= DrillWordCount && i <= WordTable.entries(); ++i)
        left.appendEntry({ WordTable(0, i), WordTable(1, i), StripPunct(WordTable(2, i)) });
    DrillWordCount = qint16(left.entries());
    DrillWords.clear();
    std::vector<std::array<QString, 3>> pool;
    for (int i = 1; i <= left.entries(); ++i)
        pool.push_back({ left(0, i), left(1, i), left(2, i) });
    // Each word is drawn without replacement. With five left, Rnd() of 0.9 gives k of 4, and that
    // entry leaves the pool. qBound keeps k in range even when Rnd() * r reaches r.
    for (int i = 1; i <= DrillWordCount; ++i) {
        const int r = int(pool.size());
        const int k = qBound(0, int(Rnd() * r), r - 1);
        DrillWords.appendEntry(pool.at(std::size_t(k)));
        pool.erase(pool.begin() + k);
    }
    // WordIndex goes from 0 to 1 here, as DrillWords is 1-based.
    NextWord();
}

void Vocabulary::NextWord()
{
    WordMeanings.clear();
    Randomize();
    Label9.setCaption(QString());
    ++WordIndex;
    const QString word = DrillWords(0, WordIndex);
    Label1.setCaption(word);

    QStringList english;
    for (int i = 1; i <= DrillWordCount; ++i)
        english.append(DrillWords(1, i));
    // The word's own English is at the 0-based position WordIndex - 1 of this list.
    const DrillOptions options = ChooseDrillOptions(english, WordIndex - 1);
    MeaningCount = qint16(options.Meanings.size());
    for (int m = 0; m < MeaningCount; ++m)
        WordMeanings.appendEntry(
            { QString(), options.Meanings.at(m), QString::number(options.MeaningSlot[std::size_t(m)]) });

    for (int i = 0; i <= LastOption; ++i) {
        const QString& text = options.Text[std::size_t(i)];
        const bool right = options.Right[std::size_t(i)];
        // Only a right option carries the word as its tag, which Label2_MouseUp compares against.
        setOption(i, text, right ? word : QString());
        // A slot left without a text (a lesson of very few words) shows nothing.
        const bool shown = right || !text.isEmpty();
        Label2(i).setVisible(shown);
        Label8(i).setVisible(shown);
        Label2(i).setForeColor(Black);
    }

    FenPeiTiao1.Common01(0.0);
    // The number shown is the answers so far plus the one being asked.
    Label4(3).setCaption(QString::number(RightCount + WrongCount + 1));
    Timer1.setEnabled(true);
    Answerable = true;
    // The feedback lies over the options and must not take their clicks.
    Label9.lower();

    // When this queue ends, the step registered in Form_Load calls Common05, which arms Timer4 to
    // speak the word again.
    QueueSyllables(DrillWords(2, WordIndex));
    // The dictionary above shows the word, the open lesson's row chosen.
    Windows::Load<Dictionary>().Common01(word, -1);
}

void Vocabulary::setOption(int k, const QString& text, const QString& tag)
{
    Label& option = Label2(k);
    option.setCaption(QLatin1Char(' ') + text + QLatin1Char(' '));
    option.setWidth(OptionWidth);
    m_tags[std::size_t(k)] = tag;
}

void Vocabulary::Timer4_Timer()
{
    Timer4.setEnabled(false);
    // Timer4 fires once per arming: the next queue end re-arms it. This repeats until RevealAnswer
    // or endOfRun disables it.
    QueueSyllables(DrillWords(2, WordIndex));
}

void Vocabulary::Timer1_Timer()
{
    float A = float(FenPeiTiao1.Value) + TimeStep;
    FenPeiTiao1.Common01(A);
    // Once the bar's Value reaches its Width, the time is up.
    if (FenPeiTiao1.Width() > FenPeiTiao1.Value)
        return;
    // The time is up: it counts as a wrong answer.
    Timer1.setEnabled(false);
    ++WrongCount;
    Label9.setCaption(QStringLiteral("Carry on!\n继续努力!"));
    PlaySound(AppFolder + CarryOnSound(), 0);
    Label4(1).setCaption(QString::number(WrongCount));
    RevealAnswer();
}

void Vocabulary::Label2_MouseUp(int Index, int Button, int Shift, float X, float Y)
{
    // After RevealAnswer, further clicks on the same word are ignored.
    if (!Answerable)
        return;
    const QString word = DrillWords(0, WordIndex);
    QString tag = OptionTag(Index);
    // Trailing blanks are trimmed before the tag is compared with the word.
    while (tag.endsWith(QLatin1Char(' ')))
        tag.chop(1);
    if (tag == word) {
        // Both the clicked option and every option tagged with the word turn red.
        for (int i = 0; i <= LastOption; ++i)
            if (i == Index || OptionTag(i) == word)
                Label2(i).setForeColor(Red);
        ++RightCount;
        Label9.setCaption(QStringLiteral("Good job!\n正确!"));
        PlaySound(AppFolder + RightSound(), 0);
        RevealAnswer();
        Label4(0).setCaption(QString::number(RightCount));
    } else {
        ++WrongCount;
        Label9.setCaption(QStringLiteral("Be careful!\n仔细点!"));
        PlaySound(AppFolder + CarefulSound(), 0);
        Label4(1).setCaption(QString::number(WrongCount));
        // The wrong pick stays black; RevealAnswer then hides it unless its slot holds one of the
        // meanings.
        Label2(Index).setForeColor(Black);
        RevealAnswer();
    }
}

void Vocabulary::RevealAnswer()
{
    Answerable = false;
    Timer1.setEnabled(false);
    Timer4.setEnabled(false);
    // Only the slots of the word's meanings stay, shown in red; every other option is hidden.
    for (int i = 0; i <= LastOption; ++i) {
        bool meaning = false;
        for (int m = 1; m <= MeaningCount; ++m)
            meaning = meaning || WordMeanings(2, m) == QString::number(i);
        if (meaning)
            Label2(i).setForeColor(Red);
        else
            Label2(i).setVisible(false);
    }
    Label4(2).setCaption(QString::number(RatePercent(RightCount, RightCount + WrongCount)));
    // The last word's pause goes to Timer3, which ends the run. With 10 words, the 10th answer
    // makes the sum 10.
    Timer& pause = RightCount + WrongCount >= DrillWordCount ? Timer3 : Timer2;
    // Setting the interval restarts the countdown before the timer is enabled.
    pause.setInterval(MeaningCount * PausePerMeaning);
    pause.setEnabled(true);
}

void Vocabulary::Timer2_Timer()
{
    Timer2.setEnabled(false);
    NextWord();
}

void Vocabulary::Timer3_Timer()
{
    endOfRun();
}

void Vocabulary::endOfRun()
{
    Timer3.setEnabled(false);
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    // Stops any sound still playing before the outcome is shown.
    CloseSharedPlayer();
    Timer4.setEnabled(false);
    for (int i = 0; i <= LastOption; ++i) {
        Label2(i).setVisible(false);
        Label8(i).setVisible(false);
        Label2(i).setForeColor(Black);
    }
    Command2.setEnabled(true);

    // The rate is read back from the label, where RevealAnswer last wrote it.
    const QString rate = Label4(2).Caption();
    switch (EndOfRun(Task, ShownRate(rate) >= PassRate, MayLeave)) {
    case RunEnd::Close:
        // Nothing of the window is touched after its close.
        Windows::Unload(this);
        return;
    // A failed run keeps the last word and feedback shown.
    case RunEnd::Failed:
        return;
    case RunEnd::Review:
        MsgBox(QStringLiteral("Your correctness rate is ") + rate + QStringLiteral("%."), vbInformation,
            QStringLiteral("Notice"));
        clearAfterRun();
        return;
    case RunEnd::Stay:
        clearAfterRun();
        return;
    }
}

void Vocabulary::clearAfterRun()
{
    FenPeiTiao1.Common01(0.0);
    Label1.setCaption(QString());
    Label9.setCaption(QString());
}

void Vocabulary::Label2_MouseMove(int Index, int Button, int Shift, float X, float Y)
{
    // Fonts are touched only when the hover moves to another option.
    if (Index != HoverOption)
        setHover(Index);
}

void Vocabulary::Form_MouseMove(int Button, int Shift, float X, float Y)
{
    // Moving over the form itself clears the underline; -1 means no option.
    setHover(-1);
}

// The option under the mouse is underlined.
void Vocabulary::setHover(int k)
{
    if (HoverOption >= 0 && HoverOption <= LastOption) {
        QFont f = Label2(HoverOption).font();
        f.setUnderline(false);
        // QLabel's QFont overload is named, because Label's own setFont takes a font name and
        // size.
        Label2(HoverOption).QLabel::setFont(f);
    }
    if (k >= 0 && k <= LastOption) {
        QFont f = Label2(k).font();
        f.setUnderline(true);
        Label2(k).QLabel::setFont(f);
    }
    HoverOption = qint16(k);
}

void Vocabulary::Command5_Click()
{
    // The close goes through Form_Unload, which may cancel it.
    Windows::Unload(this);
}

void Vocabulary::Form_KeyUp(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyEscape)
        Command5_Click();
}

void Vocabulary::Form_Unload(int& Cancel)
{
    // While the learner must stay in the task, the close is refused and the window stays open.
    if (StayInTask(Task, MayLeave)) {
        Cancel = 1;
        return;
    }
    // The task state is reset and the lesson menus come back, so no sound callback or drill flag
    // outlives the window.
    CloseSharedPlayer();
    HideDictionary();
    VocabularyDrillOpen = false;
    CurrentTask = 0;
    SoundCallbackCode = 0;
    ShowLessonMenus();
    FocusTaskReached();
}
