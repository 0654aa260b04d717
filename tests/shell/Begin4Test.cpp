// The tools menu opens each tool under the dictionary with its activity code, in a fixed order of loads, moves and
// shows, focuses only the tools that take the focus, and hides itself and the main menu.
#include "support/ShellFixture.h"

#include "support/QtPrinters.h"

#include "core/Module1.h"
#include "platform/base/Journal.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "shell/Background.h"
#include "shell/Begin.h"
#include "shell/Begin4.h"
#include "shell/ColumnPlacement.h"
#include "tools/Alphabet1.h"
#include "tools/Chat.h"
#include "tools/Figure.h"
#include "tools/Samples.h"
#include "tools/SentencesSingle.h"
#include "tools/Spoken.h"
#include "tools/Surname.h"
#include "tools/WriteCharacter.h"

#include <QCoreApplication>
#include <QMouseEvent>

class Begin4Test : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // Fifteen twips to a pixel fixes the one-pixel gap and the whole-pixel reads that the
        // worked numbers rely on.
        Platform().twipsPerPixelY = [] { return 15; };
        // The timers are stopped so they cannot change the forms while a journal is being taken.
        Windows::Load<Background>().Timer1.setEnabled(false);
        Begin& menu = Windows::Load<Begin>();
        menu.Timer1.setEnabled(false);
        menu.Move(1905, 1165);
        menu.Show();
        Windows::Load<Dictionary>();
        Begin4& tools = Windows::Load<Begin4>();
        // The tools menu stands 6472 to the right of the main menu and 2220 below it, and it is
        // shown with the main menu passed to Show.
        tools.Move(1905 + 6472, 1165 + 2220);
        tools.Show(&menu);
        // The dictionary gets the outer size used in the worked placements, 11550 by 2280.
        setOuterSize(*Windows::Loaded<Dictionary>(), 11550, 2280);
        // The dialogues tool reads its dialogues when it opens.
        writeDataFile(QStringLiteral("Spoken/Script.zem"),
            { QStringLiteral("1"), QStringLiteral("你好！=Hello!"), QStringLiteral("你好！=Hello!") },
            QStringLiteral("SP"));
    }

    // Gives a window the outer size of the worked examples, whatever frame the platform draws.
    static void setOuterSize(Form& f, double width, double height)
    {
        // The frame is the outer size minus the client size, and taking it off the wanted outer
        // size leaves the client size to set; with a frame 120 wide, an outer width of 11550
        // becomes a client width of 11430.
        f.setClientSize(width - (f.Width() - f.ScaleWidth()), height - (f.Height() - f.ScaleHeight()));
    }

    // The journal without the numbers of its moves.
    static QStringList steps()
    {
        QStringList entries;
        // section(' ', 0, 1) keeps the first two words, so "Move Dictionary 1905 1200 11550 2280"
        // becomes "Move Dictionary".
        for (const QString& e : JournalEntries())
            entries.append(e.startsWith(QStringLiteral("Move ")) ? e.section(QLatin1Char(' '), 0, 1) : e);
        return entries;
    }

    static Begin4& tools() { return *Windows::Loaded<Begin4>(); }
    static Begin& menu() { return *Windows::Loaded<Begin>(); }
};

TEST(ToolPlacement, WorkedNumbers)
{
    using ColumnPlacement::Above;
    using ColumnPlacement::TaskWindow;
    struct Case {
        // TaskWindow centres the tool across the screen, left = (SW - width) / 2, and centres the
        // tool and the dictionary above it down the screen before lifting the tool: (11520 - 6300
        // - 2280) / 2 + 2280 - 260 = 3490. Above sets the dictionary its height plus a gap of 15
        // higher, 3490 - 2280 - 15 = 1195.
        float SW, SH, width, height, dictionaryHeight, lift;
        float left, top, dictionaryTop;
    };
    const Case cases[] = {
        // A tool window of 11550 x 6300 under a dictionary 2280 high on 1024 x 768 pixels.
        { 15360, 11520, 11550, 6300, 2280, 260, 1905, 3490, 1195 },
        // The pinyin chart is not lifted.
        { 15360, 11520, 11550, 6300, 2280, 0, 1905, 3750, 1455 },
        // 800 x 600 pixels: nothing is clamped, the dictionary starts above the screen.
        { 12000, 9000, 11550, 6300, 2280, 260, 225, 2230, -65 },
    };
    for (const Case& c : cases) {
        const ColumnPlacement::Position t = TaskWindow(c.SW, c.SH, c.width, c.height, c.dictionaryHeight, 0, 0, c.lift);
        EXPECT_FLOAT_EQ(t.Left, c.left);
        EXPECT_FLOAT_EQ(t.Top, c.top);
        const ColumnPlacement::Position d = Above(t.Left, t.Top, c.dictionaryHeight, 15);
        EXPECT_FLOAT_EQ(d.Left, c.left);
        EXPECT_FLOAT_EQ(d.Top, c.dictionaryTop);
    }
}

