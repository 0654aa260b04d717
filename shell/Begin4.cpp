/*
 * Runs the Assistants panel of the main menu. setupControls lays out seven rows from the Rows
 * table, each with a caption and an Open button. Six buttons go through openTool, which records
 * the activity in CurrentTask and stacks the tool under the dictionary with ColumnPlacement.
 * openTool then shows both windows and hides the panel and the main menu through HideMenus. The
 * writing button places the drawing pad and the stroke samples side by side under the dictionary
 * itself.
 */
#include "shell/Begin4.h"

#include "core/Module1.h"
#include "core/ui/LessonMenus.h"
#include "platform/ui/Services.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "shell/Background.h"
#include "shell/Begin.h"
#include "shell/ColumnPlacement.h"
#include "tools/Alphabet1.h"
#include "tools/Chat.h"
#include "tools/Figure.h"
#include "tools/Samples.h"
#include "tools/SentencesSingle.h"
#include "tools/Spoken.h"
#include "tools/Surname.h"
#include "tools/WriteCharacter.h"

namespace
{

// One menu row: the Label1 index of its caption, and the tops of the caption and of its button.
struct Row {
    int label;
    int labelTop;
    int buttonTop;
    const char* caption;
};

// Top to bottom; the buttons are created in this order, so the tab order runs down the rows.
const Row Rows[7] = {
    { 1, 1110, 1080, "Chinese phonetic symbols" },
    { 3, 1560, 1530, "Numbers" },
    { 4, 2010, 1980, "Spoken sentences and structures" },
    { 5, 2460, 2430, "Dialogs" },
    { 0, 2940, 2910, "Chinese surnames" },
    { 6, 3420, 3390, "Intensive spoken training online" },
    { 7, 3930, 3870, "Writing Chinese characters" },
};
// The row whose caption is drawn in 0xFF in place of 0x0: the online training row, opened by
// Command5.
constexpr int ChatLabel = 6;

// A single-window tool: placed under the dictionary, shown with it, focused or not.
template <class T> void openTool(Begin4& menu, qint16 code, float lift, bool focus)
{
    // CurrentTask carries the activity code, and the examples are shown again for every tool
    // opened here.
    CurrentTask = code;
    HideExamples = false;
    T& tool = Windows::Load<T>();
    Dictionary& dictionary = Windows::Load<Dictionary>();
    Background* owner = Windows::Loaded<Background>();
    // Only the dictionary stands above the tool; lift is the upward correction c, which is 0 for
    // the chart.
    ColumnPlacement::MoveTask(tool, &dictionary, nullptr, nullptr, lift);
    // The tool is shown before the dictionary is placed, so MoveAbove reads the tool's new top.
    tool.Show(owner);
    ColumnPlacement::MoveAbove(dictionary, tool);
    dictionary.Show(owner);
    // Only the sentences, dialogues and chat take the focus.
    if (focus)
        tool.SetFocus();
    menu.HideMenus();
}

} // namespace

Begin4::Begin4()
    : Form(QStringLiteral("Begin4"))
{
    setupControls();
}

void Begin4::setupControls()
{
    setBorderStyle(0);
    setBackColor(0xFFFFFF);
    setClientSize(4920, 4980);

    Label1(2).setFont(QStringLiteral("Microsoft Sans Serif"), 12);
    Label1(2).Move(420, 420, 0, 300);
    Label1(2).setAutoSize(true);
    Label1(2).setCaption(QStringLiteral("Assistants"));

    // Listed in Rows' order, so buttons[r] belongs to row r, from Command7 (the pinyin chart) down
    // to Command6 (writing).
    CommandButton* buttons[7] = { &Command7, &Command1, &Command2, &Command4, &Command3, &Command5, &Command6 };
    for (int r = 0; r < 7; ++r) {
        Label& label = Label1(Rows[r].label);
        label.Move(420, Rows[r].labelTop, 0, 195);
        label.setForeColor(Rows[r].label == ChatLabel ? 0xFF : 0x0);
        label.setAutoSize(true);
        label.setCaption(QString::fromLatin1(Rows[r].caption));
        buttons[r]->setCaption(QStringLiteral("Open"));
        buttons[r]->Move(3450, Rows[r].buttonTop, 975, 285);
    }
    Command7.Click = [this] { Command7_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
}

void Begin4::Form_Load()
{
    RegisterMenuWindow(*this, MenuWindow::Tools, this);
}

void Begin4::Form_MouseMove(int Button, int Shift, float X, float Y)
{
    if (Begin* menu = Windows::Loaded<Begin>())
        menu->Form_MouseMove(Button, Shift, X, Y);
}

// The chart stands 260 twips lower than the other tools: it is not lifted.
void Begin4::Command7_Click()
{
    openTool<Alphabet1>(*this, ActivityPinyinChart, 0, false);
}

void Begin4::Command1_Click()
{
    openTool<Figure>(*this, ActivityNumbers, ColumnPlacement::Lift, false);
}

void Begin4::Command2_Click()
{
    openTool<SentencesSingle>(*this, ActivitySentences, ColumnPlacement::Lift, true);
}

void Begin4::Command4_Click()
{
    openTool<Spoken>(*this, ActivityDialogues, ColumnPlacement::Lift, true);
}

void Begin4::Command3_Click()
{
    openTool<Surname>(*this, ActivitySurnames, ColumnPlacement::Lift, false);
}

void Begin4::Command5_Click()
{
    openTool<Chat>(*this, ActivityChat, ColumnPlacement::Lift, true);
}

// The drawing pad and the stroke samples side by side, together as wide as the
// dictionary above them; only the pad's height counts in the centring.
void Begin4::Command6_Click()
{
    CurrentTask = ActivityWriting;
    HideExamples = false;
    WriteCharacter& pad = Windows::Load<WriteCharacter>();
    Samples& samples = Windows::Load<Samples>();
    Dictionary& dictionary = Windows::Load<Dictionary>();
    Background* owner = Windows::Loaded<Background>();

    const QSize screen = Platform().screenSizeTwips();
    // Centred as one window with the dictionary's width and the pad's height under the dictionary,
    // with no b, no a2 and no lift (c = 0).
    const ColumnPlacement::Position p = ColumnPlacement::TaskWindow(float(screen.width()), float(screen.height()),
        float(dictionary.Width()), float(pad.Height()), float(dictionary.Height()), 0, 0);
    // The pad gets the dictionary's width minus the samples' width, e.g. 9000 - 3000 = 6000, so
    // the pair ends flush with the dictionary's right edge.
    pad.Move(p.Left, p.Top, float(dictionary.Width()) - float(samples.Width()));
    // The pad's left and width are read back after its move, so the samples stand at its right
    // edge and at its top.
    samples.Move(float(pad.Left()) + float(pad.Width()), float(pad.Top()));
    // The dictionary goes above the pad and shares the pad's left edge.
    ColumnPlacement::MoveAbove(dictionary, pad);

    pad.Show(owner);
    samples.Show(owner);
    dictionary.Show(owner);
    pad.SetFocus();
    HideMenus();
}

void Begin4::HideMenus()
{
    setVisible(false);
    if (Begin* menu = Windows::Loaded<Begin>())
        menu->setVisible(false);
}
