#include "drills/FindSentence.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/Pinyin.h"
#include "core/ui/LessonMenus.h"
#include "core/ui/Progress.h"
#include "core/ui/Sound.h"
#include "core/ui/TaskRules.h"
#include "drills/SentenceSwap.h"
#include "platform/base/Paths.h"
#include "platform/base/Random.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "reading/SelectionLookup.h"

namespace
{

constexpr int Task = 5;
constexpr int Boxes = 3;
constexpr int ShortestSentence = 4;
// Listening lessons start at this position of the lesson chooser's list.
constexpr int FirstListeningIndex = 80;

const QString Warning = QStringLiteral("Warning");

void noSoundFile()
{
    MsgBox(QStringLiteral("There is no sound file for this sentence."), vbExclamation, Warning);
}

} // namespace

FindSentence::FindSentence()
    : Form(QStringLiteral("FindSentence"))
{
    setupControls();
}

void FindSentence::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 6300);
    setCaption(QStringLiteral("Find the sentence"));
    KeyPreview = true;

    Label6.Move(240, 120, 2400, 255);
    Label6.setFontBold(true);
    Label3(1).Move(240, 420, 11040, 255);
    Label3(1).setCaption(
        QStringLiteral("Your task is to find out the correct sentence that match the sound you hear."));

    const char* const letters[Boxes] = { "A", "B", "C" };
    for (int k = 0; k < Boxes; ++k) {
        const int top = 840 + 1200 * k;
        Command2(k).Move(240, top + 240, 615, 495);
        Command2(k).setCaption(QString::fromLatin1(letters[k]));
        Command2(k).setEnabled(false);
        Text1(k).Move(960, top, 10320, 975);
        Text1(k).setMultiLine(true);
        Text1(k).setLocked(true);
        Text1(k).setFont(QStringLiteral("Microsoft Sans Serif"), 15);
    }
    Command2.on(&CommandButton::Click, [this](int Index) { Command2_Click(Index); });
    Text1.on(&TextBox::MouseUp,
        [this](int Index, int Button, int Shift, float X, float Y) { Text1_MouseUp(Index, Button, Shift, X, Y); });

    Label3(0).Move(240, 4560, 435, 255);
    Label3(0).setCaption(QStringLiteral("No."));
    Label1.Move(720, 4560, 600, 255);
    Label2.Move(1500, 4500, 3600, 375);
    Label2.setFont(QStringLiteral("Microsoft Sans Serif"), 12, true);
    Label2.setForeColor(0x0000FF);
    Label14.Move(5400, 4560, 1500, 255);
    Label14.setCaption(QStringLiteral("Correctness Rate"));
    Label4.Move(6960, 4560, 600, 255);
    Label4.setAlignment(Label::RightJustify);
    Label15.Move(7620, 4560, 255, 255);
    Label15.setCaption(QStringLiteral("%"));

    FenPeiTiao1.Move(240, 5100, 7200, 330);
    Label3(2).Move(240, 5640, 7200, 255);
    Label3(2).setForeColor(0x0000C0);
    Label3(2).setCaption(QStringLiteral("To complete this task, your correctness rate must reach 80%"));

    Command3.Move(7680, 5040, 1095, 495);
    Command3.setCaption(QStringLiteral("Playback"));
    Command3.setEnabled(false);
    Command3.Click = [this] { Command3_Click(); };
    Command4.Move(8880, 5040, 1095, 495);
    Command4.setCaption(QStringLiteral("Next"));
    Command4.setEnabled(false);
    Command4.Click = [this] { Command4_Click(); };
    Command5.Move(10080, 5040, 1095, 495);
    Command5.setCaption(QStringLiteral("Start"));
    Command5.Click = [this] { Command5_Click(); };
    Command1.Move(10080, 5640, 1095, 495);
    Command1.setCaption(QStringLiteral("Close"));
    Command1.Click = [this] { Command1_Click(); };

    Timer1.onTimer = [this] { Timer1_Timer(); };
    MMControl1.Done = [this](int NotifyCode) { MMControl1_Done(NotifyCode); };

    setTabOrder(&Command2(0), &Command2(1));
    setTabOrder(&Command2(1), &Command2(2));
    setTabOrder(&Command2(2), &Command3);
    setTabOrder(&Command3, &Command4);
    setTabOrder(&Command4, &Command5);
    setTabOrder(&Command5, &Command1);
}

