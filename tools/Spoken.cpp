/*
 * Runs the dialogue window from a table of dialogues loaded at start. Row 0 shows the asked
 * sentence and rows 1 to 5 show one page of questions or answers, each row with its buttons. Every
 * button plays a sentence through play, and the dialogue moves on only when that sound ends and
 * Common02 runs: either from the player's completion code 6 or, when nothing could play, from a
 * queued call. In the first person Common02 draws an answer and Timer2 plays it a second later. In
 * the second person the learner's reply goes through Timer2 to AfterReply and NextQuestion, which
 * shrink QuestionPool until the goodbye. Page, PageCount, ChosenRow and AnswerIndex are shared by
 * all these steps and must match the rows on show.
 */
#include "tools/Spoken.h"

#include "core/Module1.h"
#include "core/Pinyin.h"
#include "core/ui/LessonMenus.h"
#include "core/ui/Sound.h"
#include "core/ui/SoundDispatch.h"
#include "platform/base/Random.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/MMControl.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "reading/SelectionLookup.h"
#include "tools/SpeakerIcon.h"

#include <QEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMetaObject>
#include <QPainter>
#include <cmath>

namespace
{

// Completion code under which PlaySound reports the end of a sentence; Form_Load ties it to
// Common02.
constexpr qint16 DialogueCode = 6;
// Rows 1 to 5 make one page, so row r on page P is place (P - 1) * 5 + r: page 2, row 3 is place
// 8.
constexpr int RowsPerPage = 5;
// Written into the search box when nothing is found; Command3_Click refuses to search for it or
// for DesignText.
const QString NoResult = QStringLiteral("Sorry 对不起.");
const QString DesignText = QStringLiteral("Search 搜索");
const QString Crlf = QStringLiteral("\r\n");

// One of 1 to n, drawn afresh from the clock.
int draw(int n)
{
    Randomize();
    // Reseeds on every call, then scales Rnd by n: with n 3 and Rnd 0.7 the result is floor(2.1) +
    // 1 = 3. qBound keeps the result within 1 to n should the product reach n. Every caller passes
    // n of at least 1.
    const int k = int(std::floor(Rnd() * n)) + 1;
    return qBound(1, k, n);
}

int pagesOf(int count)
{
    // Whole pages rounded up: 12 rows give (12 + 4) / 5 = 3 pages, 5 rows give 1 and 0 rows give
    // 0.
    return (count + RowsPerPage - 1) / RowsPerPage;
}

QPixmap backgroundPicture(int width, int height)
{
    QPixmap picture(width, height);
    QPainter p(&picture);
    // A vertical shade from pale blue at the top to white at the bottom, filling the whole
    // picture.
    QLinearGradient shade(0, 0, 0, height);
    shade.setColorAt(0, QColor(0xE8, 0xF0, 0xFA));
    shade.setColorAt(1, QColor(0xFF, 0xFF, 0xFF));
    p.fillRect(picture.rect(), shade);
    return picture;
}

} // namespace

Spoken::Spoken()
    : Form(QStringLiteral("Spoken"))
{
    setupControls();
}

Spoken::~Spoken() = default;

