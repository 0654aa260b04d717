#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Timer.h"

#include <QMargins>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <optional>

class QEventLoop;

// Form_QueryUnload's UnloadMode for a close asked by the window manager.
constexpr int vbFormControlMenu = 0;

// A window of the program. Geometry is in twips: Left and Top place the outer frame,
// Width and Height are the outer size (client area plus the window manager's frame).
// The window stands on whole pixels, so Left and Top read back rounded to a whole pixel
// (15 twips), as the windows placed around it must follow; sizes read back as given.
// Where the window manager draws the frame and makes it known only once a window is on
// screen, a framed window counts the frame learned at start-up (LearnFrameMargins) or
// from a framed window already shown, until it has been shown itself.
// Every window exists once and is reached through the registry (Windows.h). What the
// window draws on its own surface (Canvas) stays over its background and picture and
// under its controls. Its event handlers run through RunHandler (Handlers.h).
class Form : public QWidget, public Canvas
{
public:
    explicit Form(const QString& name);
    ~Form() override;

    // Learns the window manager's frame from a probe window that is never seen, for the
    // framed windows not yet shown. Run once at start-up before any window is placed.
    // Returns the frame known at once (none where the platform has no frames). An X11
    // window manager draws it later: it is counted when it comes (FrameAwaited till then).
    static QMargins LearnFrameMargins();
    static bool FrameAwaited();
    // The frame counted for the framed windows not yet shown.
    static QMargins LearnedFrame();

    // Makes the fonts the windows are laid out for ("Microsoft Sans Serif", "Times New Roman") fall back to the
    // installed fonts nearest in width. Run once before any window is made.
    static void SubstituteDesignFonts();

    QString Name() const { return m_name; }

    double Left() const { return PixelsToTwips(TwipsToPixels(m_left)); }
    double Top() const { return PixelsToTwips(TwipsToPixels(m_top)); }
    double Width() const;
    double Height() const;
    double ScaleWidth() const { return m_clientWidth; }
    double ScaleHeight() const { return m_clientHeight; }
    void setLeft(double twips) { Move(twips, m_top); }
    void setTop(double twips) { Move(m_left, twips); }
    void setWidth(double twips) { Move(m_left, m_top, twips); }
    void setHeight(double twips) { Move(m_left, m_top, -1, twips); }
    // Moves the window; a negative width or height keeps the current one.
    void Move(double left, double top, double width = -1, double height = -1);
    // Sets the client area, as the window is designed.
    void setClientSize(double widthTwips, double heightTwips);

    bool Visible() const { return !isHidden(); }
    // Showing and hiding are journalled; hiding ends a modal show. A window shown again
    // leaves the windows it owns above it, and the focus where it was.
    void setVisible(bool visible) override;
    // Shows the window modeless; an owner keeps it above that window.
    void Show(Form* owner = nullptr);
    // Shows the window modally with its owner; returns when the window has been hidden
    // or unloaded (timers and other windows' events keep running meanwhile).
    void ShowModal(Form* owner);
    void Hide();
    // Gives the window the focus; false when it cannot take it.
    bool SetFocus();

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    void setBackColor(quint32 bbggrr);
    // BorderStyle 0: no border and no title bar; any other value: a normal frame.
    void setBorderStyle(int style);
    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);
    // With KeyPreview the window sees key events before its controls, once per key; a
    // handler that sets KeyCode or KeyAscii to 0 keeps the key from the control. Without
    // it the window gets the keys its controls leave (Esc, Enter in a single-line box).
    bool KeyPreview = false;
    // The window's own key handler acts on Enter: a focused command button leaves Enter to
    // it instead of being pressed.
    bool TakesEnter = false;

    // Events of the window; a handler left as it is does nothing.
    virtual void Form_Load() { }
    virtual void Form_Unload(int& Cancel) { }
    // Runs before the unload that a close by the window manager (the title bar's close
    // button, Alt+F4) leads to; a handler that sets Cancel keeps the window loaded.
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) { }
    virtual void Form_KeyDown(int& KeyCode, int Shift) { }
    virtual void Form_KeyUp(int& KeyCode, int Shift) { }
    virtual void Form_KeyPress(int& KeyAscii) { }
    virtual void Form_MouseDown(int Button, int Shift, float X, float Y) { }
    virtual void Form_MouseMove(int Button, int Shift, float X, float Y) { }
    virtual void Form_MouseUp(int Button, int Shift, float X, float Y) { }
    virtual void Form_Click() { }
    // The window became the active window, or stopped being it.
    virtual void Form_Activate() { }
    virtual void Form_Deactivate() { }

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QSize surfaceSize() const override { return size(); }
    quint32 surfaceColorAt(QPoint pixel) const override;
    void drawingChanged() override { update(); }

private:
    static void awaitFrame();
    void applyGeometry();
    // The frame counted in the outer size and in the placement.
    QMargins frame() const;
    double frameWidthTwips() const;
    double frameHeightTwips() const;
    // The window is on screen: its own frame is now known.
    void frameShown();
    bool dispatchKey(QKeyEvent* e);
    // Raises the visible windows this one owns, and theirs; true when there was one.
    bool raiseOwnedWindows();
    // Makes the native window transient for its owner's, as they now stand (either may have
    // been made again since the show that named the owner).
    void linkOwner();

    QString m_name;
    double m_left = 0;
    double m_top = 0;
    double m_clientWidth = 0;
    double m_clientHeight = 0;
    // Moved or sized since it was made.
    bool m_placed = false;
    // The frame the window manager gave the window, once it has been on screen.
    std::optional<QMargins> m_ownFrame;
    // The frame the window was last placed with.
    QMargins m_appliedFrame;
    QPixmap m_picture;
    // The key event being delivered after the window previewed it.
    const QEvent* m_previewed = nullptr;
    QEventLoop* m_modalLoop = nullptr;
    // Set while a change of frame hides and shows the window again.
    bool m_quiet = false;
    // Shown again: the windows it owns are raised once it is on screen.
    bool m_raiseOwned = false;
    QPointer<QWidget> m_activeBeforeShow;
    // The window it was last shown with as owner.
    QPointer<Form> m_owner;
};