void FindSentence::Form_Load()
{
    MMControl1.setUp(OpenLesson > 80 ? QStringLiteral("MpegVideo") : QStringLiteral("WaveAudio"));
    HideExamples = true;
    MayLeave = !FrontierTask();
}

void FindSentence::Common02()
{
    Timer1.setEnabled(false);
    FenPeiTiao1.Common01(0.0);
}

void FindSentence::Common05()
{
    for (int k = 0; k < Boxes; ++k)
        Command2(k).setEnabled(false);
    Command3.setEnabled(false);
}

void FindSentence::Command5_Click()
{
    if (!Command5.isEnabled())
        return;
    Command5.setEnabled(false);
    FenPeiTiao1.Common01(0.0);
    MMControl1.Close();
    SentenceIndex = 0;
    QuestionNumber = 0;
    m_listening = LessonListIndex().value_or(0) >= FirstListeningIndex;

    // A run that cannot start leaves only "Close".
    if (m_listening) {
        const QString recording = AppFolder + ListeningRecording(OpenLesson);
        if (!FileExists(recording)) {
            noSoundFile();
            return;
        }
        MMControl1.setFileName(recording);
        MMControl1.Open();
        SoundLength = MMControl1.Length();
        SentenceTimingFile t = ReadSentenceTimings(SentenceTimingPath(OpenLesson), TextLineCount, SoundLength);
        SentenceTimings = std::move(t.Spans);
        if (t.Status != TimingStatus::Ok) {
            MsgBox(SentenceTimingMessage(t.Status), vbExclamation, Warning);
            return;
        }
    }

    RightCount = WrongCount = 0;
    Timer1.setEnabled(false);
    Command4.setCaption(QStringLiteral("Next"));
    Command3.setEnabled(true);
    Label4.setCaption(QString());
    for (int k = 0; k < Boxes; ++k)
        Command2(k).setEnabled(true);
    NextQuestion();
}

void FindSentence::NextQuestion()
{
    Common02();
    if (!m_listening)
        MMControl1.Close();

    // The next line with four Chinese characters and two different characters to change round.
    QString s;
    bool found = false;
    while (!found && SentenceIndex < TextLineCount && SentenceIndex < TextLines.size()) {
        ++SentenceIndex;
        s = TrimBlanks(TextLines(SentenceIndex));
        found = KeepHanzi(s).size() >= ShortestSentence && CanSwap(s);
    }
    if (!found) {
        // Off the frontier, a text without a line to ask would end the run without a word (on it, the fail box
        // follows).
        if (QuestionNumber == 0 && !FrontierTask())
            MsgBox(QStringLiteral("No sentence in the text of this lesson is long enough to be asked."), vbInformation,
                QStringLiteral("Notice"));
        endOfRun();
        return;
    }
    ++QuestionNumber;
    m_sentence = s;

    QStringList items = { s, SwapTwo(s), SwapTwo(s) };
    // The third one is drawn and never shown.
    SwapTwo(s);
    QList<int> order = { 0, 1, 2 };
    const int a = qBound(0, int(3 * Rnd()), 2);
    const int first = order.takeAt(a);
    const int b = qBound(0, int(2 * Rnd()), 1);
    const int second = order.takeAt(b);
    const int boxes[Boxes] = { first, second, order.front() };
    for (int k = 0; k < Boxes; ++k) {
        m_shown.at(std::size_t(k)) = items.at(boxes[k]);
        Text1(k).setText(m_shown.at(std::size_t(k)));
        if (boxes[k] == 0)
            RightBox = qint16(k);
    }

    if (m_listening) {
        PlaySegment();
    } else {
        const QString recording = AppFolder + LessonLineRecording(OpenLesson, SentenceIndex);
        if (FileExists(recording)) {
            MMControl1.Close();
            MMControl1.setFileName(recording);
            MMControl1.Open();
            MMControl1.setNotify(true);
            MMControl1.Play();
        } else {
            noSoundFile();
        }
    }
    Timer1.setEnabled(true);
    for (int k = 0; k < Boxes; ++k)
        Command2(k).setEnabled(true);
    Command3.setEnabled(true);
    Label1.setCaption(QString::number(QuestionNumber));
    Label2.setCaption(QString());
}