void Spoken::setupControls()
{
    setBorderStyle(1);
    // Sizes here are in twips; the background is converted to pixels so that it covers the client
    // area.
    setClientSize(11550, 6300);
    setCaption(QStringLiteral("Dialogs"));
    setPicture(backgroundPicture(TwipsToPixels(11550), TwipsToPixels(6300)));
    KeyPreview = true;
    TakesEnter = true;

    const QString sansSerif = QStringLiteral("Microsoft Sans Serif");
    const QIcon speaker = SpeakerIcon();
    // Row 0 stands alone at the top and rows 1 to 5 are 720 twips apart; each row's speaker button
    // sits at its right.
    for (int i = 0; i <= 5; ++i) {
        TextBox& row = Text1(i);
        row.setMultiLine(true);
        row.setLocked(true);
        row.setScrollBars(2);
        row.setFont(sansSerif, 12);
        // For example, row 3 lands at 2250 + 720 * 2 = 3690.
        row.Move(3870, i == 0 ? 1170 : 2250 + 720 * (i - 1), 6750, 690);
        Command2(i).setIcon(speaker);
        Command2(i).Move(10740, i == 0 ? 1500 : 2610 + 720 * (i - 1), 375, 345);
    }
    for (int i = 1; i <= 5; ++i) {
        // Letter buttons A to E for rows 1 to 5, each placed just above that row's speaker button
        // (2280 against 2610).
        Command1(i).setCaption(QString(QLatin1Char(char('A' + i - 1))));
        Command1(i).Move(10740, 2280 + 720 * (i - 1), 675, 300);
    }
    // Control-array events carry the row index, and the handlers use it as the row number.
    Text1.on(&TextBox::MouseUp,
        [this](int Index, int Button, int Shift, float X, float Y) { Text1_MouseUp(Index, Button, Shift, X, Y); });
    Command1.on(&CommandButton::Click, [this](int Index) { Command1_Click(Index); });
    Command2.on(&CommandButton::Click, [this](int Index) { Command2_Click(Index); });

    Label4.setCaption(QStringLiteral("Ask"));
    Label4.Move(3900, 930, 270, 195);
    Label6.setCaption(QStringLiteral("Reply"));
    Label6.Move(3870, 1980, 435, 195);
    Label3.setCaption(QStringLiteral("There are some simple dialogs here. Please select a role"));
    Label3.setWordWrap(true);
    Label3.Move(150, 1650, 1635, 825);
    Label1.setCaption(QStringLiteral("Your role"));
    Label1.Move(2220, 930, 690, 195);

    Option1.setCaption(QStringLiteral("First person"));
    Option1.Move(2190, 1230, 1455, 225);
    Option1.setChecked(true);
    Option1.Click = [this] { Option1_Click(); };
    Option2.setCaption(QStringLiteral("Second person"));
    Option2.Move(2190, 1470, 1455, 225);
    Option2.Click = [this] { Option2_Click(); };

    Label2.setToolTip(QStringLiteral(" Page "));
    Label2.setFont(sansSerif, 12);
    Label2.Move(2250, 4410, 1335, 330);
    Command4.setCaption(QStringLiteral("<<"));
    Command4.setToolTip(QStringLiteral(" Previous page "));
    Command4.Move(2250, 4860, 645, 315);
    Command4.Click = [this] { Command4_Click(); };
    Command5.setCaption(QStringLiteral(">>"));
    Command5.setToolTip(QStringLiteral(" Next page "));
    Command5.Move(2970, 4860, 645, 315);
    Command5.Click = [this] { Command5_Click(); };

    Combo1.setFont(sansSerif, 9.75);
    Combo1.setText(DesignText);
    Combo1.setToolTip(QStringLiteral("Input a few English or Chinese words here to search the question you want."));
    Combo1.Move(2190, 5280, 1530, 360);
    Combo1.Click = [this] { Combo1_Click(); };
    Command3.setCaption(QStringLiteral("Search"));
    Command3.Move(2250, 5760, 1350, 330);
    Command3.Click = [this] { Command3_Click(); };
    Command6.setCaption(QStringLiteral("Close"));
    Command6.Move(330, 5760, 1335, 330);
    Command6.Click = [this] { Command6_Click(); };

    FenPeiTiao1.Move(3870, 5910, 6765, 225);

    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
}

// ---------------------------------------------------------------- the window

void Spoken::Form_Load()
{
    // Every sound started with DialogueCode ends by calling Common02, which moves the dialogue on.
    RegisterCompletionStep(*this, DialogueCode, [this] { Common02(); });
    // The window is not shown yet: the focus stays where it is.
    Option1.setValue(true);

    // The pool starts as every dialogue number from 1 to DialogCount, in order. PoolPos 0 means
    // nothing has been asked yet.
    const DialogScript script = LoadDialogScript();
    DialogTable = script.Dialogs;
    DialogCount = qint16(DialogTable.size());
    QuestionPool.assign(std::size_t(DialogCount), 0);
    for (int i = 1; i <= DialogCount; ++i)
        QuestionPool[std::size_t(i - 1)] = qint16(i);
    PoolCount = DialogCount;
    PoolPos = 0;
}

