/*
 * Runs the listening reading window: it loads the lesson's recording, sentence timings and
 * pictures, shows the numbered text, and plays the recording whole (Step 1), sentence by sentence
 * with each sentence played twice (Step 2), or one chosen sentence. Combo2's index drives every
 * mode: 0 is the prompt, 1 and 2 are the steps, and 3 onward is sentence j−2. Combo2_Click and
 * Command5_Click start playback, MMControl1_Done reacts to its end, and the timers keep the
 * position label, slideshow and highlight in step. FileProblem, set by PrepareLesson, decides what
 * may start. In task 6 the word walk comes first, then Step 2, whose last sentence calls
 * finishReadAloud.
 */
#include "reading/ListeningTV.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/Pinyin.h"
#include "core/ui/Progress.h"
#include "core/ui/Sound.h"
#include "core/ui/TaskRules.h"
#include "platform/base/Paths.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "reading/ReadingReturn.h"
#include "reading/SelectionLookup.h"
#include "reading/WordsPanel.h"

#include <QPixmap>
#include <cmath>

namespace
{

QString picturePath(int k)
{
    // Picture k of the open lesson, counted from 1, under the program folder.
    return AppFolder + ListeningPicture(OpenLesson, k);
}

QString recordingPath()
{
    return AppFolder + ListeningRecording(OpenLesson);
}

int lineCount()
{
    // The smaller of the declared line count and the size of TextLines; loops over TextLines(i)
    // below stop at it.
    return qMin(int(TextLineCount), TextLines.size());
}

// Milliseconds as seconds with one decimal, halves up.
QString seconds(qint32 ms)
{
    // Example: 1234 ms gives (1234+50)/100 = 12 tenths, shown as "1.2"; 1250 ms gives 13, shown as
    // "1.3". A negative time shows as "0.0".
    const qint64 tenths = (qint64(qMax(ms, 0)) + 50) / 100;
    return QString::number(tenths / 10) + QLatin1Char('.') + QString::number(tenths % 10);
}

void warn(const QString& text)
{
    MsgBox(text, vbExclamation, QStringLiteral("Warning"));
}

} // namespace

ListeningTV::ListeningTV()
    : Form(QStringLiteral("ListeningTV"))
{
    setupControls();
}

void ListeningTV::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 4560);
    setCaption(QStringLiteral("Listening"));

    Label3.Move(240, 120, 2400, 255);
    Label3.setFontBold(true);
    Label2.Move(2760, 120, 8550, 435);
    Label2.setWordWrap(true);
    Label2.setCaption(QStringLiteral("You task is to translate the text of the lesson into English. Write your "
                                     "translation on the Translation panel above and email it to your teacher."));
    Text1.setMultiLine(true);
    Text1.setLocked(true);
    Text1.setScrollBars(2);
    Text1.setFont(QStringLiteral("serif"), 14.25);
    Text1.Move(240, 600, 7575, 3270);
    Image1.setStretch(true);
    Image1.Move(7935, 600, 3375, 3270);

    Label1.Move(240, 4080, 1455, 255);
    Combo2.Move(1740, 4020, 2655, 315);
    Combo2.AddItem(QStringLiteral("- Select 请选择 -"));
    Combo2.AddItem(QStringLiteral(" Step 1 "));
    Combo2.AddItem(QStringLiteral(" Step 2 "));
    Combo2.Click = [this] { Combo2_Click(); };
    Command2.setCaption(QStringLiteral("<<"));
    Command2.setToolTip(QStringLiteral(" Previous "));
    Command2.Move(4470, 4020, 615, 315);
    Command2.Click = [this] { Command2_Click(); };
    Command3.setCaption(QStringLiteral(">>"));
    Command3.setToolTip(QStringLiteral(" Next "));
    Command3.Move(5160, 4020, 615, 315);
    Command3.Click = [this] { Command3_Click(); };
    Command5.setCaption(QStringLiteral("Playback"));
    Command5.setEnabled(false);
    Command5.Move(6600, 3990, 1215, 375);
    Command5.Click = [this] { Command5_Click(); };
    Command1.setCaption(QStringLiteral("Close"));
    Command1.Move(10095, 3990, 1215, 375);
    Command1.Click = [this] { Command1_Click(); };
    Image1.Click = [this] { Image1_Click(); };

    Text1.MouseUp = [this](int b, int s, float x, float y) { Text1_MouseUp(b, s, x, y); };
    MMControl1.Done = [this](int code) { MMControl1_Done(code); };

    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    Timer3.onTimer = [this] { Timer3_Timer(); };
    Timer4.onTimer = [this] { Timer4_Timer(); };
    Timer5.onTimer = [this] { Timer5_Timer(); };
    Timer6.onTimer = [this] { Timer6_Timer(); };
}