TEST_F(Begin4Test, RowsStandAsDesigned)
{
    Begin4& t = tools();
    EXPECT_DOUBLE_EQ(t.ScaleWidth(), 4920);
    EXPECT_DOUBLE_EQ(t.ScaleHeight(), 4980);
    EXPECT_EQ(t.Label1(2).Caption(), QStringLiteral("Assistants"));
    EXPECT_EQ(t.Label1(2).Left(), 420);
    EXPECT_EQ(t.Label1(2).Top(), 420);
    EXPECT_DOUBLE_EQ(t.Label1(2).font().pointSizeF(), 12);

    struct Row {
        CommandButton* button;
        int label;
        int buttonTop;
        int labelTop;
        const char* caption;
    };
    const Row rows[] = {
        { &t.Command7, 1, 1080, 1110, "Chinese phonetic symbols" },
        { &t.Command1, 3, 1530, 1560, "Numbers" },
        { &t.Command2, 4, 1980, 2010, "Spoken sentences and structures" },
        { &t.Command4, 5, 2430, 2460, "Dialogs" },
        { &t.Command3, 0, 2910, 2940, "Chinese surnames" },
        { &t.Command5, 6, 3390, 3420, "Intensive spoken training online" },
        { &t.Command6, 7, 3870, 3930, "Writing Chinese characters" },
    };
    // r.label maps each row to its label, whose numbers do not follow the row order; each label's
    // top is 30 below its button's, except in the last row, where it is 60.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.caption);
        EXPECT_EQ(r.button->Caption(), QStringLiteral("Open"));
        EXPECT_EQ(r.button->Left(), 3450);
        EXPECT_EQ(r.button->Top(), r.buttonTop);
        EXPECT_EQ(r.button->Width(), 975);
        EXPECT_EQ(r.button->Height(), 285);
        Label& label = t.Label1(r.label);
        EXPECT_EQ(label.Caption(), QString::fromLatin1(r.caption));
        EXPECT_EQ(label.Left(), 420);
        EXPECT_EQ(label.Top(), r.labelTop);
        EXPECT_TRUE(label.AutoSize());
        EXPECT_EQ(label.ForeColor(), r.label == 6 ? 0xFFu : 0x0u);
    }

    // The tab order runs down the rows.
    QList<QWidget*> chain;
    // Walks the focus chain once round from the first button and keeps only push buttons, so the
    // tab order has to run from the top row down.
    QWidget* w = &t.Command7;
    do {
        if (qobject_cast<QPushButton*>(w))
            chain.append(w);
        w = w->nextInFocusChain();
    } while (w != &t.Command7);
    QList<QWidget*> expected;
    for (const Row& r : rows)
        expected.append(r.button);
    EXPECT_EQ(chain, expected);
}

// One entry per tool row holds the journal name, the button that opens the tool, the activity code
// CurrentTask must take, whether the tool gets the focus, and a function that loads the tool or
// returns the form already loaded.
struct SingleTool {
    const char* name;
    CommandButton Begin4::*button;
    qint16 code;
    bool focused;
    std::function<Form&()> load;
};

// Codes 11 to 16 follow the rows from the top down; the writing pair, code 17, has its own tests.
static const SingleTool SingleTools[] = {
    { "Alphabet1", &Begin4::Command7, 11, false, []() -> Form& { return Windows::Load<Alphabet1>(); } },
    { "Figure", &Begin4::Command1, 12, false, []() -> Form& { return Windows::Load<Figure>(); } },
    { "SentencesSingle", &Begin4::Command2, 13, true, []() -> Form& { return Windows::Load<SentencesSingle>(); } },
    { "Spoken", &Begin4::Command4, 14, true, []() -> Form& { return Windows::Load<Spoken>(); } },
    { "Surname", &Begin4::Command3, 15, false, []() -> Form& { return Windows::Load<Surname>(); } },
    { "Chat", &Begin4::Command5, 16, true, []() -> Form& { return Windows::Load<Chat>(); } },
};