void Spoken::Form_Unload(int& Cancel)
{
    // Stops any completion that play has queued from running on a closed window.
    m_closed = true;
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    CurrentTask = ActivityToolClosed;
    // The shared player is closed so that no sentence keeps playing after the window is gone.
    CloseSharedPlayer();
    AnswerPending = false;
    HideDictionary();
    ShowToolsMenu();
}

void Spoken::Command6_Click()
{
    Windows::Unload(this);
}

void Spoken::Text1_MouseUp(int Index, int Button, int Shift, float X, float Y)
{
    SelectionLookup(*this, Text1(Index), X, Y);
}

void Spoken::Form_KeyUp(int& KeyCode, int Shift)
{
    // Enter searches as the Search button would; Command3_Click itself does nothing while that
    // button is off.
    if (KeyCode == vbKeyReturn)
        Command3_Click();
    else if (KeyCode == vbKeyEscape)
        selectSearchText();
}

bool Spoken::eventFilter(QObject* watched, QEvent* event)
{
    // Selecting the whole text on focus lets a new search be typed over the old one.
    if (watched == &Combo1 && event->type() == QEvent::FocusIn)
        selectSearchText();
    // The window given the focus passes it on to its first control, the search box.
    if (watched == this && event->type() == QEvent::FocusIn && Combo1.Enabled())
        Combo1.SetFocus();
    return Form::eventFilter(watched, event);
}

void Spoken::selectSearchText()
{
    if (QLineEdit* edit = Combo1.lineEdit())
        edit->selectAll();
}

void Spoken::Timer1_Timer()
{
    const MMControl* player = SharedPlayer();
    if (!player)
        return;
    // A sound that did not open has no length: the bar stays where it is.
    const qint32 length = player->Length();
    if (length <= 0)
        return;
    // The bar width is scaled by position over length: width 6765, position 500 and length 2000
    // move the bar to 1691.25.
    FenPeiTiao1.Common01(double(FenPeiTiao1.Width()) * double(player->Position()) / double(length));
}

// ---------------------------------------------------------------- rows and sounds

int Spoken::answerCountOf(int d) const
{
    // Each lookup here returns 0 when out of range, and 0 fails every check for a dialogue. Later
    // steps therefore get empty text and silence instead of a bad index.
    return d >= 1 && d <= DialogTable.size() ? DialogTable(d).AnswerCount : 0;
}

int Spoken::resultAt(int place) const
{
    return place >= 1 && place <= ResultCount && place <= int(SearchResults.size())
        ? SearchResults[std::size_t(place - 1)]
        : 0;
}

int Spoken::poolAt(int pos) const
{
    // Positions past PoolCount hold the 0s left by removals and count as no dialogue.
    return pos >= 1 && pos <= PoolCount && pos <= int(QuestionPool.size()) ? QuestionPool[std::size_t(pos - 1)] : 0;
}

QString Spoken::sentenceText(int d, int k) const
{
    // k 0 is the question; k 1 to AnswerCount are the answers.
    if (d < 1 || d > DialogTable.size() || k < 0 || k > DialogTable(d).AnswerCount)
        return QString();
    // Texts(1, k) is the Chinese line and Texts(2, k) the English line, matching the layout of a
    // row.
    return DialogTable(d).Texts(1, k) + Crlf + DialogTable(d).Texts(2, k);
}

void Spoken::showSentence(int row, int d, int k)
{
    Text1(row).setText(sentenceText(d, k));
}

void Spoken::playSentence(int d, int k)
{
    // Out of range, nothing is played and play schedules the completion itself, so the dialogue
    // still moves on. Otherwise the recording is found from the English line.
    if (d < 1 || d > DialogTable.size() || k < 0 || k > DialogTable(d).AnswerCount)
        play(QString());
    else
        play(DialogSoundFile(DialogTable(d).Texts(2, k)));
}

