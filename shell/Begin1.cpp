/*
 * Runs the lesson chooser. Form_Load fills the list with the 140 lessons and registers the
 * window's buttons, row refresher and list position with the shared lesson-menu code. Picking a
 * lesson sets OpenLesson, LoadLesson reads that lesson's word and text files into the shared
 * tables, and Common07 then colours and enables the seven task rows from ProgressLesson and
 * ProgressTask. Each row's opener sets CurrentTask, loads its task window and any companion, and
 * stacks them in one screen column under the dictionary through ColumnPlacement. It then focuses
 * the task window and hides this window and the main menu.
 */
#include "shell/Begin1.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/Pinyin.h"
#include "core/ui/DataFile.h"
#include "core/ui/LessonMenus.h"
#include "core/ui/Progress.h"
#include "core/ui/Sound.h"
#include "drills/Exercise3.h"
#include "drills/FindSentence.h"
#include "drills/Question.h"
#include "drills/Result1.h"
#include "drills/Typing.h"
#include "drills/Vocabulary.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "reading/Expressions_Related.h"
#include "reading/ListeningTV.h"
#include "reading/Newwords.h"
#include "reading/Notepad.h"
#include "reading/Text.h"
#include "reading/WordsPanel.h"
#include "shell/Background.h"
#include "shell/Begin.h"
#include "shell/ColumnPlacement.h"

namespace
{

// List positions start at 0 and lesson numbers at 1, so position p holds lesson p + 1, and
// FirstTvPlay (80) is the first TV-play position.
constexpr int LessonCount = 140;
constexpr int FirstTvPlay = 80; // list position of lesson 81

// Row colours set by Common07: tasks of an earlier lesson or already done in the reached lesson,
// the task reached now, and tasks not yet open.
constexpr quint32 PassedColour = 0x808080;
constexpr quint32 ReachedColour = 0xFF;
constexpr quint32 AheadColour = 0x0;

const char* const TaskCaptions[7] = {
    "Task 1 - Translating the text into English",
    "Task 2 - Typing the new Chinese words",
    "Task 3 - Memorizing the vocabulary",
    "Task 4 - Filling in the blanks",
    "Task 5 - Finding out the correct sentence",
    "Task 6 - Reading aloud the text",
    "Task 7 - Questions",
};
// Vertical positions of task rows 1 to 7, label tops paired with button tops; the seventh label
// and button share one top.
constexpr int TaskLabelTops[7] = { 1710, 2040, 2370, 2700, 3030, 3360, 3690 };
constexpr int TaskButtonTops[7] = { 1680, 2010, 2340, 2670, 3000, 3330, 3690 };

} // namespace

Begin1::Begin1()
    : Form(QStringLiteral("Begin1"))
{
    setupControls();
}

void Begin1::setupControls()
{
    setBorderStyle(0);
    setBackColor(0xFFFFFF);
    setClientSize(4920, 5430);

    Label1.setCaption(QStringLiteral("Lesson"));
    Label1.setFont(QStringLiteral("Microsoft Sans Serif"), 12);
    Label1.Move(420, 420, 780, 300);

    Combo1.setFont(QStringLiteral("Microsoft Sans Serif"), 9.75);
    Combo1.Move(420, 840, 4200, 360);
    Combo1.Click = [this] { Combo1_Click(); };

    // Rows 0 to 6 take the task captions; Label2(7) to (10) are the headings and notes, set one by
    // one below.
    for (int k = 0; k < 7; ++k) {
        Label2(k).Move(540, TaskLabelTops[k], 0, 195);
        Label2(k).setAutoSize(true);
        Label2(k).setCaption(QString::fromLatin1(TaskCaptions[k]));
    }
    Label2(7).Move(420, 1380, 0, 195);
    Label2(7).setFontBold(true);
    Label2(7).setAutoSize(true);
    Label2(7).setCaption(QStringLiteral("Your tasks:"));
    Label2(8).Move(420, 4050, 0, 195);
    Label2(8).setFontBold(true);
    Label2(8).setAutoSize(true);
    Label2(8).setCaption(QStringLiteral("Additional"));
    Label2(9).Move(540, 4380, 0, 195);
    Label2(9).setAutoSize(true);
    Label2(9).setCaption(QStringLiteral("New words and phrases of the lesson"));
    Label2(10).Move(420, 4950, 4095, 195);
    Label2(10).setForeColor(0xFF);
    Label2(10).setCaption(QStringLiteral("Lesson 81 to 140 are TV plays"));

    // Buttons 0 to 6 line up with their task rows; button 7 sits beside the new-words caption at
    // 4350.
    for (int k = 0; k <= 7; ++k) {
        Command1(k).setCaption(QStringLiteral("Open"));
        Command1(k).Move(3630, k < 7 ? TaskButtonTops[k] : 4350, 975, 285);
    }
    Command1(0).Click = [this] { OpenTask1(); };
    Command1(1).Click = [this] { OpenTask2(); };
    // Button 2 opens task 3, the vocabulary, through Common02.
    Command1(2).Click = [this] { Common02(); };
    Command1(3).Click = [this] { OpenTask4(); };
    Command1(4).Click = [this] { OpenTask5(); };
    Command1(5).Click = [this] { OpenTask6(); };
    Command1(6).Click = [this] { OpenTask7(); };
    Command1(7).Click = [this] { OpenNewWords(); };
}

