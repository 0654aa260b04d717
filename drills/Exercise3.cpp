#include "drills/Exercise3.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/ui/LessonMenus.h"
#include "core/ui/Progress.h"
#include "core/ui/Sound.h"
#include "core/ui/TaskRules.h"
#include "drills/Cloze.h"
#include "drills/Result1.h"
#include "platform/base/Random.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "reading/SelectionLookup.h"

namespace
{

constexpr int Task = 4;
constexpr int Candidates = 4;
constexpr int CandidateGap = 26;
// Listening lessons start at this position of the lesson chooser's list.
constexpr int FirstListeningIndex = 80;

// The CharacterIndex entry of a character, as text; "" when it has none.
QString entryOf(const QString& c)
{
    for (int e = 1; e <= CharacterCount && e <= CharacterIndex.size(); ++e)
        if (CharacterIndex(e).Char == c)
            return QString::number(e);
    return QString();
}

} // namespace

Exercise3::Exercise3()
    : Form(QStringLiteral("Exercise3"))
{
    setupControls();
}

void Exercise3::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 5400);
    setCaption(QStringLiteral("Fill in the blanks"));
    KeyPreview = true;

    Label6.Move(240, 120, 2400, 255);
    Label6.setFontBold(true);
    m_task.Move(240, 420, 11040, 255);
    m_task.setCaption(QStringLiteral("Your task is to correctly fill in the blacks with the Chinese characters "
                                     "listed at the bottom of this window."));

    Text1.Move(240, 780, 11040, 2520);
    Text1.setMultiLine(true);
    Text1.setScrollBars(2);
    Text1.setLocked(true);
    Text1.setFont(QStringLiteral("Microsoft Sans Serif"), 14);
    Text1.MouseUp = [this](int b, int s, float x, float y) { Text1_MouseUp(b, s, x, y); };

    Label7.Move(240, 3480, 1800, 255);
    Label7.setCaption(QStringLiteral("Please select a blank"));
    Combo1.Move(2100, 3420, 1500, 315);
    Combo1.setEnabled(false);
    Combo1.Click = [this] { Combo1_Click(); };
    Command1.Move(3720, 3420, 495, 315);
    Command1.setCaption(QStringLiteral("<<"));
    Command1.setToolTip(QStringLiteral(" Previous "));
    Command1.setEnabled(false);
    Command1.Click = [this] { Command1_Click(); };
    Command3.Move(4260, 3420, 495, 315);
    Command3.setCaption(QStringLiteral(">>"));
    Command3.setToolTip(QStringLiteral(" Next "));
    Command3.setEnabled(false);
    Command3.Click = [this] { Command3_Click(); };
    Label2.Move(4920, 3480, 4200, 255);
    Label2.setCaption(QStringLiteral("and then select a character to fill in it"));

    Label1(0).Move(240, 3900, 600, 540);
    Label1(0).setFont(QStringLiteral("Times New Roman"), 18);
    Label1(0).setAlignment(Label::Center);
    Label1(0).setVisible(false);
    Label1.on(&Label::MouseMove,
        [this](int Index, int Button, int Shift, float X, float Y) { Label1_MouseMove(Index, Button, Shift, X, Y); });
    Label1.on(&Label::MouseUp,
        [this](int Index, int Button, int Shift, float X, float Y) { Label1_MouseUp(Index, Button, Shift, X, Y); });

    Label14.Move(6240, 4020, 1500, 255);
    Label14.setCaption(QStringLiteral("Correctness Rate"));
    Label4.Move(7800, 4020, 600, 255);
    Label4.setAlignment(Label::RightJustify);
    Label4.setCaption(QStringLiteral("0"));
    Label15.Move(8460, 4020, 255, 255);
    Label15.setCaption(QStringLiteral("%"));

    m_rule.Move(240, 4620, 7200, 255);
    m_rule.setForeColor(0x0000C0);
    m_rule.setCaption(QStringLiteral("To complete this task, your correctness rate must reach 80%"));

    Command4.Move(8280, 4740, 1335, 495);
    Command4.setCaption(QStringLiteral("Start"));
    Command4.Click = [this] { Command4_Click(); };
    Command2.Move(9840, 4740, 1335, 495);
    Command2.setCaption(QStringLiteral("Close"));
    Command2.Click = [this] { Command2_Click(); };

    Timer2.onTimer = [this] { Timer2_Timer(); };

    setTabOrder(&Combo1, &Command1);
    setTabOrder(&Command1, &Command3);
    setTabOrder(&Command3, &Command4);
    setTabOrder(&Command4, &Command2);
}