void ListeningTV::Form_Load()
{
    // The end of a syllable queue resumes the read-aloud walk here.
    RegisterQueueEndStep(*this, QueueEndListening, [this] { Walk.SyllablesSpoken(); });
    // Builds the text, combo, player and slideshow before task 6 adjusts the controls, so that
    // ReadAloudSetup can test FileProblem and the timings.
    PrepareLesson();
    if (CurrentTask == 6)
        ReadAloudSetup();
    // In task 6, MayLeave is handed to StayInTask and FinishReadAloud; it starts false only for
    // the frontier task.
    MayLeave = !FrontierTask();
}

bool ListeningTV::hasTimings() const
{
    // Example: 12 lines with 11 timings gives false, so Step 2, the sentences and task 6's Start
    // stay off.
    return lineCount() > 0 && SentenceTimings.size() >= lineCount();
}

void ListeningTV::PrepareLesson()
{
    // FileProblem 0 means all files are present, 1 means the first picture or timing file is
    // missing, and 2 means the recording is missing.
    FileProblem = 0;
    if (!FileExists(picturePath(1)) || !FileExists(SentenceTimingPath(OpenLesson))) {
        FileProblem = 1;
        // The warning comes from Timer4, 800 ms later, instead of from inside the load; with
        // problem 1 the text and combo are never filled.
        Timer4.setEnabled(true);
        return;
    }
    if (FileExists(recordingPath())) {
        MMControl1.setUp(QStringLiteral("MpegvIDEO"));
        MMControl1.setFileName(ResolvePath(recordingPath()));
        MMControl1.Open();
        // SoundLength is in milliseconds, as seconds() and the timings expect.
        SoundLength = MMControl1.Length();
        Label1.setCaption(QStringLiteral("0 / ") + seconds(SoundLength));
        // The timings are checked against the line count and the recording length.
        const SentenceTimingFile read = ReadSentenceTimings(SentenceTimingPath(OpenLesson), lineCount(), SoundLength);
        if (read.Status != TimingStatus::Ok) {
            warn(SentenceTimingMessage(read.Status));
            // Without its timings the text is not shown; an empty file leaves the text but no timings.
            if (read.Status != TimingStatus::Empty)
                return;
        }
        SentenceTimings = read.Spans;
    } else {
        // Without a recording the text is still shown, but Combo2 and Command5 stay off, so
        // nothing can play.
        FileProblem = 2;
        Timer4.setEnabled(true);
        Combo2.setEnabled(false);
        Command5.setEnabled(false);
    }

    QString s = TextTitle;
    // Each line follows the title as "\r\n" + number + ") " + line, so the sentence text can be
    // found in Text1 by search.
    for (int i = 1; i <= lineCount(); ++i)
        s += QStringLiteral("\r\n") + QString::number(i) + QStringLiteral(") ") + TextLines(i);
    Text1.setText(s);
    SentenceNumber = 0;

    Combo2.Clear();
    Combo2.AddItem(QStringLiteral("- Select 请选择 -"));
    Combo2.AddItem(QStringLiteral(" Step 1 "));
    Combo2.AddItem(QStringLiteral(" Step 2 "));
    // Sentence i becomes combo item i+2. A line of 9 or more characters shows its first 8 and then
    // "......"; a line of 8 is shown whole.
    for (int i = 1; i <= lineCount(); ++i) {
        const QString& line = TextLines(i);
        Combo2.AddItem(QString::number(i) + QStringLiteral(". ")
            + (line.size() >= 9 ? line.left(8) + QStringLiteral("......") : line));
    }
    Combo2.setListIndex(0);

    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Timer3.setEnabled(false);
    Timer5.setEnabled(false);

    int k = 1;
    // Counts pictures 1, 2, … until one is missing or MaxCount is reached. For example, with
    // pictures 1 to 3 present, k stops at 4 and PictureCount is 3.
    while (k < MaxCount && FileExists(picturePath(k)))
        ++k;
    PictureCount = qint16(k - 1);
    if (PictureCount == 0) {
        Timer2.setInterval(0);
        warn(QStringLiteral("No image is found!"));
    } else {
        // Spreads the pictures over the recording plus one second. For example, 60000 ms and 4
        // pictures gives 61000/4 = 15250 ms per picture.
        Timer2.setInterval(int(std::nearbyint((double(SoundLength) + 1000.0) / double(PictureCount))));
    }

    PictureNumber = 1;
    showPicture(1);
    Text1.setSelStart(qMin(1, int(Text1.Text().size())));
    Combo2.setEnabled(FileProblem != 2);
    Command5.setEnabled(false);
}

