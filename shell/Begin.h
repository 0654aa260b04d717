#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

// The main menu: five picture items (Lessons, Assistants, Setting, About, Exit) and,
// on the right, the panel of the selected item. It also carries the second half of
// the start-up: the loading window, then the lesson chooser.
class Begin : public Form
{
public:
    Begin();

    Image Image4 { this, "Image4" };
    // Item overlays, selected-state and hover-state pictures, indexed 1 to 5.
    ControlArray<Image> Image3 { this, "Image3", 1, 5 };
    ControlArray<Image> Image2 { this, "Image2", 1, 5 };
    ControlArray<Image> Image1 { this, "Image1", 1, 5 };
    Timer Timer1 { this, "Timer1", 200, false };
    Timer Timer2 { this, "Timer2", 200, false };

    // The selected item (0 before the first selection) and the item last hovered (0 none).
    qint16 SelectedItem = 0;
    qint16 HoveredItem = 0;

    // Where panels and the loading window stand, from the menu's top-left corner.
    static constexpr float PanelOffsetX = 6472;
    static constexpr float PanelOffsetY = 2220;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    // Also called by the panels, so that leaving an item for a panel clears its hover.
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;

    void Timer1_Timer();
    void Timer2_Timer();
    void Image3_Click(int i);
    void Image3_MouseMove(int i);

    // The exit sequence: the magnifier, the dictionary, the backdrop, then the menu. An
    // open task window closes first, and the exit ends there when it stays.
    void ExitProgram();
    bool Exiting() const { return m_exiting; }

private:
    void setupControls();
    Form* panel(int i, bool load);
    void placeAtPanelOffset(Form& window);
    // Closes the lesson task window that is open, asking as its own close does; false
    // when it stays.
    static bool leaveOpenTask();

    bool m_exiting = false;
    // The open task is asking whether to leave: a second exit request waits for its answer.
    bool m_leavingTask = false;
    // Esc was pressed in this window (a key-up whose press closed a message box is not an exit).
    bool m_escapePressed = false;
};