void Exercise3::Form_Load()
{
    HideExamples = true;
    // The candidates stand in a row from the template, 26 twips apart.
    for (int i = 1; i <= Candidates; ++i) {
        Label& label = Label1.Load(i);
        const Label& before = Label1(i - 1);
        label.Move(i == 1 ? before.Left() : before.Left() + before.Width() + CandidateGap, before.Top());
        label.setVisible(true);
    }
    MayLeave = !FrontierTask();
}

void Exercise3::Command4_Click()
{
    if (Command4.Caption() == QLatin1String("Start")) {
        Command4.setCaption(QStringLiteral("Done"));
        RightCount = WrongCount = EmptyCount = 0;
        ClearTable(Blanks, BlankCount);
        Combo1.setEnabled(true);
        Command1.setEnabled(true);
        Command3.setEnabled(true);
        BuildCloze();
        ClickLe2 = false;
        Label4.setCaption(QStringLiteral("0"));
        if (Result1* results = Windows::Loaded<Result1>())
            results->ListView1.ClearItems();
        if (BlankCount == 0) {
            // Nothing to fill in: back to the start, with no rate to give.
            Command4.setCaption(QStringLiteral("Start"));
            Combo1.setEnabled(false);
            Command1.setEnabled(false);
            Command3.setEnabled(false);
            MsgBox(QStringLiteral("No blank can be made in the text of this lesson."), vbInformation,
                QStringLiteral("Notice"));
        }
        return;
    }
    if (MsgBox(QStringLiteral("Are you sure?"), vbQuestion + vbYesNo + vbDefaultButton2, QStringLiteral("Attention"))
        != vbYes)
        return;
    score();
}

void Exercise3::BuildCloze()
{
    Randomize();
    const bool textLesson = LessonListIndex().value_or(0) < FirstListeningIndex;
    QStringList lines;
    for (int i = 1; i <= TextLineCount && i <= TextLines.size(); ++i)
        lines.append(TextLines(i));
    const ClozeSource source = ComposeClozeSource(lines, TextTitle, textLesson);
    const Cloze cloze = PlaceBlanks(source.Text, source.Padding);

    Array1<BlankEntry> blanks;
    for (const QString& answer : cloze.Answers)
        blanks.append({ answer, QString() });
    SetTable(Blanks, BlankCount, std::move(blanks));
    m_positions = cloze.Positions;
    Text1.setText(cloze.Text);

    Combo1.Clear();
    for (int k = 1; k <= BlankCount; ++k)
        Combo1.AddItem(QString::number(k));
    for (int i = 1; i <= Candidates; ++i)
        setCandidate(i, QString());
    if (BlankCount == 0)
        return;
    Combo1.setListIndex(0);

    if (BlankCount < 5) {
        QStringList answers;
        for (int k = 1; k <= BlankCount; ++k)
            answers.append(Blanks(k).Correct);
        const QStringList dealt = DealAnswers(answers);
        for (int i = 1; i <= dealt.size(); ++i)
            setCandidate(i, dealt.at(i - 1));
    } else {
        PickCandidates(1);
    }
}

void Exercise3::PickCandidates(int k)
{
    QStringList pool;
    for (int b = 1; b <= BlankCount; ++b)
        pool.append(Blanks(b).Correct);
    const std::array<QString, 4> drawn = DrawCandidates(pool, Blanks(k).Correct);
    for (int i = 1; i <= Candidates; ++i)
        setCandidate(i, drawn.at(std::size_t(i - 1)));
}

void Exercise3::setCandidate(int i, const QString& c)
{
    Label1(i).setCaption(c);
    m_entries.at(std::size_t(i)) = c.isEmpty() ? QString() : entryOf(c);
}

void Exercise3::Text1_MouseUp(int Button, int Shift, float X, float Y)
{
    SelectionLookup(*this, Text1, X, Y);
}

// Runs whenever a blank is chosen, by the learner or by the window setting the index.
void Exercise3::Combo1_Click()
{
    const int index = Combo1.ListIndex();
    if (index < 0 || index >= BlankCount)
        return;
    if (BlankCount > Candidates && index != CurrentBlank)
        PickCandidates(index + 1);
    CurrentBlank = qint16(index);
    SelectBlank(index + 1);
    Text1.SetFocus();
    Command1.setEnabled(index > 0);
    Command3.setEnabled(index < Combo1.ListCount() - 1);
}

void Exercise3::SelectBlank(int k)
{
    if (k < 1 || k > m_positions.size())
        return;
    // The blank stands where it was made, whatever "(k)" the lesson's own text holds.
    const QString label = BlankLabel(k);
    const int at = m_positions.at(k - 1);
    if (Text1.Text().mid(at, label.size() + 2) != label + QStringLiteral("__"))
        return;
    Text1.setSelStart(at + int(label.size()));
    Text1.setSelLength(2);
}