void Spoken::playGoodbye()
{
    play(GoodbyeSoundFile());
}

void Spoken::play(const QString& path)
{
    // Each call takes a new number; a queued completion that carries an older number is dropped.
    const quint64 mine = ++m_playCount;
    if (!path.isEmpty())
        PlaySound(path, DialogueCode);
    else
        CloseSharedPlayer();
    // A recording that is missing or cannot be played reports its end like one heard;
    // a sentence without one, or no player, ends at once all the same.
    if (!path.isEmpty() && SharedPlayer())
        return;
    // The completion is queued rather than called at once. The caller then finishes its own steps
    // first (SpeakRow turns Timer1 on after playing) before Common02 turns them off again.
    QMetaObject::invokeMethod(
        this,
        [this, mine] {
            if (m_closed || mine != m_playCount)
                return;
            RunHandler(this, "Common02", [this] { Common02(); });
        },
        Qt::QueuedConnection);
}

void Spoken::fillRows(int n, const std::function<void(int j)>& fill)
{
    // Rows past n are emptied and both their buttons turned off, so a short last page shows no
    // leftover rows.
    for (int j = 1; j <= RowsPerPage; ++j) {
        if (j <= n)
            fill(j);
        else
            Text1(j).setText(QString());
        Command1(j).setEnabled(j <= n);
        Command2(j).setEnabled(j <= n);
    }
}

// ---------------------------------------------------------------- role-play

void Spoken::ResetDialogs()
{
    // Stopping both timers and raising m_playCount cancels any pending turn, any bar movement and
    // any queued completion.
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    ++m_playCount;
    CloseSharedPlayer();
    for (int i = 0; i <= 5; ++i) {
        Text1(i).setText(QString());
        Command2(i).setEnabled(false);
    }
    for (int i = 1; i <= 5; ++i)
        Command1(i).setEnabled(false);
    Command4.setEnabled(false);
    Command5.setEnabled(false);
}

void Spoken::Option1_Click()
{
    Combo1.setEnabled(true);
    Command3.setEnabled(true);
    ResetDialogs();
    if (Visible())
        Combo1.SetFocus();
}

void Spoken::Option2_Click()
{
    Combo1.setEnabled(false);
    Command3.setEnabled(false);
    ResetDialogs();
    // The computer's question starts on one page until Common02 lays out its answers.
    Page = 1;
    PageCount = 1;
    if (PoolCount > 0) {
        // The first question comes from a random pool position. With an empty pool, Timer2_Timer
        // goes straight to the goodbye.
        PoolPos = qint16(draw(PoolCount));
        AskQuestion();
    } else {
        PoolPos = 0;
        Timer2_Timer();
    }
}

void Spoken::AskQuestion()
{
    // Row 0 shows the question while rows 1 to 5 wait empty. Common02 fills them with its answers
    // once the question has played.
    const int d = poolAt(PoolPos);
    showSentence(0, d, 0);
    for (int j = 1; j <= 5; ++j)
        Text1(j).setText(QString());
    // The role choice and Close stay off until the question has played.
    Option1.setEnabled(false);
    Timer1.setEnabled(true);
    Command6.setEnabled(false);
    playSentence(d, 0);
}

void Spoken::Command1_Click(int Index)
{
    // Marks a turn, so Common02 answers once the sentence ends. A speaker button (Command2_Click)
    // only replays.
    TurnInProgress = true;
    if (Option1.Value()) {
        Text1(0).setText(QString());
        for (int j = 1; j <= 5; ++j)
            Command1(j).setEnabled(false);
        for (int j = 0; j <= 5; ++j)
            Command2(j).setEnabled(false);
    } else {
        // Every row button goes off; the chosen reply stays on show.
        for (int j = 1; j <= 5; ++j) {
            Command1(j).setEnabled(false);
            Command2(j).setEnabled(false);
            if (j != Index)
                Text1(j).setText(QString());
        }
        Command2(0).setEnabled(false);
        if (PageCount >= 2) {
            Command4.setEnabled(false);
            Command5.setEnabled(false);
        }
    }
    // ChosenRow is a row of the current page; together with Page it gives the place of the asked
    // question or the given reply.
    ChosenRow = qint16(Index);
    SpeakRow(Index);
}

