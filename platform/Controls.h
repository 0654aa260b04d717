#pragma once

// Controls with the semantics the windows are written against: geometry in twips,
// colours as &HBBGGRR, events as plain callbacks named after the event, and the
// behaviours the windows rely on (a text box that counts a line break as CR LF,
// lists whose ListIndex set from code runs Click, timers with Enabled/Interval).

#include "platform/Handlers.h"
#include "platform/Keys.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVariant>
#include <functional>

// Mouse buttons as the event handlers receive them.
enum MouseButtonCode : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

int MouseButtonCodeOf(Qt::MouseButtons buttons);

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

// A label. AutoSize labels size to their text and keep the edge their alignment anchors.
class Label : public VbControl<QLabel>
{
public:
    enum Alignment { LeftJustify = 0, RightJustify = 1, Center = 2 };

    explicit Label(QWidget* parent = nullptr, const char* name = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption);
    void setAlignment(Alignment alignment);
    Alignment TextAlignment() const { return m_alignment; }
    void setAutoSize(bool autoSize);
    bool AutoSize() const { return m_autoSize; }
    void setWordWrap(bool wrap);
    // BackStyle 0: transparent; 1: opaque in BackColor.
    void setBackStyle(int style);

protected:
    void changeEvent(QEvent* e) override;

private:
    void fitToText();
    void mousePressEvent(QMouseEvent* e) override;

    Alignment m_alignment = LeftJustify;
    bool m_autoSize = false;
};

class CommandButton : public VbControl<QPushButton>
{
public:
    explicit CommandButton(QWidget* parent = nullptr, const char* name = nullptr);
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

protected:
    // Enter presses the focused button, as Space does.
    void keyPressEvent(QKeyEvent* e) override;
};

// A text box whose Text, SelStart, SelLength and SelText count a line break as CR LF.
class TextBox : public VbControl<QPlainTextEdit>
{
public:
    explicit TextBox(QWidget* parent = nullptr, const char* name = nullptr);

    std::function<void()> Change;
    KeyCodeHandler KeyDown;
    KeyCodeHandler KeyUp;
    KeyAsciiHandler KeyPress;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

    QString Text() const;
    void setText(const QString& text);
    int SelStart() const;
    void setSelStart(int position);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString& text);

    // Single-line boxes take no line breaks from the keyboard.
    void setMultiLine(bool multiLine);
    bool MultiLine() const { return m_multiLine; }
    void setLocked(bool locked) { setReadOnly(locked); }
    bool Locked() const { return isReadOnly(); }
    // The most characters the learner can type or paste (0: no limit); text set from code is not cut.
    void setMaxLength(int length) { m_maxLength = qMax(0, length); }
    int MaxLength() const { return m_maxLength; }
    // 0 none, 1 horizontal, 2 vertical, 3 both.
    void setScrollBars(int bars);

    // Position of a CR LF count in the widget's own text (line breaks one unit, written
    // '\n'). A position between CR and LF counts as the position before the CR.
    static int toInternal(const QString& plain, int vbPosition);
    static int toVb(const QString& plain, int internalPosition);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void takeSizeBeforeShow();
    // The document's text with its line breaks as '\n', nothing else changed.
    QString plain() const;
    // Room left under MaxLength for text replacing the current selection.
    int roomLeft() const;

    bool m_multiLine = false;
    int m_maxLength = 0;
};

// Behaviour shared by combo boxes and list boxes: an index set from code runs Click,
// also when it does not change.
class ComboBox : public VbControl<QComboBox>
{
public:
    // Style 0: editable drop-down; 2: drop-down list without typing.
    explicit ComboBox(QWidget* parent = nullptr, int style = 2);
    ComboBox(QWidget* parent, const char* name, int style = 2);

    std::function<void()> Change;
    KeyCodeHandler KeyDown;
    KeyAsciiHandler KeyPress;
    std::function<void()> GotFocus;

    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    QString List(int index) const;
    int ListCount() const { return count(); }
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index);
    QString Text() const;
    void setText(const QString& text);
    // The selection in an editable box's text, from 0.
    void setSelection(int start, int length);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class ListBox : public VbControl<QListWidget>
{
public:
    explicit ListBox(QWidget* parent = nullptr, const char* name = nullptr);

    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    QString List(int index) const;
    int ListCount() const { return count(); }
    int ListIndex() const { return currentRow(); }
    void setListIndex(int index);
    QString Text() const;

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    bool m_settingIndex = false;
};

