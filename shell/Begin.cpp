/*
 * Runs the main menu: five item areas, the panels they open, start-up loading and the program's
 * exit. Form_Load enables Timer1, which opens the loading window; the loading-finished hook later
 * enables Timer2, which selects Lessons and opens its chooser. Image3 holds the visible item
 * pictures, swapped among Image1 (hover), Image2 (selected) and Image4 (plain), while SelectedItem
 * and HoveredItem track the state. Each exit path shown, including closes by the window manager,
 * goes through ExitProgram, which first unloads the open task windows and stops if one stays.
 */
#include "shell/Begin.h"

#include "core/ui/LessonMenus.h"
#include "core/ui/Progress.h"
#include "core/ui/Sound.h"
#include "drills/Exercise3.h"
#include "drills/FindSentence.h"
#include "drills/Question.h"
#include "drills/Typing.h"
#include "drills/Vocabulary.h"
#include "platform/ui/Services.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "reading/ListeningTV.h"
#include "reading/Text.h"
#include "reading/Zoom.h"
#include "shell/Background.h"
#include "shell/Begin1.h"
#include "shell/Begin4.h"
#include "shell/LoadData.h"
#include "shell/MenuPictures.h"
#include "shell/Setting.h"
#include "shell/frmAbout.h"

namespace
{

// What the menu says when an item is chosen; Exit says nothing.
const char* const ItemSpoken[MenuItemCount] = { "ke4 cheng2", "zhu4 shou3", "she4 zhi4", "guan1 yu2", "" };

} // namespace

Begin::Begin()
    : Form(QStringLiteral("Begin"))
{
    setupControls();
}

void Begin::setupControls()
{
    setBorderStyle(0);
    setClientSize(11550, 8670);
    setPicture(MenuArtwork());

    for (int i = 1; i <= MenuItemCount; ++i) {
        const QRect area = MenuItemArea(i);
        Image3(i).Move(area.x(), area.y(), area.width(), area.height());
        Image2(i).setVisible(false);
        // Item 5, Exit, is never selected, so it gets no selected picture.
        if (i < 5)
            Image2(i).setPicture(MenuItemSelectedPicture(i));
        Image1(i).setVisible(false);
        Image1(i).setPicture(MenuItemHoverPicture(i));
    }
    Image3.on(&Image::Click, [this](int Index) { Image3_Click(Index); });
    Image3.on(&Image::MouseMove, [this](int Index, int, int, float, float) { Image3_MouseMove(Index); });
    Image4.setVisible(false);

    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
}

void Begin::Form_Load()
{
    RegisterMenuWindow(*this, MenuWindow::Main, this);
    ReadProgress();
    SetLoadingFinishedHook(*this, [] {
        if (Begin* menu = Windows::Loaded<Begin>())
            menu->Timer2.setEnabled(true);
    });
    Timer1.setEnabled(true);
}

void Begin::Form_Unload(int& Cancel)
{
    if (!m_exiting) {
        // A close by the window manager ends the program the way Exit does.
        Cancel = 1;
        // Deferred so this unload returns before the exit takes the windows down.
        QTimer::singleShot(0, this, [this] { ExitProgram(); });
        return;
    }
    // Only reached once ExitProgram has set m_exiting.
    if (Background* backdrop = Windows::Loaded<Background>())
        backdrop->SetFocus();
}

void Begin::Form_KeyDown(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyEscape)
        m_escapePressed = true;
}

void Begin::Form_KeyUp(int& KeyCode, int Shift)
{
    // Both the press and the release must reach the menu, so an Escape pressed in another window
    // does not exit.
    if (KeyCode != vbKeyEscape || !m_escapePressed)
        return;
    m_escapePressed = false;
    Image3_Click(5);
}

// The start-up step: the loading window builds the course tables, then the
// dictionary is loaded hidden.
void Begin::Timer1_Timer()
{
    Timer1.setEnabled(false);
    LoadData& loading = Windows::Load<LoadData>();
    placeAtPanelOffset(loading);
    loading.ShowModal(this);
    // The dictionary is loaded hidden, after the loading window.
    Windows::Load<Dictionary>();
}