TEST_F(Begin4Test, EachSingleWindowToolOpensUnderTheDictionary)
{
    for (const SingleTool& c : SingleTools) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        // CurrentTask and HideExamples are set to other values first, so the click can be seen
        // replacing the code and clearing the flag.
        CurrentTask = 10;
        HideExamples = true;

        StartJournal();
        (tools().*c.button).click();
        StopJournal();

        // The tool is loaded, moved and shown, then the dictionary is moved and shown above it,
        // the tool is focused if it takes the focus, and the tools menu is hidden before the main
        // menu.
        QStringList expected { QStringLiteral("Load ") + name, QStringLiteral("Move ") + name,
            QStringLiteral("Show ") + name, QStringLiteral("Move Dictionary"), QStringLiteral("Show Dictionary") };
        if (c.focused)
            expected.append(QStringLiteral("Focus ") + name);
        expected.append({ QStringLiteral("Hide Begin4"), QStringLiteral("Hide Begin") });
        EXPECT_EQ(steps(), expected);

        EXPECT_EQ(CurrentTask, c.code);
        EXPECT_FALSE(HideExamples);
        Form& tool = c.load();
        EXPECT_TRUE(tool.Visible());
        EXPECT_TRUE(Windows::Loaded<Dictionary>()->Visible());
        EXPECT_FALSE(tools().Visible());
        EXPECT_FALSE(menu().Visible());

        // The tool closes as the learner closes it, bringing both menus back.
        Windows::Unload(&tool);
        EXPECT_TRUE(tools().Visible());
        EXPECT_TRUE(menu().Visible());
    }
}

TEST_F(Begin4Test, EachToolStandsAtItsWorkedPlace)
{
    // A window placed from the tool's Top read back on whole pixels: 3490 comes back as 3495.
    for (const SingleTool& c : SingleTools) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const bool chart = name == QLatin1String("Alphabet1");
        // Loading and sizing the tool before the click means the click finds it loaded and places
        // it at the worked size.
        setOuterSize(c.load(), 11550, 6300);

        StartJournal();
        (tools().*c.button).click();
        StopJournal();

        const QStringList journal = JournalEntries();
        EXPECT_TRUE(journal.contains(QStringLiteral("Move ") + name
            + (chart ? QStringLiteral(" 1905 3750 11550 6300") : QStringLiteral(" 1905 3490 11550 6300"))));
        // The dictionary is placed from the tool's top as read back, 3495 - 2280 - 15 = 1200
        // rather than 1195. The chart is not lifted, and its 3750 is a whole number of pixels, so
        // its dictionary stays at 1455.
        EXPECT_TRUE(journal.contains(chart ? QStringLiteral("Move Dictionary 1905 1455 11550 2280")
                                           : QStringLiteral("Move Dictionary 1905 1200 11550 2280")));
        // The tool is unloaded so that the next one is loaded and sized afresh.
        Windows::Unload(&c.load());
    }
}

TEST_F(Begin4Test, AToolStillLoadedIsPlacedAndShownAgainWithoutALoad)
{
    Alphabet1& chart = Windows::Load<Alphabet1>();
    chart.Move(0, 0);
    StartJournal();
    tools().Command7.click();
    StopJournal();
    // There is no Load entry: the chart already loaded is only moved and shown again, and it does
    // not take the focus.
    EXPECT_EQ(steps(),
        QStringList(
            { QStringLiteral("Move Alphabet1"), QStringLiteral("Show Alphabet1"), QStringLiteral("Move Dictionary"),
                QStringLiteral("Show Dictionary"), QStringLiteral("Hide Begin4"), QStringLiteral("Hide Begin") }));
    // The top of 0 set before the click has been replaced by the computed place.
    EXPECT_NE(chart.Top(), 0);
}