void ListeningTV::ReadAloudSetup()
{
    Walk.Prepare();
    Label2.setCaption(QStringLiteral(
        "Your task is to read aloud the text after the computer teacher. Don't load on the job. It is important."));
    Command2.setEnabled(false);
    Command3.setEnabled(false);
    Command5.setCaption(QStringLiteral("Start"));
    // The walk ends on the sentences of the recording: without their timings it cannot start.
    Command5.setEnabled(FileProblem == 0 && hasTimings());
    Combo2.setEnabled(false);
    Label1.setCaption(QStringLiteral("Step 1 / 2"));
}

void ListeningTV::Timer4_Timer()
{
    // Timer4 fires once per problem.
    Timer4.setEnabled(false);
    if (FileProblem == 1) {
        warn(QStringLiteral("Some file is missed!"));
    } else if (FileProblem == 2) {
        Text1.setEnabled(false);
        // In task 1 a missing recording also disables the words panel.
        if (CurrentTask == 1)
            Windows::Load<WordsPanel>().setEnabled(false);
        warn(QStringLiteral("Fsil to find the sound file for the text."));
    }
}

void ListeningTV::showPicture(int k)
{
    // Out of range numbers are ignored, so with no pictures Image1 is never set.
    if (k < 1 || k > PictureCount)
        return;
    Image1.setPicture(QPixmap(ResolvePath(picturePath(k))));
}

void ListeningTV::nextPicture()
{
    if (PictureCount < 1)
        return;
    // Wraps round: with 3 pictures, 3 goes back to 1.
    PictureNumber = PictureNumber >= PictureCount ? 1 : qint16(PictureNumber + 1);
    showPicture(PictureNumber);
}

// The sentence as stored, at its first place in the whole text.
void ListeningTV::highlightSentence(int k)
{
    if (k < 1 || k > lineCount())
        return;
    const QString& line = TextLines(k);
    const int at = int(Text1.Text().indexOf(line));
    // An empty line, or one not found in the text, leaves the selection unchanged.
    if (at < 0 || line.isEmpty())
        return;
    Text1.setSelStart(at);
    Text1.setSelLength(int(line.size()));
}

void ListeningTV::playSentence(int k)
{
    // Only timings that were read can be played.
    if (k < 1 || k > SentenceTimings.size())
        return;
    // From and To bound playing to sentence k's span. Notify makes the player report its end to
    // MMControl1_Done, which chains the next step.
    MMControl1.setFrom(SentenceTimings(k).Start);
    MMControl1.setTo(SentenceTimings(k).End);
    MMControl1.setNotify(true);
    MMControl1.Play();
    // Only task 1 shows the running position; in task 6 Label1 keeps its step caption.
    if (CurrentTask == 1)
        Timer1.setEnabled(true);
}

void ListeningTV::Combo2_Click()
{
    const int j = Combo2.ListIndex();
    const int last = Combo2.ListCount() - 1;
    // Navigation state. For example, with 5 sentences ListCount is 8 and last is 7: at index 3
    // only ">>" works, at 7 only "<<" works, and between them both work.
    if (j < 3) {
        Command2.setEnabled(false);
        Command3.setEnabled(false);
    } else if (j == 3) {
        // With a single sentence ">>" stays enabled and does nothing.
        Command2.setEnabled(false);
        Command3.setEnabled(true);
    } else if (j == last) {
        Command3.setEnabled(false);
        Command2.setEnabled(true);
    } else {
        Command2.setEnabled(true);
        Command3.setEnabled(true);
    }
    // The prompt plays nothing.
    if (j <= 0) {
        Command5.setEnabled(false);
        return;
    }
    // The steps and sentences play the recording: with no sound or no timings they wait.
    if (FileProblem != 0 || (j >= 2 && !hasTimings())) {
        Command5.setEnabled(false);
        return;
    }
    // The caption doubles as state: Command5_Click treats a caption starting with 'S' as playing.
    Command5.setCaption(QStringLiteral("Stop"));
    Combo2.setEnabled(false);
    Timer2.setEnabled(false);
    // Step 1 plays the whole recording from 0 to SoundLength, with Timer3 following the highlight
    // and Timer2 running the slideshow.
    if (j == 1) {
        SentenceNumber = 0;
        MMControl1.Stop();
        MMControl1.setFrom(0);
        MMControl1.setTo(SoundLength);
        if (CurrentTask == 1)
            Timer1.setEnabled(true);
        Timer2.setEnabled(true);
        Timer3.setEnabled(true);
        PictureNumber = 1;
        showPicture(1);
        MMControl1.setNotify(true);
        MMControl1.Play();
        Text1.setSelStart(qMin(1, int(Text1.Text().size())));
    } else if (j == 2) {
        SentenceNumber = 0;
        Timer2.setEnabled(true);
        // ReplayDone false makes the end of each sentence replay it once before moving on (see
        // Timer5_Timer).
        ReplayDone = false;
        PictureNumber = 1;
        showPicture(1);
        PlayNextSentence();
    } else {
        // For example, index 3 is sentence 1.
        SentenceNumber = qint16(j - 2);
        highlightSentence(SentenceNumber);
        Timer2.setEnabled(true);
        playSentence(SentenceNumber);
    }
    // Only task 1 gets a Stop button here; in task 6 Command5 stays off during playback.
    if (CurrentTask == 1)
        Command5.setEnabled(true);
}