void Spoken::Command2_Click(int Index)
{
    TurnInProgress = false;
    SpeakRow(Index);
}

void Spoken::SpeakRow(int row)
{
    // The bar timer is turned on again only after playing starts, so it runs for the new sentence
    // alone.
    Timer1.setEnabled(false);
    Command6.setEnabled(false);
    if (!Option1.Value()) {
        Option1.setEnabled(false);
        const int d = poolAt(PoolPos);
        // In the second person, row 0 replays the question and row r is answer (Page - 1) * 5 + r
        // of the asked dialogue: page 2, row 1 is answer 6. Once the pool is empty, every row
        // plays the goodbye.
        if (PoolCount <= 0)
            playGoodbye();
        else
            playSentence(d, row == 0 ? 0 : (Page - 1) * RowsPerPage + row);
    } else {
        Command3.setEnabled(false);
        Command4.setEnabled(false);
        Command5.setEnabled(false);
        Combo1.setEnabled(false);
        Option1.setEnabled(false);
        Option2.setEnabled(false);
        if (row >= 1 && row != ChosenRow) {
            // The answer on show belongs to another question.
            Text1(0).setText(QString());
            Command2(0).setEnabled(false);
        }
        // Row 0 holds the answer drawn for the chosen question, so it is replayed with
        // AnswerIndex.
        if (row == 0) {
            playSentence(resultAt((Page - 1) * RowsPerPage + ChosenRow), AnswerIndex);
        } else {
            const int d = resultAt((Page - 1) * RowsPerPage + row);
            playSentence(d, 0);
            // A question the learner has asked or heard is not asked by the computer later.
            if (PoolCount > 0)
                RemoveFromPool(d);
        }
    }
    Timer1.setEnabled(true);
    Text1(row).SetFocus();
}

void Spoken::enableAfterTurn()
{
    Command3.setEnabled(true);
    // The page buttons follow the page: with 3 pages, page 1 gets only >>, page 3 only << and page
    // 2 both.
    if (PageCount > 1) {
        if (Page == 1) {
            Command5.setEnabled(true);
        } else if (Page == PageCount) {
            Command4.setEnabled(true);
        } else {
            Command4.setEnabled(true);
            Command5.setEnabled(true);
        }
    }
    Command6.setEnabled(true);
    Option1.setEnabled(true);
    Option2.setEnabled(true);
    Combo1.setEnabled(true);
    Combo1.SetFocus();
}