void Begin1::Form_Load()
{
    // Registration hands the shared lesson-menu code a way to focus any button, re-run Common07
    // and read the list position, so it can drive this window without knowing its controls.
    RegisterMenuWindow(*this, MenuWindow::Lessons, this);
    RegisterChooserButtons(*this, [this](int k) { Command1(k).SetFocus(); });
    SetLessonRowsRefresher(*this, [this] { Common07(); });
    SetLessonListIndexSource(*this, [this] { return Combo1.ListIndex(); });

    // Each item reads " n - title"; a lesson past the end of LessonTitles still gets its numbered
    // item, with an empty title.
    for (int n = 1; n <= LessonCount; ++n) {
        const QString title = n <= LessonTitles.size() ? LessonTitles(n) : QString();
        Combo1.AddItem(QStringLiteral(" ") + QString::number(n) + QStringLiteral(" - ") + title);
    }
    // The lesson reached; a finished course (141) or a damaged record stays inside the list.
    Combo1.setListIndex(qBound(0, ProgressLesson - 1, LessonCount - 1));
}

void Begin1::Form_MouseMove(int Button, int Shift, float X, float Y)
{
    // Forwarding lets the main menu clear its items' hover when the pointer passes onto this
    // panel.
    if (Begin* menu = Windows::Loaded<Begin>())
        menu->Form_MouseMove(Button, Shift, X, Y);
}

void Begin1::Combo1_Click()
{
    const int p = Combo1.ListIndex();
    // ListIndex is -1 when nothing is selected; then no lesson is loaded and the rows stay as they
    // are.
    if (p == -1)
        return;
    OpenLesson = qint16(p + 1);
    // The tables are refilled before the rows are recoloured, and the rows are enabled before any
    // button takes the focus.
    LoadLesson();
    Common07();
    // The focus moves only where it can (a hidden window or a disabled button keeps it).
    if (OpenLesson == ProgressLesson) {
        // On the reached lesson the reached task's button takes the focus, e.g. ProgressTask 3
        // focuses Command1(2); a task number outside 1 to 7 moves no focus.
        if (ProgressTask >= 1 && ProgressTask <= 7)
            Command1(ProgressTask - 1).SetFocus();
    } else {
        // On any other lesson the new-words button takes the focus; Common07 never changes that
        // button's enabled state.
        Command1(7).SetFocus();
    }
}

void Begin1::Common07()
{
    const int s = OpenLesson;
    const int c = ProgressLesson;
    const int t = ProgressTask;
    // Worked case with s = c = 5 and t = 3: rows 1 and 2 are passed and enabled, row 3 is reached
    // and enabled, and rows 4 to 7 keep AheadColour and are disabled. With s > c only task 1 is
    // enabled; with t = 0 on the reached lesson no row is enabled.
    for (int k = 0; k <= 6; ++k) {
        quint32 colour = AheadColour;
        bool enabled = false;
        if (s < c) {
            colour = PassedColour;
            enabled = true;
        } else if (s == c) {
            if (k + 1 < t) {
                colour = PassedColour;
                enabled = true;
            } else if (k + 1 == t) {
                colour = ReachedColour;
                enabled = true;
            }
        } else {
            enabled = k == 0;
        }
        Label2(k).setForeColor(colour);
        Command1(k).setEnabled(enabled);
    }
}