void ListeningTV::Command2_Click()
{
    // Never goes below index 1, Step 1.
    if (Combo2.ListIndex() > 1)
        Combo2.setListIndex(Combo2.ListIndex() - 1);
}

void ListeningTV::Command3_Click()
{
    if (Combo2.ListIndex() < Combo2.ListCount() - 1)
        Combo2.setListIndex(Combo2.ListIndex() + 1);
}

void ListeningTV::PlayNextSentence()
{
    // Compares against TextLineCount; past the last line nothing plays and SentenceNumber stays
    // there.
    if (SentenceNumber >= TextLineCount)
        return;
    ++SentenceNumber;
    highlightSentence(SentenceNumber);
    playSentence(SentenceNumber);
}

void ListeningTV::MMControl1_Done(int NotifyCode)
{
    // Ignores player reports that PlayOver does not count as a finished play.
    if (!PlayOver(NotifyCode))
        return;
    const int j = Combo2.ListIndex();
    // Step 2 and task 6 pause 500 ms on Timer5, which then replays the sentence or advances.
    if (CurrentTask == 6 || j == 2) {
        Timer1.setEnabled(false);
        Timer5.setEnabled(true);
    } else if (j == 1) {
        // The end of Step 1 resets everything to the ready state.
        StopAll();
    } else if (j >= 3) {
        Timer1.setEnabled(false);
        Combo2.setEnabled(true);
        // A single sentence stops and can be played again with "Play".
        Command5.setCaption(QStringLiteral("Play"));
    }
}

void ListeningTV::Timer5_Timer()
{
    Timer5.setEnabled(false);
    // The first pass over a sentence replays it.
    if (!ReplayDone) {
        highlightSentence(SentenceNumber);
        playSentence(SentenceNumber);
        ReplayDone = true;
        return;
    }
    ReplayDone = false;
    // The second pass ends the walk after the last sentence: task 6 finishes, and other tasks
    // return to the ready state with the caret at the start.
    if (SentenceNumber >= TextLineCount) {
        if (CurrentTask == 6) {
            finishReadAloud();
            return;
        }
        Timer2.setEnabled(false);
        Combo2.setEnabled(true);
        Command5.setCaption(QStringLiteral("Play"));
        Text1.setSelStart(0);
        return;
    }
    PlayNextSentence();
}

void ListeningTV::Timer3_Timer()
{
    const qint32 position = MMControl1.Position();
    // Scans backward for the last sentence whose start is before the position. For example, with
    // starts 0, 4000 and 9000 and a position of 5000, it picks sentence 2. At position 0 nothing
    // matches.
    for (int k = qMin(lineCount(), SentenceTimings.size()); k >= 1; --k) {
        if (SentenceTimings(k).Start < position) {
            // Re-selects only when the selection sits elsewhere, so the 100 ms tick does not reset
            // it each time.
            if (Text1.Text().indexOf(TextLines(k)) != Text1.SelStart())
                highlightSentence(k);
            return;
        }
    }
}

void ListeningTV::Timer1_Timer()
{
    Label1.setCaption(seconds(MMControl1.Position()) + QStringLiteral(" / ") + seconds(SoundLength));
}

void ListeningTV::Timer2_Timer()
{
    nextPicture();
}