TEST_F(Begin4Test, WritingPairStandsSideBySideUnderTheDictionary)
{
    CurrentTask = 10;
    HideExamples = true;
    StartJournal();
    tools().Command6.click();
    StopJournal();

    // All three moves come before the first show; the samples are never focused.
    EXPECT_EQ(steps(),
        QStringList({ QStringLiteral("Load WriteCharacter"), QStringLiteral("Load Samples"),
            QStringLiteral("Move WriteCharacter"), QStringLiteral("Move Samples"), QStringLiteral("Move Dictionary"),
            QStringLiteral("Show WriteCharacter"), QStringLiteral("Show Samples"), QStringLiteral("Show Dictionary"),
            QStringLiteral("Focus WriteCharacter"), QStringLiteral("Hide Begin4"), QStringLiteral("Hide Begin") }));
    // The writing pair takes code 17 and clears HideExamples as the single tools do.
    EXPECT_EQ(CurrentTask, 17);
    EXPECT_FALSE(HideExamples);

    WriteCharacter& pad = *Windows::Loaded<WriteCharacter>();
    Samples& samples = *Windows::Loaded<Samples>();
    Dictionary& dictionary = *Windows::Loaded<Dictionary>();
    // The pair touches with no gap and its outer edges line up with the dictionary's.
    EXPECT_DOUBLE_EQ(samples.Left(), pad.Left() + pad.Width());
    EXPECT_DOUBLE_EQ(samples.Top(), pad.Top());
    EXPECT_DOUBLE_EQ(pad.Left(), dictionary.Left());
    EXPECT_DOUBLE_EQ(samples.Left() + samples.Width(), dictionary.Left() + dictionary.Width());
    EXPECT_DOUBLE_EQ(dictionary.Top(), pad.Top() - dictionary.Height() - 15);
}

TEST_F(Begin4Test, WritingPairOnTheWorkedScreen)
{
    setOuterSize(Windows::Load<WriteCharacter>(), 7000, 6300);
    setOuterSize(Windows::Load<Samples>(), 3900, 5000);
    StartJournal();
    tools().Command6.click();
    StopJournal();
    // The pad is centred on the dictionary's width and set to 11550 - 3900; only its height counts.
    const QStringList journal = JournalEntries();
    EXPECT_TRUE(journal.contains(QStringLiteral("Move WriteCharacter 1905 3490 7650 6300")))
        << journal.join(QLatin1Char('|')).toStdString();
    // The samples stand at 1905 + 7650 = 9555 and at the pad's top read back on whole pixels,
    // 3495, and the dictionary stands 2280 + 15 above that, at 1200.
    EXPECT_TRUE(journal.contains(QStringLiteral("Move Samples 9555 3495 3900 5000")));
    EXPECT_TRUE(journal.contains(QStringLiteral("Move Dictionary 1905 1200 11550 2280")));
}

TEST_F(Begin4Test, WritingPadWidthFollowsTheDictionaryAndTheSamples)
{
    setOuterSize(*Windows::Loaded<Dictionary>(), 12000, 2280);
    setOuterSize(Windows::Load<Samples>(), 4500, 5000);
    tools().Command6.click();
    WriteCharacter& pad = *Windows::Loaded<WriteCharacter>();
    // The pad is 12000 - 4500 = 7500 wide, and its left is (15360 - 12000) / 2 = 1680, the same as
    // the dictionary's.
    EXPECT_DOUBLE_EQ(pad.Width(), 7500);
    EXPECT_DOUBLE_EQ(pad.Left(), 1680);
    // Only the pad's height counts in the centring; the samples keep theirs.
    EXPECT_DOUBLE_EQ(Windows::Loaded<Samples>()->Height(), 5000);
    EXPECT_DOUBLE_EQ(Windows::Loaded<Samples>()->Top(), pad.Top());
}

TEST_F(Begin4Test, MouseMoveOverThePanelClearsTheMenusHover)
{
    menu().SelectedItem = 2;
    // Hovering item 4 through Image3_MouseMove sets HoveredItem and gives the image a picture; a
    // mouse move over the tools panel has to clear both.
    menu().Image3_MouseMove(4);
    ASSERT_EQ(menu().HoveredItem, 4);
    // The move is sent straight to the panel with no button held, as a plain pointer move.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&tools(), &move);
    EXPECT_EQ(menu().HoveredItem, 0);
    EXPECT_TRUE(menu().Image3(4).Picture().isNull());
}