void Spoken::Common02()
{
    Timer1.setEnabled(false);
    // The bar goes back to the start for the next sentence.
    FenPeiTiao1.Common01(0.0);
    const auto pageRows = [this] {
        // The rows on the current page: the last page holds the rest, so 12 results on page 3 give
        // 12 - 10 = 2.
        const int n = Page == PageCount ? ResultCount - (Page - 1) * RowsPerPage : RowsPerPage;
        for (int j = 1; j <= qMin(n, RowsPerPage); ++j) {
            Command1(j).setEnabled(true);
            Command2(j).setEnabled(true);
        }
    };

    if (Option1.Value()) {
        // First person, a question has just been asked: one of its answers is drawn, shown in row
        // 0 and played by Timer2 a second later. AnswerPending marks that the next end is that
        // answer's.
        if (TurnInProgress) {
            const int d = resultAt((Page - 1) * RowsPerPage + ChosenRow);
            const int answers = answerCountOf(d);
            if (answers > 0) {
                AnswerIndex = qint16(draw(answers));
                showSentence(0, d, AnswerIndex);
                Timer2.setEnabled(true);
                AnswerPending = true;
                return;
            }
            // A question without answers: the computer has nothing to say, and the learner goes on.
            TurnInProgress = false;
            pageRows();
        } else if (AnswerPending) {
            // The drawn answer has played, so its speaker and the page's rows come back on.
            AnswerPending = false;
            Command2(0).setEnabled(true);
            pageRows();
        }
        // A replay from a speaker button changes nothing but turns the window's controls back on.
        enableAfterTurn();
        return;
    }

    // Second person, the learner's reply has played: Timer2 takes the computer's turn a second
    // later.
    if (TurnInProgress) {
        Timer2.setEnabled(true);
    } else if (PoolCount <= 0) {
        // After the computer's goodbye, row 1 offers a goodbye for the learner to answer with.
        // Answering plays it, and Timer2_Timer then closes the window.
        Label2.setCaption(QStringLiteral("1 / 1"));
        Text1(1).setText(QStringLiteral("再见！") + Crlf + QStringLiteral("Good-Bye."));
        for (int j = 2; j <= 5; ++j)
            Text1(j).setText(QString());
        Command1(1).setEnabled(true);
        Command2(1).setEnabled(true);
        Command2(0).setEnabled(true);
        Command6.setEnabled(true);
    } else if (!Command1(1).Enabled()) {
        // Rows 1 to 5 are still off right after a new question, so the question has just played
        // and its answers are laid out on page 1. A replay with the rows already on falls to the
        // last branch.
        const int d = poolAt(PoolPos);
        const int answers = answerCountOf(d);
        Page = 1;
        if (answers < 1) {
            // A dialogue without answers: its one row says so, and answering with it goes
            // on to the next dialogue.
            PageCount = 1;
            Label2.setCaption(QStringLiteral("1 / 1"));
            Command4.setEnabled(false);
            Command5.setEnabled(false);
            Option1.setEnabled(true);
            // Answering with this row asks for answer 1, which does not exist, so play ends at
            // once. Timer2_Timer then passes an empty reply, every dialogue scores 0 and the next
            // one is drawn at random.
            fillRows(1, [this](int j) {
                Text1(j).setText(QStringLiteral("（没有回答）") + Crlf
                    + QStringLiteral("This dialogue has no answers. Answer with this row to go on."));
            });
            Command2(1).setEnabled(false);
            Command2(0).setEnabled(true);
            Command6.setEnabled(true);
            return;
        }
        PageCount = qint16(pagesOf(answers));
        Label2.setCaption(QString::number(Page) + QStringLiteral(" / ") + QString::number(PageCount));
        Command5.setEnabled(PageCount >= 2);
        Command4.setEnabled(false);
        // A dialogue with 7 answers gets 2 pages: 5 rows now and 2 on page 2.
        const int n = PageCount >= 2 ? RowsPerPage : answers;
        Option1.setEnabled(true);
        fillRows(n, [this, d](int j) { showSentence(j, d, j); });
        Command2(0).setEnabled(true);
        Command6.setEnabled(true);
    } else {
        Option1.setEnabled(true);
        Command2(0).setEnabled(true);
        Command6.setEnabled(true);
    }
}

void Spoken::Timer2_Timer()
{
    // Turned off at once, so the computer takes only one turn for each sentence that ends.
    Timer2.setEnabled(false);
    TurnInProgress = false;
    // First person: this plays the answer that Common02 drew for the chosen question.
    if (Option1.Value()) {
        Timer1.setEnabled(true);
        playSentence(resultAt((Page - 1) * RowsPerPage + ChosenRow), AnswerIndex);
    } else if (PoolCount == -1) {
        // The learner has answered the goodbye.
        Windows::Unload(this);
    } else if (PoolCount == 0) {
        Text1(0).setText(QStringLiteral("再见！") + Crlf + QStringLiteral("Bye-Bye."));
        Option1.setEnabled(false);
        for (int j = 1; j <= 5; ++j) {
            Text1(j).setText(QString());
            Command1(j).setEnabled(false);
        }
        Timer1.setEnabled(true);
        playGoodbye();
        // -1 marks that the computer has said goodbye, so the learner's goodbye then closes the
        // window.
        PoolCount = -1;
    } else {
        const int d = poolAt(PoolPos);
        const int k = (Page - 1) * RowsPerPage + ChosenRow;
        // The reply's Chinese line steers NextQuestion. It is empty when the chosen row was not a
        // real answer.
        const QString reply = k >= 1 && k <= answerCountOf(d) ? DialogTable(d).Texts(1, k) : QString();
        AfterReply(PoolPos, reply);
    }
}