void Begin1::LoadLesson()
{
    // Both tables are cleared first, so a file that yields no lines leaves them empty rather than
    // holding the previous lesson.
    ClearTable(WordTable, WordCount);
    ClearTable(TextLines, TextLineCount);
    // Three lines a word: pinyin, Chinese, English; a trailing incomplete word is ignored.
    const Array1<QString> words = ReadDataFileLines(AppFolder + LessonWordsFile(OpenLesson), QStringLiteral("RW"), 0);
    Array2<QString, 3> wordTable;
    for (int i = 1; i <= words.size() / 3; ++i)
        wordTable.appendEntry({ TrimBlanks(words(3 * i - 1)), TrimBlanks(words(3 * i)), TrimBlanks(words(3 * i - 2)) });
    SetTable(WordTable, WordCount, std::move(wordTable));

    const Array1<QString> lines = ReadDataFileLines(AppFolder + LessonTextFile(OpenLesson), QStringLiteral("RT"), 0);
    Array1<QString> textLines;
    if (lines.size() > 0) {
        // The layout is chosen from the list position, not from OpenLesson; the two agree when
        // called from Combo1_Click.
        if (Combo1.ListIndex() < FirstTvPlay) {
            // Lessons 1-80: the text runs from line 2 and its first line is the title.
            for (int i = 2; i <= lines.size(); ++i) {
                if (!lines(i).isEmpty())
                    textLines.append(lines(i));
            }
            TextTitle = textLines.isEmpty() ? QString() : textLines(1);
        } else {
            // Lessons 81-140: line 2 is the title and the text runs from line 3.
            TextTitle = lines.size() >= 2 ? lines(2) : QString();
            for (int i = 3; i <= lines.size(); ++i) {
                if (!lines(i).isEmpty())
                    textLines.append(lines(i));
            }
        }
    }
    SetTable(TextLines, TextLineCount, std::move(textLines));
}

// The column of every opener but task 1's: the task window under the dictionary, with
// b below it. The task window is moved and shown first; the dictionary and b follow in
// the given order, each placed from the task window as it now stands.
void Begin1::placeColumn(Form& T, Form* b, ShowOrder order)
{
    Dictionary& D = Windows::Load<Dictionary>();
    Form* owner = Windows::Loaded<Background>();
    // Only the dictionary and b enter the centring here; task 1 alone adds the notepad as a2.
    ColumnPlacement::MoveTask(T, &D, b, nullptr);
    T.Show(owner);
    if (b && order == CompanionFirst) {
        ColumnPlacement::MoveBelow(*b, T);
        b->Show(owner);
    }
    // The dictionary is placed only after T has moved (and, for CompanionFirst, after b is shown),
    // so it reads T's new position.
    ColumnPlacement::MoveAbove(D, T);
    D.Show(owner);
    if (b && order == DictionaryFirst) {
        ColumnPlacement::MoveBelow(*b, T);
        b->Show(owner);
    }
}

// The last steps of every opener, where nothing that fails stops the next step.
void Begin1::focusAndHideMenus(Form& T, bool playFirstLine)
{
    T.SetFocus();
    // Only task 1 asks for this, and only for text lessons: it plays the recording of the open
    // lesson's first line.
    if (playFirstLine)
        PlaySound(AppFolder + LessonLineRecording(OpenLesson, 1), 0);
    // This window hides first, then the main menu if it is loaded.
    setVisible(false);
    if (Begin* menu = Windows::Loaded<Begin>())
        menu->setVisible(false);
}

QString Begin1::lessonCaption()
{
    // For example, OpenLesson 12 gives "Lesson 12".
    return QStringLiteral("Lesson ") + QString::number(OpenLesson);
}

bool Begin1::textLesson() const
{
    // Read once, before any load; no selection (-1) counts as a text lesson.
    return qint16(Combo1.ListIndex()) < FirstTvPlay;
}

