#include "drills/Question.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/ui/DataFile.h"
#include "core/ui/LessonMenus.h"
#include "core/ui/Progress.h"
#include "core/ui/Sound.h"
#include "core/ui/TaskRules.h"
#include "platform/base/Paths.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "reading/SelectionLookup.h"

#include <algorithm>

namespace
{

constexpr int Task = 7;
constexpr int NewWordsButton = 7;
constexpr int ShownAnswers = 4;

const QString Warning = QStringLiteral("Warning");

// The decoded lines of a course file.
QStringList dataFileLines(const QString& path, const QString& tag)
{
    QStringList lines;
    for (const QString& line : ReadDataFileLines(path, tag, 0))
        lines.append(line);
    return lines;
}

} // namespace

Question::Question()
    : Form(QStringLiteral("Question"))
{
    setupControls();
}

void Question::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 6300);
    setCaption(QStringLiteral("Questions"));

    Label6.Move(240, 120, 2400, 255);
    Label6.setFontBold(true);
    Label4.Move(240, 480, 11040, 255);
    Label4.setCaption(QStringLiteral(
        "There are a few simple questions here. When you finish the task, you will finish the study of this lesson."));
    Label5.Move(240, 780, 11040, 255);
    Label5.setForeColor(0x0000C0);
    Label5.setCaption(QStringLiteral("To complete this task, you have to correctly answer at least one question."));

    Label1.Move(240, 1200, 2400, 300);
    Label1.setFont(QStringLiteral("Microsoft Sans Serif"), 12, true);
    Label1.setCaption(QStringLiteral("Question 1"));
    Text1.Move(240, 1560, 11040, 900);
    Text1.setMultiLine(true);
    Text1.setLocked(true);
    Text1.setFont(QStringLiteral("Microsoft Sans Serif"), 12);
    Text1.MouseUp = [this](int b, int s, float x, float y) { Text1_MouseUp(b, s, x, y); };

    Label2.Move(240, 2580, 1200, 255);
    Label2.setCaption(QStringLiteral("Options"));
    const char* const letters[ShownAnswers] = { "A", "B", "C", "D" };
    for (int k = 0; k < ShownAnswers; ++k) {
        const int top = 2880 + 600 * k;
        Check2(k).Move(240, top + 60, 600, 375);
        Check2(k).setCaption(QString::fromLatin1(letters[k]));
        Text2(k).Move(900, top, 10380, 495);
        Text2(k).setLocked(true);
        Text2(k).setFont(QStringLiteral("Microsoft Sans Serif"), 12);
        // The tab order goes from each tick box to its answer.
        QWidget::setTabOrder(&Check2(k), &Text2(k));
        if (k > 0)
            QWidget::setTabOrder(&Text2(k - 1), &Check2(k));
    }
    Check2.on(&CheckBox::Click, [this](int Index) { Check2_Click(Index); });
    Text2.on(
        &TextBox::MouseUp, [this](int Index, int b, int s, float x, float y) { Text2_MouseUp(Index, b, s, x, y); });

    m_rightCaption.Move(240, 5520, 855, 255);
    m_rightCaption.setCaption(QStringLiteral("Correct"));
    m_wrongCaption.Move(1920, 5520, 855, 255);
    m_wrongCaption.setCaption(QStringLiteral("Wrong"));
    Label3(0).Move(1140, 5520, 600, 255);
    Label3(0).setCaption(QStringLiteral("0"));
    Label3(1).Move(2820, 5520, 600, 255);
    Label3(1).setCaption(QStringLiteral("0"));
    Label3(2).Move(3720, 5460, 3600, 375);
    Label3(2).setFont(QStringLiteral("Microsoft Sans Serif"), 12, true);
    Label3(2).setForeColor(0x0000FF);

    Command2.Move(8280, 5400, 1335, 495);
    Command2.setCaption(QStringLiteral("OK"));
    Command2.setEnabled(false);
    Command2.Click = [this] { Command2_Click(); };
    Command1.Move(9840, 5400, 1335, 495);
    Command1.setCaption(QStringLiteral("Close"));
    Command1.Click = [this] { Command1_Click(); };

    Timer1.onTimer = [this] { Timer1_Timer(); };

    setTabOrder(&Check2(0), &Check2(1));
    setTabOrder(&Check2(1), &Check2(2));
    setTabOrder(&Check2(2), &Check2(3));
    setTabOrder(&Check2(3), &Command2);
    setTabOrder(&Command2, &Command1);
}

void Question::Form_Load()
{
    const QString path = AppFolder + LessonQuestionsFile(OpenLesson);
    if (FileExists(path)) {
        RightCount = WrongCount = 0;
        Questions = ParseQuestionScript(dataFileLines(path, QStringLiteral("RQ")));
        for (int q : Questions.ShortQuestions)
            MsgBox(QStringLiteral("Error: Question ") + QString::number(q) + QStringLiteral(" has no enough answers."),
                vbExclamation, Warning);
        QuestionCount = qint16(Questions.Questions.size());
        if (QuestionCount > 0) {
            CurrentQuestion = 1;
            ShowQuestion();
            HideExamples = true;
            MayLeave = !FrontierTask();
            return;
        }
        // A file without a single question is reported as a broken course file.
        m_brokenFile = path;
    }
    // Nothing can be answered: the window says so a second later and can only be closed.
    Timer1.setEnabled(true);
    for (int k = 0; k < ShownAnswers; ++k)
        Check2(k).setEnabled(false);
    Command2.setEnabled(false);
    MayLeave = true;
}