void Spoken::AfterReply(int pos, const QString& reply)
{
    // The asked dialogue leaves the pool and a 0 is pushed to keep the vector's size: pool [4, 7,
    // 2] with pos 2 becomes [4, 2, 0] and PoolCount 2.
    if (pos >= 1 && pos <= PoolCount) {
        QuestionPool.erase(QuestionPool.begin() + (pos - 1));
        QuestionPool.push_back(0);
        --PoolCount;
    }
    // An empty pool sends the computer to its goodbye through Timer2.
    if (PoolCount < 1)
        Timer2.setEnabled(true);
    else
        NextQuestion(reply);
}

void Spoken::NextQuestion(const QString& reply)
{
    // Each score counts the reply characters found in a question's Chinese line, and a repeated
    // character counts again: reply "ab?" against "ABc" scores 2.
    std::vector<int> scores(std::size_t(PoolCount), 0);
    int best = 0;
    for (int p = 1; p <= PoolCount; ++p) {
        const int d = poolAt(p);
        const QString question = d >= 1 && d <= DialogTable.size() ? DialogTable(d).Texts(1, 0) : QString();
        int score = 0;
        // The reply's last character, its final mark as a rule, does not count.
        for (qsizetype j = 0; j + 1 < reply.size(); ++j) {
            if (question.contains(reply.at(j), Qt::CaseInsensitive))
                ++score;
        }
        scores[std::size_t(p - 1)] = score;
        best = qMax(best, score);
    }
    // Ties at the best score are drawn at random. Best is always reached and PoolCount is at least
    // 1 here, so there is at least one candidate; an empty reply makes every dialogue tie at 0.
    std::vector<int> candidates;
    for (int p = 1; p <= PoolCount; ++p) {
        if (scores[std::size_t(p - 1)] == best)
            candidates.push_back(p);
    }
    PoolPos = qint16(candidates[std::size_t(draw(int(candidates.size())) - 1)]);
    AskQuestion();
}

void Spoken::RemoveFromPool(int d)
{
    // Removes only the first entry equal to d. A d not in the pool, including 0, leaves the pool
    // unchanged.
    for (int p = 1; p <= PoolCount; ++p) {
        if (poolAt(p) != d)
            continue;
        QuestionPool.erase(QuestionPool.begin() + (p - 1));
        QuestionPool.push_back(0);
        --PoolCount;
        return;
    }
}

// ---------------------------------------------------------------- pages

void Spoken::Command5_Click()
{
    // Only the page moved to can be the last and short one: with 12 results, page 3 shows 12 - 10
    // = 2 rows.
    ++Page;
    Command4.setEnabled(true);
    int n = RowsPerPage;
    const bool last = Page >= PageCount;
    if (last)
        Command5.setEnabled(false);
    // In the first person the answer row belonged to a row of the old page, so it is cleared along
    // with its speaker.
    if (Option1.Value()) {
        if (last)
            n = ResultCount - (Page - 1) * RowsPerPage;
        fillRows(n, [this](int j) { showSentence(j, resultAt((Page - 1) * RowsPerPage + j), 0); });
        Command2(0).setEnabled(false);
        Text1(0).setText(QString());
    } else {
        const int d = poolAt(PoolPos);
        if (last)
            n = answerCountOf(d) - (Page - 1) * RowsPerPage;
        fillRows(n, [this, d](int j) { showSentence(j, d, (Page - 1) * RowsPerPage + j); });
    }
    Label2.setCaption(QString::number(Page) + QStringLiteral(" / ") + QString::number(PageCount));
    // No row of the new page is chosen yet.
    ChosenRow = 0;
}