// Enabled by the loading window's unload: the Lessons item is selected without speech.
void Begin::Timer2_Timer()
{
    Timer2.setEnabled(false);
    SelectedItem = 1;
    Image3(1).setPicture(Image2(1).Picture());
    Begin1& chooser = Windows::Load<Begin1>();
    placeAtPanelOffset(chooser);
    chooser.Show(this);
}

void Begin::Image3_Click(int i)
{
    // Exit first: a task that stays leaves the menu's selection as it was.
    if (i == 5) {
        ExitProgram();
        return;
    }
    if (i == SelectedItem) {
        // A panel the window manager closed comes back on its item, silently.
        Form* current = panel(i, false);
        if (current == nullptr || !current->Visible()) {
            current = panel(i, true);
            placeAtPanelOffset(*current);
            current->Show(this);
        }
        return;
    }
    if (SelectedItem > 0) {
        // The previous item goes back to the plain picture and its panel is hidden, not unloaded.
        Image3(SelectedItem).setPicture(Image4.Picture());
        if (Form* old = panel(SelectedItem, false))
            old->Hide();
    }
    SelectedItem = qint16(i);
    Image3(i).setPicture(Image2(i).Picture());
    Form* shown = panel(i, true);
    placeAtPanelOffset(*shown);
    shown->Show(this);
    // Speech is heard only when the selection changes.
    QueueSyllables(QString::fromLatin1(ItemSpoken[i - 1]));
}

void Begin::Image3_MouseMove(int i)
{
    if (HoveredItem == i)
        return;
    HoveredItem = qint16(i);
    for (int k = 1; k <= MenuItemCount; ++k) {
        // The selected item keeps its selected picture whatever the hover does.
        if (k == SelectedItem)
            continue;
        Image3(k).setPicture(k == i ? Image1(i).Picture() : Image4.Picture());
    }
}

void Begin::Form_MouseMove(int Button, int Shift, float X, float Y)
{
    // Moving off the items onto the form returns the hovered item to plain, unless it is the
    // selected one.
    if (HoveredItem >= 1 && HoveredItem != SelectedItem) {
        Image3(HoveredItem).setPicture(Image4.Picture());
        HoveredItem = 0;
    }
}

void Begin::ExitProgram()
{
    // m_leavingTask blocks a second call while the tasks are being asked; m_exiting blocks any
    // call once the exit is under way.
    if (m_exiting || m_leavingTask)
        return;
    // An open task asks its leaving question before anything is taken down; a learner
    // who stays keeps the program as it is.
    m_leavingTask = true;
    const bool left = leaveOpenTask();
    m_leavingTask = false;
    if (!left)
        return;
    // Set before the unloads so the backdrop's and this form's unload handlers let them go.
    m_exiting = true;
    Windows::Unload<Zoom>();
    Windows::Unload<Dictionary>();
    Windows::Unload<Background>();
    Windows::Unload(this);
    Platform().quit();
}

bool Begin::leaveOpenTask()
{
    // The && stops at the first window whose unload returns false, so the windows after it stay
    // loaded.
    return Windows::Unload<Text>() && Windows::Unload<ListeningTV>() && Windows::Unload<Typing>()
        && Windows::Unload<Vocabulary>() && Windows::Unload<Exercise3>() && Windows::Unload<FindSentence>()
        && Windows::Unload<Question>();
}

Form* Begin::panel(int i, bool load)
{
    switch (i) {
    case 1:
        return load ? &Windows::Load<Begin1>() : Windows::Loaded<Begin1>();
    case 2:
        return load ? &Windows::Load<Begin4>() : Windows::Loaded<Begin4>();
    case 3:
        return load ? &Windows::Load<Setting>() : Windows::Loaded<Setting>();
    case 4:
        return load ? &Windows::Load<frmAbout>() : Windows::Loaded<frmAbout>();
    default:
        return nullptr;
    }
}

void Begin::placeAtPanelOffset(Form& window)
{
    // Panels sit at a fixed offset from the menu's own position.
    window.Move(float(Left()) + PanelOffsetX, float(Top()) + PanelOffsetY);
}
