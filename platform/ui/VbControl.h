#pragma once

// The base of the controls the windows are written against: geometry in twips, colours
// as &HBBGGRR, events as plain callbacks named after the event.

#include "platform/ui/Handlers.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Twips.h"

#include <QMouseEvent>
#include <QVariant>
#include <QWidget>
#include <functional>

// Mouse buttons as the event handlers receive them.
enum MouseButtonCode : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

int MouseButtonCodeOf(Qt::MouseButtons buttons);

// Runs a control's key handlers for a key event, each as a handler of the control; true
// when one of them cancelled the key.
bool runKeys(QObject* control, const QKeyEvent* e, const KeyCodeHandler& keyDown, const KeyAsciiHandler& keyPress,
    const KeyCodeHandler& keyUp);

using MouseHandler = std::function<void(int button, int shift, float x, float y)>;

// Twips geometry and the events every visible control shares. A control's name (the
// member's name, "Command1") names its handlers in an error report; the elements of a
// control array also carry their Index.
template <class Widget> class VbControl : public Widget
{
public:
    explicit VbControl(QWidget* parent = nullptr, const char* name = nullptr)
        : Widget(parent)
    {
        this->setMouseTracking(true);
        if (name)
            this->setObjectName(QString::fromLatin1(name));
    }

    QString Name() const { return this->objectName(); }
    // The element's index in its control array; -1 for a control of its own.
    int Index() const
    {
        const QVariant index = this->property("Index");
        return index.isValid() ? index.toInt() : -1;
    }

    std::function<void()> Click;
    std::function<void()> DblClick;
    MouseHandler MouseDown;
    MouseHandler MouseMove;
    MouseHandler MouseUp;

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void setLeft(int twips) { Move(twips, m_top, m_width, m_height); }
    void setTop(int twips) { Move(m_left, twips, m_width, m_height); }
    void setWidth(int twips) { Move(m_left, m_top, twips, m_height); }
    void setHeight(int twips) { Move(m_left, m_top, m_width, twips); }

    // Moves the control; a negative width or height keeps the current one.
    void Move(int left, int top, int width = -1, int height = -1)
    {
        m_left = left;
        m_top = top;
        if (width >= 0)
            m_width = width;
        if (height >= 0)
            m_height = height;
        this->setGeometry(TwipsToPixels(m_left), TwipsToPixels(m_top), TwipsToPixels(m_width), TwipsToPixels(m_height));
    }

    // The control's own visibility, whether or not its window is shown.
    bool Visible() const { return !this->isHidden(); }
    bool Enabled() const { return this->isEnabled(); }

    // Moves the focus here; false when the control cannot take it (disabled, hidden,
    // or its window not shown), where the original toolkit raised an error.
    bool SetFocus()
    {
        if (!this->isEnabled() || this->isHidden() || !this->window()->isVisible())
            return false;
        this->setFocus(Qt::OtherFocusReason);
        return true;
    }

    void setForeColor(quint32 bbggrr)
    {
        QPalette p = this->palette();
        p.setColor(QPalette::WindowText, VbColor(bbggrr));
        p.setColor(QPalette::ButtonText, VbColor(bbggrr));
        p.setColor(QPalette::Text, VbColor(bbggrr));
        this->setPalette(p);
        m_foreColor = bbggrr;
    }
    quint32 ForeColor() const { return m_foreColor; }

    void setBackColor(quint32 bbggrr)
    {
        QPalette p = this->palette();
        p.setColor(QPalette::Window, VbColor(bbggrr));
        p.setColor(QPalette::Base, VbColor(bbggrr));
        p.setColor(QPalette::Button, VbColor(bbggrr));
        this->setPalette(p);
        this->setAutoFillBackground(true);
        m_backColor = bbggrr;
    }
    quint32 BackColor() const { return m_backColor; }

    void setFont(const QString& family, double points, bool bold = false, bool underline = false)
    {
        QFont f(family);
        f.setPointSizeF(points);
        f.setBold(bold);
        f.setUnderline(underline);
        Widget::setFont(f);
    }
    bool FontBold() const { return this->font().bold(); }
    void setFontBold(bool bold)
    {
        QFont f = this->font();
        f.setBold(bold);
        Widget::setFont(f);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        Widget::mousePressEvent(e);
        fireMouse("MouseDown", MouseDown, MouseButtonCodeOf(e->button()), e);
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        Widget::mouseReleaseEvent(e);
        fireMouse("MouseUp", MouseUp, MouseButtonCodeOf(e->button()), e);
        e->accept();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        Widget::mouseMoveEvent(e);
        fireMouse("MouseMove", MouseMove, MouseButtonCodeOf(e->buttons()), e);
        // Mouse moves over a control never reach the window beneath.
        e->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        Widget::mouseDoubleClickEvent(e);
        fire("DblClick", DblClick);
        e->accept();
    }

    // Runs one of the control's handlers (see RunHandler).
    void fire(const char* event, const std::function<void()>& handler)
    {
        if (handler)
            RunHandler(this, event, handler);
    }
    void fireMouse(const char* event, const MouseHandler& handler, int button, const QMouseEvent* e)
    {
        if (handler)
            RunHandler(this, event, [&] { handler(button, ShiftCodeOf(e->modifiers()), twipsX(e), twipsY(e)); });
    }

    static float twipsX(const QMouseEvent* e) { return float(e->position().x() * TwipsPerPixel); }
    static float twipsY(const QMouseEvent* e) { return float(e->position().y() * TwipsPerPixel); }

    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    quint32 m_foreColor = 0;
    quint32 m_backColor = 0xFFFFFF;
};