void ListeningTV::Command5_Click()
{
    // Task 6's "Start" begins the word walk. It returns before the 'S' test, so the "Start"
    // caption is never read as playing.
    if (CurrentTask == 6) {
        Walk.Start();
        return;
    }
    const int j = Combo2.ListIndex();
    const bool playing = Command5.Caption().startsWith(QLatin1Char('S'));
    if (j == 1 || j == 2) {
        if (!playing) {
            SentenceNumber = 0;
            Timer1.setEnabled(true);
            Timer2.setEnabled(true);
            ReplayDone = false;
            PictureNumber = 1;
            Text1.setSelStart(qMin(1, int(Text1.Text().size())));
            Command5.setCaption(QStringLiteral("Stop"));
            Combo2.setEnabled(false);
            showPicture(1);
            if (j == 1) {
                Timer3.setEnabled(true);
                // From where the player stands, to the end.
                MMControl1.setNotify(true);
                MMControl1.Play();
            } else {
                PlayNextSentence();
            }
        } else {
            MMControl1.Stop();
            Timer1.setEnabled(false);
            // Stopping turns off every timer that a step may have started, so no pending pause or
            // picture change fires afterwards.
            Timer2.setEnabled(false);
            if (j == 1)
                Timer3.setEnabled(false);
            Timer4.setEnabled(false);
            Timer5.setEnabled(false);
            MMControl1.Prev();
            Command5.setCaption(QStringLiteral("Play"));
            Combo2.setEnabled(true);
        }
    } else if (j >= 3) {
        if (!playing) {
            Combo2.setEnabled(false);
            Timer1.setEnabled(true);
            Command5.setCaption(QStringLiteral("Stop"));
            // Replays the sentence that Combo2_Click set.
            highlightSentence(SentenceNumber);
            playSentence(SentenceNumber);
        } else {
            MMControl1.Stop();
            Timer1.setEnabled(false);
            Command5.setCaption(QStringLiteral("Play"));
            Combo2.setEnabled(true);
        }
    }
}

// Step 1's end turns off its three timers, stops the player and frees Combo2.
void ListeningTV::StopAll()
{
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Timer3.setEnabled(false);
    Command5.setCaption(QStringLiteral("Play"));
    Combo2.setEnabled(true);
    MMControl1.Stop();
    MMControl1.Prev();
    Text1.setSelStart(0);
}

void ListeningTV::Image1_Click()
{
    const int j = Combo2.ListIndex();
    // The prompt allows paging by hand. Sentence mode restarts Timer2, so the next automatic
    // change waits a full interval. Steps ignore clicks.
    if (j <= 0) {
        nextPicture();
    } else if (j >= 3) {
        Timer2.setEnabled(false);
        nextPicture();
        Timer2.setEnabled(true);
    }
}

void ListeningTV::Common05()
{
    // The next word comes 3 s later, through Timer6.
    Timer6.setEnabled(true);
}

void ListeningTV::Timer6_Timer()
{
    Timer6.setEnabled(false);
    // Only phase 1 of the walk advances on this tick; other phases ignore it.
    if (Walk.WalkPhase() == 1)
        Walk.ReadAloudNextWord();
}

// The words are passed: Step 2 plays the sentences.
void ListeningTV::endWordWalk()
{
    Label1.setCaption(QStringLiteral("Step 2 / 2"));
    // Without the sentences' timings (no start was offered) the walk stops here.
    if (Combo2.ListCount() > 2 && hasTimings())
        Combo2.setListIndex(2);
}

void ListeningTV::finishReadAloud()
{
    FinishReadAloud(*this, Text1, Command5, MayLeave);
}

void ListeningTV::Command1_Click()
{
    Windows::Unload(this);
}

bool ListeningTV::stayAfterTranslationCheck()
{
    return StayAfterTranslationCheck(Text1.Text());
}

void ListeningTV::Form_Unload(int& Cancel)
{
    // Only the frontier task may hold the window: task 6 asks through StayInTask, and task 1 asks
    // through the translation check.
    if (FrontierTask()) {
        const bool stay = CurrentTask == 6 ? StayInTask(6, MayLeave) : stayAfterTranslationCheck();
        if (stay) {
            Cancel = 1;
            return;
        }
    }
    // The player is released by LeaveReadingWindow, and a false result keeps the window open.
    if (!LeaveReadingWindow(&MMControl1))
        Cancel = 1;
}

void ListeningTV::Text1_MouseUp(int Button, int Shift, float X, float Y)
{
    // Hands the point of release to SelectionLookup with the text box.
    SelectionLookup(*this, Text1, X, Y);
}
