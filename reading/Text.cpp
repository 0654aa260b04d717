/*
 * The Text form shows a lesson's lines in one locked box, and each line has a numbered recording
 * played on the shared player. In task 1, the combo box, the arrows and Playback pick a line and
 * replay it, while Timer2 moves the bar; a click on the bar seeks within the recording. In task 6,
 * Start runs Walk, whose words are stepped by Timer5, and after them PlayNextSentence plays each
 * line. The end of a line comes back through the step registered in Form_Load to Common01, which
 * either resets the bar or arms Timer5.
 */
#include "reading/Text.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/Pinyin.h"
#include "core/ui/Progress.h"
#include "core/ui/Sound.h"
#include "core/ui/SoundDispatch.h"
#include "core/ui/TaskRules.h"
#include "platform/base/Paths.h"
#include "platform/ui/MMControl.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "reading/ReadingReturn.h"
#include "reading/SelectionLookup.h"
#include "reading/WordsPanel.h"

#include <cmath>

namespace
{

// Passed with each line's PlaySound, so the end of the line reaches the step registered in
// Form_Load.
constexpr qint16 LineEndCode = 2;
// A title of this many characters or more starts at the left edge.
constexpr int TitleWidth = 28;

QString lineRecording(int k, const QString& extension)
{
    return AppFolder + LessonRecordingsFolder(OpenLesson) + QString::number(k) + extension;
}

int lineCount()
{
    return qMin(int(TextLineCount), TextLines.size());
}

} // namespace

Text::Text()
    : Form(QStringLiteral("Text"))
{
    setupControls();
}

void Text::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 4560);
    setCaption(QStringLiteral("Text"));
    KeyPreview = true;

    Label2.Move(240, 120, 1800, 255);
    Label2.setFontBold(true);
    Label3.Move(2160, 120, 9150, 435);
    Label3.setWordWrap(true);
    Label3.setCaption(QStringLiteral("You task is to translate the text of the lesson into English. Write your "
                                     "translation on the Translation panel above and email it to your teacher."));
    Text1.setMultiLine(true);
    Text1.setLocked(true);
    Text1.setScrollBars(2);
    Text1.setFont(QStringLiteral("serif"), 14.25);
    Text1.Move(240, 600, 11070, 2700);

    Label4.Move(240, 3480, 495, 255);
    Label4.setCaption(QStringLiteral("Step"));
    Label1.Move(780, 3480, 1455, 255);
    Label1.setCaption(QStringLiteral(" Sentence Index "));
    Combo1.Move(2340, 3420, 2655, 315);
    Combo1.Click = [this] { Combo1_Click(); };
    Command3.setCaption(QStringLiteral("<<"));
    Command3.setToolTip(QStringLiteral(" Previous "));
    Command3.Move(5070, 3420, 615, 315);
    Command3.Click = [this] { Command3_Click(); };
    Command4.setCaption(QStringLiteral(">>"));
    Command4.setToolTip(QStringLiteral(" Next "));
    Command4.Move(5760, 3420, 615, 315);
    Command4.Click = [this] { Command4_Click(); };
    Command2.setCaption(QStringLiteral("Playback"));
    Command2.Move(6600, 3390, 1215, 375);
    Command2.Click = [this] { Command2_Click(); };
    Command5.setCaption(QStringLiteral("Start"));
    Command5.Move(7920, 3390, 1215, 375);
    Command5.Click = [this] { Command5_Click(); };
    Command1.setCaption(QStringLiteral("Close"));
    Command1.Move(10095, 3390, 1215, 375);
    Command1.Click = [this] { Command1_Click(); };
    FenPeiTiao1.Move(240, 3960, 11070, 300);
    FenPeiTiao1.setToolTip(QStringLiteral(" Clck here, please. "));
    FenPeiTiao1.MouseDown = [this](float& X) { FenPeiTiao1_MouseDown(X); };

    Text1.MouseUp = [this](int b, int s, float x, float y) { Text1_MouseUp(b, s, x, y); };

    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    Timer5.onTimer = [this] { Timer5_Timer(); };
}