// A timer, kept to the millisecond. Interval 0 never fires; enabling a running timer does not restart it;
// setting the interval of a running timer restarts its countdown. It counts down on the
// program's clock: Qt's event loop, or the fake clock a test installs (Clock.h).
class Timer : public QObject
{
public:
    explicit Timer(QObject* parent = nullptr, int interval = 0, bool enabled = false);
    Timer(QObject* parent, const char* name, int interval = 0, bool enabled = false);
    ~Timer() override;

    std::function<void()> onTimer;

    QString Name() const { return objectName(); }
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int Interval() const { return m_interval; }
    void setInterval(int milliseconds);
    // Switches the timer on with its first tick after firstPeriod milliseconds and the next
    // ones every Interval, to the millisecond (a clock that turns with the minute).
    void EnableAfter(int firstPeriod);
    // Counting down: enabled with an interval above 0.
    bool Running() const { return m_enabled && m_interval > 0; }
    // One tick, the only way onTimer runs: the clock calls it each time the interval has
    // passed; it does nothing while the timer is not running.
    void Tick();
    // The Qt timer underneath, for tests that check it is running.
    const QTimer& timer() const { return m_timer; }

private:
    friend class FakeClock;
    // Starts or stops the countdown on the clock in use; `restart` starts a running one again.
    void apply(bool restart = false);

    QTimer m_timer;
    bool m_enabled = false;
    int m_interval = 0;
    // The running countdown is the first period of EnableAfter.
    bool m_firstPeriod = false;
};

class ProgressBar : public VbControl<QProgressBar>
{
public:
    explicit ProgressBar(QWidget* parent = nullptr, const char* name = nullptr);
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int Value() const { return value(); }
    // A new range keeps the value inside it.
    void setMin(int min);
    void setMax(int max);
    // Values outside Min..Max are clamped. A bar raised many times in a row is repainted
    // at once at most once a frame; the values between come with the next paint.
    void setValue(int value);

private:
    QElapsedTimer m_painted;
};

// A picture. Without Stretch it takes the picture's own size.
class Image : public VbControl<QLabel>
{
public:
    explicit Image(QWidget* parent = nullptr, const char* name = nullptr);
    QPixmap Picture() const;
    void setPicture(const QPixmap& picture);
    // A picture of the given size drawn when it is first asked for or shown: one that
    // stays hidden and unasked is never drawn.
    void setPictureLater(const QSize& pixels, std::function<QPixmap()> draw);
    void setStretch(bool stretch);
    bool Stretch() const { return m_stretch; }

private:
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void refresh();
    void drawPending() const;

    mutable QPixmap m_picture;
    mutable std::function<QPixmap()> m_draw;
    bool m_stretch = false;
};

// A drawn shape: rectangle, square, oval, circle, rounded rectangle or rounded square.
class Shape : public VbControl<QWidget>
{
public:
    enum Kind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

    explicit Shape(QWidget* parent = nullptr, const char* name = nullptr);
    void setShape(Kind kind);
    Kind ShapeKind() const { return m_kind; }
    void setBorderColor(quint32 bbggrr);
    void setBorderWidth(int pixels);
    // FillStyle 0 solid, 1 transparent.
    void setFillColor(quint32 bbggrr);
    void setFillStyle(int style);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Kind m_kind = Rectangle;
    quint32 m_border = 0;
    int m_borderWidth = 1;
    quint32 m_fill = 0;
    int m_fillStyle = 1;
};

class OptionButton : public VbControl<QRadioButton>
{
public:
    explicit OptionButton(QWidget* parent = nullptr, const char* name = nullptr);
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    bool Value() const { return isChecked(); }
    // Selecting from code runs Click, as a click does (also when already selected);
    // clearing it from code leaves no option of its group selected and runs nothing.
    void setValue(bool value);
};

class CheckBox : public VbControl<QCheckBox>
{
public:
    explicit CheckBox(QWidget* parent = nullptr, const char* name = nullptr);
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    // 0 unchecked, 1 checked, 2 grey.
    int Value() const;
    // A change from code runs Click, as a click does.
    void setValue(int value);
};

class VScrollBar : public VbControl<QScrollBar>
{
public:
    explicit VScrollBar(QWidget* parent = nullptr, const char* name = nullptr);
    std::function<void()> Change;
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int Value() const { return value(); }
    void setMin(int v) { setMinimum(v); }
    void setMax(int v) { setMaximum(v); }
    void setValue(int v) { QScrollBar::setValue(v); }
};