void Exercise3::Command1_Click()
{
    if (Command1.isEnabled() && Combo1.ListIndex() > 0)
        Combo1.setListIndex(Combo1.ListIndex() - 1);
}

void Exercise3::Command3_Click()
{
    if (Command3.isEnabled() && Combo1.ListIndex() >= 0 && Combo1.ListIndex() < Combo1.ListCount() - 1)
        Combo1.setListIndex(Combo1.ListIndex() + 1);
}

void Exercise3::Label1_MouseUp(int Index, int Button, int Shift, float X, float Y)
{
    const QString c = Label1(Index).Caption();
    if (c.isEmpty() || CurrentBlank < 0 || CurrentBlank >= BlankCount)
        return;
    Timer2.setEnabled(false);
    const int index = CurrentBlank;
    Combo1.RemoveItem(index);
    Combo1.AddItem(QString::number(index + 1) + QStringLiteral(" - ") + c, index);
    Combo1.setListIndex(index);
    Blanks(index + 1).Given = c;
    ClickLe2 = true;
    if (index < BlankCount - 1)
        Combo1.setListIndex(index + 1);
}

void Exercise3::Label1_MouseMove(int Index, int Button, int Shift, float X, float Y)
{
    if (Label1(Index).Caption().isEmpty() || Index == HoverCandidate)
        return;
    Timer2.setEnabled(false);
    CloseSharedPlayer();
    markCandidate(Index);
    if (!CandidateEntry(Index).isEmpty()) {
        Combo1_Click();
        Timer2.setEnabled(true);
    }
}

void Exercise3::Form_MouseMove(int Button, int Shift, float X, float Y)
{
    if (HoverCandidate == 0)
        return;
    Timer2.setEnabled(false);
    CloseSharedPlayer();
    markCandidate(0);
}

// The candidate under the mouse is underlined; 0 unmarks the one marked.
void Exercise3::markCandidate(int i)
{
    if (Label1.Exists(HoverCandidate) && HoverCandidate > 0) {
        QFont f = Label1(HoverCandidate).font();
        f.setUnderline(false);
        Label1(HoverCandidate).QLabel::setFont(f);
    }
    if (i > 0) {
        QFont f = Label1(i).font();
        f.setUnderline(true);
        Label1(i).QLabel::setFont(f);
    }
    HoverCandidate = qint16(i);
}

// 400 ms after the mouse came to rest on a candidate: its first reading is spoken.
void Exercise3::Timer2_Timer()
{
    Timer2.setEnabled(false);
    if (HoverCandidate < 1 || HoverCandidate > Candidates)
        return;
    const int e = CandidateEntry(HoverCandidate).toInt();
    if (e < 1 || e > CharacterIndex.size() || CharacterIndex(e).Readings.isEmpty())
        return;
    const CharReading& R = CharacterIndex(e).Readings(1);
    PlayingTone = R.Tone;
    PlaySound(AppFolder + SyllableRecording(R.Letter, R.Syllable + R.SoundTone), 0);
}

void Exercise3::score()
{
    Command4.setCaption(QStringLiteral("Start"));
    Combo1.setEnabled(false);
    Command1.setEnabled(false);
    Command3.setEnabled(false);
    for (int k = 1; k <= BlankCount; ++k) {
        if (Blanks(k).Given.isEmpty())
            ++EmptyCount;
        else if (Blanks(k).Given == Blanks(k).Correct)
            ++RightCount;
        else
            ++WrongCount;
    }
    // Unanswered blanks count against the learner.
    Label4.setCaption(QString::number(RatePercent(RightCount, RightCount + WrongCount + EmptyCount)));
    if (Result1* results = Windows::Loaded<Result1>())
        results->Common01();
    SetFocus();
    for (int i = 1; i <= Candidates; ++i)
        Label1(i).setCaption(QString());

    switch (EndOfRun(Task, ShownRate(Label4.Caption()) >= PassRate, MayLeave)) {
    case RunEnd::Close:
        // Nothing of the window is touched after its close.
        Windows::Unload(this);
        return;
    case RunEnd::Review:
    case RunEnd::Failed:
    case RunEnd::Stay:
        return;
    }
}

void Exercise3::Command2_Click()
{
    Windows::Unload(this);
}

void Exercise3::Form_KeyUp(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyEscape)
        Command2_Click();
}

// The blanks leave the shared player as it is.
void Exercise3::Form_Unload(int& Cancel)
{
    if (StayInTask(Task, MayLeave)) {
        Cancel = 1;
        return;
    }
    Timer2.setEnabled(false);
    Windows::Unload<Result1>();
    HideDictionary();
    ClickLe2 = false;
    CurrentTask = 0;
    RightCount = WrongCount = EmptyCount = 0;
    HoverCandidate = 0;
    HideExamples = false;
    ShowLessonMenus();
    FocusTaskReached();
}