void Text::Form_Load()
{
    // A line's recording ends here; the end of a syllable queue resumes the read-aloud walk.
    RegisterCompletionStep(*this, LineEndCode, [this] { Common01(); });
    RegisterQueueEndStep(*this, QueueEndText, [this] { Walk.SyllablesSpoken(); });

    // The title indented to the middle; a line starting with two blanks starts a paragraph.
    QString s;
    const int lines = lineCount();
    if (!TextTitle.isEmpty() && lines >= 1) {
        const int m = qMin(int(TextTitle.size()), TitleWidth);
        s = QString(2 * (TitleWidth - m), QLatin1Char(' ')) + TextLines(1);
    }
    for (int i = 2; i <= lines; ++i) {
        const QString& line = TextLines(i);
        if (line.startsWith(QLatin1String("  ")))
            s += QStringLiteral("\r\n");
        s += line;
    }
    Text1.setText(s);
    Text1.SetFocus();

    // An empty text returns before either set-up, so WalkPhase stays 0 and MayLeave stays false.
    if (Text1.Text().isEmpty()) {
        Command2.setEnabled(false);
        Command3.setEnabled(false);
        Command4.setEnabled(false);
        Command5.setEnabled(false);
        Combo1.setEnabled(false);
        return;
    }
    if (CurrentTask == 1)
        TranslationSetup();
    else
        ReadAloudSetup();
    // Off the frontier the window may be closed at any time.
    MayLeave = !FrontierTask();

    int k = 1;
    // k counts the recordings found in a row from 1, and a gap stops it. With 5 lines, files 1 to
    // 5 present and 6 absent leave k at 6, which passes. A missing file 3 leaves k at 3 (2 ≠ 5),
    // and a present file 6 makes k 7 (6 ≠ 5).
    while (k <= TextLineCount && FileExists(lineRecording(k, QStringLiteral(".wav"))))
        ++k;
    // One more than the lines would already be too many.
    if (k == TextLineCount + 1 && FileExists(lineRecording(k, QStringLiteral(".wav"))))
        ++k;
    if (k - 1 != TextLineCount) {
        // The warning comes from Timer1's tick a second later; the controls that start lines are
        // disabled.
        Timer1.setEnabled(true);
        Combo1.setEnabled(false);
        Command3.setEnabled(false);
        Command4.setEnabled(false);
        Command2.setEnabled(false);
        Command5.setEnabled(false);
        Text1.setEnabled(false);
        if (CurrentTask == 1)
            Windows::Load<WordsPanel>().setEnabled(false);
    }
}

void Text::Timer1_Timer()
{
    // Switched off first, so the warning shows once.
    Timer1.setEnabled(false);
    MsgBox(QStringLiteral("Error: The number of sound files ≠ the number of lines in the script. Check the files, "
                          "please."),
        vbExclamation, QStringLiteral("Warning"));
}

void Text::TranslationSetup()
{
    FenPeiTiao1.Common01(0.0);
    SentenceNumber = 0;
    Label1.setCaption(QStringLiteral("0 / ") + QString::number(TextLineCount));
    Combo1.Clear();
    // Item 0 is a placeholder, so item i is line i; each line is shown by its first 5 characters
    // after its leading blanks.
    Combo1.AddItem(QStringLiteral("- Select 请选择 -"));
    for (int i = 1; i <= lineCount(); ++i) {
        QString line = TextLines(i);
        while (line.startsWith(QLatin1Char(' ')))
            line.remove(0, 1);
        Combo1.AddItem(QString::number(i) + QStringLiteral(". ") + line.left(5) + QStringLiteral("..."));
    }
    Combo1.setListIndex(0);
    Label4.setVisible(false);
    Command5.setEnabled(false);
}

void Text::ReadAloudSetup()
{
    // Phase 1 lets Timer5_Timer step the word walk.
    Walk.Prepare();
    Label3.setCaption(QStringLiteral(
        "Your task is to read aloud the text after the computer teacher. Don't load on the job. It is important."));
    Label4.setVisible(true);
    Command2.setEnabled(false);
    Command3.setEnabled(false);
    Command4.setEnabled(false);
    Combo1.setEnabled(false);
    // Step 1 of 2 is the words; endWordWalk shows 2 / 2 for the lines.
    Label1.setCaption(QStringLiteral("1 / 2"));
}

void Text::Combo1_Click()
{
    const int k = Combo1.ListIndex();
    if (k > 0) {
        SentenceNumber = qint16(k);
        Label1.setCaption(QString::number(k) + QStringLiteral(" / ") + QString::number(TextLineCount));
        highlightLine(k);
        PlaySentence();
        if (k == 1) {
            Command3.setEnabled(false);
            Command4.setEnabled(true);
        } else if (k == Combo1.ListCount() - 1) {
            Command4.setEnabled(false);
            Command3.setEnabled(true);
        } else {
            Command3.setEnabled(true);
            Command4.setEnabled(true);
        }
    } else if (k == 0) {
        // The placeholder puts the caret after the first character, or at 0 in an empty box.
        Text1.setSelStart(qMin(1, int(Text1.Text().size())));
        Command3.setEnabled(false);
        Command4.setEnabled(true);
    }
}

// The trimmed line's first place in the whole text is selected.
void Text::highlightLine(int k)
{
    if (k < 1 || k > lineCount())
        return;
    const QString line = TrimBlanks(TextLines(k));
    // The first occurrence of the trimmed line is taken, so a line whose text also occurs earlier
    // highlights the earlier place; a line that is not found leaves the selection unchanged.
    const int at = int(Text1.Text().indexOf(line));
    if (at < 0)
        return;
    Text1.setSelStart(at);
    Text1.setSelLength(int(line.size()));
}