void FindSentence::endOfRun()
{
    Command4.setEnabled(false);
    Common05();
    for (int k = 0; k < Boxes; ++k) {
        Text1(k).setText(QString());
        m_shown.at(std::size_t(k)).clear();
    }
    if (FrontierTask()) {
        if (EndOfRun(Task, ShownRate(Label4.Caption()) >= PassRate, MayLeave) == RunEnd::Close) {
            // Nothing of the window is touched after its close.
            Windows::Unload(this);
            return;
        }
    }
    Command5.setEnabled(true);
    Label2.setCaption(QString());
}

void FindSentence::PlaySegment()
{
    if (SentenceIndex < 1 || SentenceIndex > SentenceTimings.size())
        return;
    MMControl1.setFrom(SentenceTimings(SentenceIndex).Start);
    MMControl1.setTo(SentenceTimings(SentenceIndex).End);
    MMControl1.setNotify(true);
    MMControl1.Play();
}

void FindSentence::Command2_Click(int Index)
{
    if (!Command2(Index).isEnabled())
        return;
    Common05();
    Common02();
    if (Index == RightBox) {
        Label2.setCaption(QStringLiteral("Right  正确!"));
        PlaySound(AppFolder + RightSound(), 0);
        ++RightCount;
    } else {
        Label2.setCaption(QStringLiteral("Wrong  不对!"));
        PlaySound(AppFolder + WrongSound(), 0);
        ++WrongCount;
    }
    Label4.setCaption(QString::number(RatePercent(RightCount, RightCount + WrongCount)));
    // The characters changed round are bracketed in the boxes that were not right.
    for (int k = 0; k < Boxes; ++k) {
        if (k == RightBox)
            continue;
        const QString& shown = m_shown.at(std::size_t(k));
        QString marked;
        for (int j = 0; j < m_sentence.size(); ++j) {
            const QChar c = j < shown.size() ? shown.at(j) : QChar();
            if (c == m_sentence.at(j))
                marked += c;
            else
                marked += QStringLiteral("【") + c + QStringLiteral("】");
        }
        Text1(k).setText(marked);
    }
    Command4.setEnabled(true);
}

void FindSentence::Command3_Click()
{
    if (!Command3.isEnabled())
        return;
    if (m_listening) {
        PlaySegment();
    } else {
        MMControl1.Prev();
        MMControl1.setNotify(true);
        MMControl1.Play();
    }
    Timer1.setEnabled(true);
}

void FindSentence::Command4_Click()
{
    if (!Command4.isEnabled())
        return;
    Command4.setEnabled(false);
    NextQuestion();
}

void FindSentence::Command1_Click()
{
    Windows::Unload(this);
}

void FindSentence::Form_KeyUp(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyEscape)
        Windows::Unload(this);
}

void FindSentence::Text1_MouseUp(int Index, int Button, int Shift, float X, float Y)
{
    SelectionLookup(*this, Text1(Index), X, Y);
}

// The bar shows the part of the sentence played; a recording that reports no length
// leaves it empty and stops it.
void FindSentence::Timer1_Timer()
{
    double part = 0;
    if (m_listening) {
        if (SentenceIndex < 1 || SentenceIndex > SentenceTimings.size()) {
            Common02();
            return;
        }
        const SentenceTiming& span = SentenceTimings(SentenceIndex);
        part = double(MMControl1.Position() - span.Start) / double(span.End - span.Start);
    } else {
        const qint32 length = MMControl1.Length();
        if (length <= 0) {
            Common02();
            return;
        }
        part = double(MMControl1.Position()) / double(length);
    }
    FenPeiTiao1.Common01(FenPeiTiao1.Width() * qBound(0.0, part, 1.0));
}

void FindSentence::MMControl1_Done(int NotifyCode)
{
    if (NotifyCode == mciSuccessful)
        Common02();
}

void FindSentence::Form_Unload(int& Cancel)
{
    if (StayInTask(Task, MayLeave)) {
        Cancel = 1;
        return;
    }
    Timer1.setEnabled(false);
    HideDictionary();
    CurrentTask = 0;
    MMControl1.Close();
    HideExamples = false;
    ShowLessonMenus();
    FocusTaskReached();
}