void Question::Timer1_Timer()
{
    Timer1.setEnabled(false);
    if (m_brokenFile.isEmpty())
        MsgBox(QStringLiteral("Fail to find question file."), vbExclamation, Warning);
    else
        MsgBox(QStringLiteral("The file ") + m_brokenFile + QStringLiteral(" is corrupted!"), vbExclamation, Warning);
}

void Question::ShowQuestion()
{
    const QuestionRecord& Q = Questions.Questions(CurrentQuestion);
    Label3(2).setCaption(QString());
    Text1.setText(Q.Texts.value(0));
    for (int k = 0; k < ShownAnswers; ++k) {
        Check2(k).setEnabled(true);
        Check2(k).setValue(0);
        if (k < Q.Count) {
            Text2(k).setText(Q.Texts.value(k + 1));
            Check2(k).setVisible(true);
        } else {
            Text2(k).setText(QString());
            Check2(k).setVisible(false);
        }
    }
    // Nothing to tick: the question says so and OK passes over it.
    if (Q.Count < 1) {
        Label3(2).setCaption(QStringLiteral("No answers  没有答案"));
        Command2.setEnabled(true);
    }
}

void Question::Check2_Click(int Index)
{
    if (!Check2(Index).isEnabled())
        return;
    // Unticking never disables the button again.
    if (Check2(Index).Value() == 1)
        Command2.setEnabled(true);
}

void Question::Command2_Click()
{
    if (!Command2.isEnabled())
        return;
    if (Command2.Caption() == QLatin1String("OK")) {
        grade();
        return;
    }
    Command2.setEnabled(false);
    ++CurrentQuestion;
    Command2.setCaption(QStringLiteral("OK"));
    Label1.setCaption(QStringLiteral("Question ") + QString::number(CurrentQuestion));
    ShowQuestion();
}

void Question::grade()
{
    const QuestionRecord& Q = Questions.Questions(CurrentQuestion);
    for (int k = 0; k < ShownAnswers; ++k)
        Check2(k).setEnabled(false);
    // Only the answers shown count.
    bool right = true;
    for (int k = 0; k < qMin(ShownAnswers, int(Q.Count)); ++k)
        right = right && Check2(k).Value() == Q.Flags(k + 1);
    if (Q.Count < 1) {
        // A question without answers is passed over, counted neither right nor wrong.
    } else if (right) {
        Label3(2).setCaption(QStringLiteral("Right  正确"));
        PlaySound(AppFolder + RightSound(), 0);
        ++RightCount;
        Label3(0).setCaption(QString::number(RightCount));
    } else {
        Label3(2).setCaption(QStringLiteral("Wrong  不对"));
        PlaySound(AppFolder + WrongSound(), 0);
        ++WrongCount;
        Label3(1).setCaption(QString::number(WrongCount));
    }

    if (CurrentQuestion < QuestionCount) {
        Command2.setCaption(QStringLiteral("Next"));
        return;
    }
    Command2.setEnabled(false);
    // A quiz none of whose questions can be answered does not hold the lesson back.
    const bool answerable = std::any_of(
        Questions.Questions.begin(), Questions.Questions.end(), [](const QuestionRecord& q) { return q.Count > 0; });
    switch (EndOfRun(Task, RightCount > 0 || !answerable, MayLeave)) {
    case RunEnd::Failed:
        restart();
        break;
    case RunEnd::Close:
        // Nothing of the window is touched after its close.
        Windows::Unload(this);
        break;
    case RunEnd::Review:
    case RunEnd::Stay:
        break;
    }
}

void Question::restart()
{
    CurrentQuestion = 1;
    RightCount = WrongCount = 0;
    Label3(0).setCaption(QStringLiteral("0"));
    Label3(1).setCaption(QStringLiteral("0"));
    Label1.setCaption(QStringLiteral("Question 1"));
    ShowQuestion();
    Command2.setCaption(QStringLiteral("OK"));
    Command2.setEnabled(true);
}

void Question::Command1_Click()
{
    Windows::Unload(this);
}

// After the last task of a lesson the new words' button takes the focus.
void Question::Form_Unload(int& Cancel)
{
    if (StayInTask(Task, MayLeave)) {
        Cancel = 1;
        return;
    }
    Timer1.setEnabled(false);
    HideDictionary();
    CurrentTask = 0;
    CloseSharedPlayer();
    HideExamples = false;
    ShowLessonMenus();
    FocusChooserButton(NewWordsButton);
}

namespace
{

// The questions window looks up at most four characters.
LookupBox questionBox()
{
    LookupBox box;
    box.LookupLimit = 4;
    return box;
}

} // namespace

void Question::Text1_MouseUp(int Button, int Shift, float X, float Y)
{
    SelectionLookup(*this, Text1, X, Y, questionBox());
}

void Question::Text2_MouseUp(int Index, int Button, int Shift, float X, float Y)
{
    SelectionLookup(*this, Text2(Index), X, Y, questionBox());
}