void Text::Command3_Click()
{
    if (Combo1.ListIndex() > 1)
        Combo1.setListIndex(Combo1.ListIndex() - 1);
}

void Text::Command4_Click()
{
    if (Combo1.ListIndex() < Combo1.ListCount() - 1)
        Combo1.setListIndex(Combo1.ListIndex() + 1);
}

void Text::Command2_Click()
{
    if (Combo1.ListIndex() > 0) {
        highlightLine(SentenceNumber);
        PlaySentence();
    } else if (Combo1.ListCount() > 1) {
        Combo1.setListIndex(1);
    }
}

void Text::PlaySentence()
{
    // Timer2 moves the bar every 40 ms until Common01 stops it at the end of the line.
    Timer2.setEnabled(true);
    PlaySound(lineRecording(SentenceNumber, QStringLiteral(".WAV")), LineEndCode);
}

void Text::Timer2_Timer()
{
    const MMControl* player = SharedPlayer();
    // A recording of no length leaves the bar where it stands.
    if (!player || player->Length() <= 0)
        return;
    // The bar sits at its width times the played fraction: width 11070 and position 500 of 2000
    // give 2767.5.
    FenPeiTiao1.Common01(double(FenPeiTiao1.Width()) * double(player->Position()) / double(player->Length()));
}

void Text::FenPeiTiao1_MouseDown(float& X)
{
    MMControl* player = SharedPlayer();
    // Seeking works only while a line plays, which Timer2 being on stands for.
    if (!Timer2.Enabled() || !player || FenPeiTiao1.Width() <= 0)
        return;
    player->Stop();
    // The click place is scaled to the recording: X 5535 on a bar of 11070 with length 2000 starts
    // play at 1000.
    player->setFrom(qint32(std::nearbyint(double(X) / double(FenPeiTiao1.Width()) * double(player->Length()))));
    FenPeiTiao1.Common01(X);
    // The restarted play reports its end as the first one would have.
    player->setNotify(true);
    player->Play();
}

void Text::Common01()
{
    Timer2.setEnabled(false);
    // Task 1 sets the bar back to 0; task 6 starts the 3-second pause before Timer5 steps the walk
    // on.
    if (CurrentTask == 1)
        FenPeiTiao1.Common01(0.0);
    else
        Timer5.setEnabled(true);
}

void Text::Command5_Click()
{
    // Walk disables Start, captions it Stop and shows the first known word.
    Walk.Start();
}

// The words are passed: the lines follow.
void Text::endWordWalk()
{
    Label1.setCaption(QStringLiteral("2 / 2"));
    PlayNextSentence();
}

void Text::PlayNextSentence()
{
    const qint16 k = Walk.NextLine();
    if (k > TextLineCount) {
        finishReadAloud();
        return;
    }
    highlightLine(k);
    Timer2.setEnabled(true);
    // Its end returns through Common01 and Timer5 to PlayNextSentence, one line per round.
    PlaySound(lineRecording(k, QStringLiteral(".WAV")), LineEndCode);
}

void Text::Timer5_Timer()
{
    // One-shot: it is re-armed by a line's end, by a spoken word or by a word with nothing to
    // speak.
    Timer5.setEnabled(false);
    // No walk without the read-aloud set-up (an empty text).
    if (Walk.WalkPhase() == 0)
        return;
    if (Walk.WalkPhase() == 2)
        PlayNextSentence();
    else
        Walk.ReadAloudNextWord();
}

void Text::finishReadAloud()
{
    // MayLeave becomes true before the window unloads, so Form_Unload hands that value to
    // StayInTask.
    FinishReadAloud(*this, Text1, Command5, MayLeave);
}

void Text::Command1_Click()
{
    Windows::Unload(this);
}

void Text::Form_KeyUp(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyEscape)
        Command1_Click();
}

bool Text::stayAfterTranslationCheck()
{
    // An empty text has nothing to translate.
    if (TrimBlanks(Text1.Text()).isEmpty())
        return false;
    return StayAfterTranslationCheck(Text1.Text());
}

void Text::Form_Unload(int& Cancel)
{
    if (FrontierTask()) {
        // Task 6 asks StayInTask with MayLeave; any other task runs the translation check.
        const bool stay = CurrentTask == 6 ? StayInTask(6, MayLeave) : stayAfterTranslationCheck();
        if (stay) {
            Cancel = 1;
            return;
        }
    }
    // Even after the checks, a notepad whose text cannot be saved keeps the window open.
    if (!LeaveReadingWindow(SharedPlayer()))
        Cancel = 1;
}

void Text::Text1_MouseUp(int Button, int Shift, float X, float Y)
{
    // The default LookupBox has limit 5 and no sentence callbacks, so one character goes straight
    // to the magnifier.
    SelectionLookup(*this, Text1, X, Y);
}