void Spoken::Command4_Click()
{
    --Page;
    // Going back never lands on the last page, so every earlier page is filled with all five rows.
    if (Page <= 1)
        Command4.setEnabled(false);
    Command5.setEnabled(true);
    if (Option1.Value()) {
        fillRows(RowsPerPage, [this](int j) { showSentence(j, resultAt((Page - 1) * RowsPerPage + j), 0); });
        Command2(0).setEnabled(false);
        Text1(0).setText(QString());
    } else {
        const int d = poolAt(PoolPos);
        fillRows(RowsPerPage, [this, d](int j) { showSentence(j, d, (Page - 1) * RowsPerPage + j); });
    }
    Label2.setCaption(QString::number(Page) + QStringLiteral(" / ") + QString::number(PageCount));
    ChosenRow = 0;
}

// ---------------------------------------------------------------- search

void Spoken::Combo1_Click()
{
    // Choosing an entry of the history searches for it at once.
    Command3_Click();
}

void Spoken::Command3_Click()
{
    // Enter also reaches here, and while a turn is in progress the button is off.
    if (!Command3.Enabled())
        return;
    const QString typed = Combo1.Text();
    const QString s = TrimBlanks(typed);
    // The no-result text and the design text are never searched; neither is a box of blanks.
    if (typed != NoResult && typed != DesignText && !s.isEmpty()) {
        // Keywords are split on blanks, and a dialogue must hold every one of them.
        const QStringList keywords = s.split(QLatin1Char(' '));
        SearchResults.clear();
        int found = 0;
        const QChar first = s.at(0);
        // The first character picks the language: an ASCII letter searches the English questions,
        // anything else the Chinese ones.
        const bool english = (first >= QLatin1Char('A') && first <= QLatin1Char('Z'))
            || (first >= QLatin1Char('a') && first <= QLatin1Char('z'));
        for (int d = 1; d <= DialogCount; ++d) {
            const QString E = DialogTable(d).Texts(2, 0);
            const QString C = DialogTable(d).Texts(1, 0);
            bool matches = true;
            for (const QString& keyword : keywords) {
                // An English keyword must appear with a blank before or after it, so " you"
                // matches "How are you?".
                matches = english ? HoldsText(E, QLatin1Char(' ') + keyword) || HoldsText(E, keyword + QLatin1Char(' '))
                                  : HoldsText(C, keyword);
                if (!matches)
                    break;
            }
            if (!matches)
                continue;
            ++found;
            SearchResults.push_back(qint16(d));
            // Only the first five results are shown now; the rest wait for the page buttons.
            if (found < 6)
                showSentence(found, d, 0);
        }
        if (found == 0) {
            Combo1.setText(NoResult);
            for (int i = 0; i <= 5; ++i) {
                Text1(i).setText(QString());
                Command2(i).setEnabled(false);
            }
            for (int i = 1; i <= 5; ++i)
                Command1(i).setEnabled(false);
            Command4.setEnabled(false);
            Command5.setEnabled(false);
        } else {
            // Only a search that found something enters the history.
            AddSearchHistory(s);
            ResultCount = qint16(found);
            PageCount = qint16(pagesOf(found));
            Page = 1;
            Label2.setCaption(QString::number(Page) + QStringLiteral(" / ") + QString::number(PageCount));
            Command5.setEnabled(PageCount >= 2);
            Command4.setEnabled(false);
            // Rows past the results are emptied: with 3 found, rows 4 and 5 go off.
            for (int j = found + 1; j <= 5; ++j) {
                Text1(j).setText(QString());
                Command1(j).setEnabled(false);
                Command2(j).setEnabled(false);
            }
            Text1(0).setText(QString());
            for (int j = 1; j <= qMin(found, 5); ++j) {
                Command1(j).setEnabled(true);
                Command2(j).setEnabled(true);
            }
            Command2(0).setEnabled(false);
        }
    }
    if (Combo1.Enabled())
        Combo1.SetFocus();
}

void Spoken::AddSearchHistory(const QString& text)
{
    // Text that is already listed exactly is not added again.
    for (int i = 0; i < Combo1.ListCount(); ++i) {
        if (Combo1.List(i) == text)
            return;
    }
    Combo1.AddItem(text);
}