void Begin1::OpenTask1()
{
    CurrentTask = 1;
    HideExamples = false;
    const bool text = textLesson();
    Notepad& N = Windows::Load<Notepad>();
    // Lessons 1 to 80 open in the Text window and TV plays in ListeningTV; the two name their text
    // box and lesson label differently, so the same flag picks each of them.
    Form& R = text ? static_cast<Form&>(Windows::Load<Text>()) : static_cast<Form&>(Windows::Load<ListeningTV>());
    WordsPanel& B = Windows::Load<WordsPanel>();
    TextBox& text1 = text ? static_cast<Text&>(R).Text1 : static_cast<ListeningTV&>(R).Text1;
    (text ? static_cast<Text&>(R).Label2 : static_cast<ListeningTV&>(R).Label3).setCaption(lessonCaption());

    Dictionary& D = Windows::Load<Dictionary>();
    Form* owner = Windows::Loaded<Background>();
    // Task 1 alone fills all three slots: the words panel below, the dictionary above and the
    // notepad above the dictionary.
    ColumnPlacement::MoveTask(R, &D, &B, &N);
    R.Show(owner);
    ColumnPlacement::MoveBelow(B, R);
    ColumnPlacement::MoveAbove(D, R);
    D.Show(owner);
    // The notepad is placed after the dictionary has moved, takes the reading window's width and
    // copies its text box's boldness before it shows.
    ColumnPlacement::MoveSecondAbove(N, D, R);
    N.Text1.setFontBold(text1.FontBold());
    // The words panel was moved before the dictionary but shows only now, after it.
    B.Show(owner);
    N.Show(owner);

    focusAndHideMenus(R, text);
}

void Begin1::OpenTask2()
{
    CurrentTask = 2;
    HideExamples = false;
    Typing& T = Windows::Load<Typing>();
    Expressions_Related& B = Windows::Load<Expressions_Related>();
    T.Label16.setCaption(lessonCaption());
    // CompanionFirst: the expressions window is placed and shown before the dictionary.
    placeColumn(T, &B, CompanionFirst);
    focusAndHideMenus(T);
}

void Begin1::Common02()
{
    CurrentTask = 3;
    HideExamples = false;
    Vocabulary& T = Windows::Load<Vocabulary>();
    T.Label6.setCaption(lessonCaption());
    placeColumn(T, nullptr);
    focusAndHideMenus(T);
}

// The blanks' window hides the dictionary's examples in its own load.
void Begin1::OpenTask4()
{
    CurrentTask = 4;
    Exercise3& T = Windows::Load<Exercise3>();
    Result1& B = Windows::Load<Result1>();
    T.Label6.setCaption(lessonCaption());
    // The result window shows after the dictionary.
    placeColumn(T, &B, DictionaryFirst);
    focusAndHideMenus(T);
}

void Begin1::OpenTask5()
{
    CurrentTask = 5;
    FindSentence& T = Windows::Load<FindSentence>();
    T.Label6.setCaption(lessonCaption());
    placeColumn(T, nullptr);
    focusAndHideMenus(T);
}

// The reading window shows the backdrop's heading picture in place of its own.
void Begin1::OpenTask6()
{
    CurrentTask = 6;
    HideExamples = false;
    const bool text = textLesson();
    Form& R = text ? static_cast<Form&>(Windows::Load<Text>()) : static_cast<Form&>(Windows::Load<ListeningTV>());
    Expressions_Related& B = Windows::Load<Expressions_Related>();
    (text ? static_cast<Text&>(R).Label2 : static_cast<ListeningTV&>(R).Label3).setCaption(lessonCaption());
    // Without a loaded backdrop the reading window keeps its own picture.
    if (Background* backdrop = Windows::Loaded<Background>())
        R.setPicture(backdrop->Image1.Picture());
    placeColumn(R, &B, DictionaryFirst);
    focusAndHideMenus(R);
}

void Begin1::OpenTask7()
{
    CurrentTask = 7;
    Question& T = Windows::Load<Question>();
    T.Label6.setCaption(lessonCaption());
    placeColumn(T, nullptr);
    focusAndHideMenus(T);
}

void Begin1::OpenNewWords()
{
    // The new words record an activity code in CurrentTask in place of a task number.
    CurrentTask = ActivityNewWords;
    HideExamples = false;
    Newwords& T = Windows::Load<Newwords>();
    Expressions_Related& B = Windows::Load<Expressions_Related>();
    T.Label11.setCaption(lessonCaption());
    placeColumn(T, &B, DictionaryFirst);
    focusAndHideMenus(T);
}
