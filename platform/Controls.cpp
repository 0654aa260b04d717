#include "platform/Controls.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <climits>

int MouseButtonCodeOf(Qt::MouseButtons buttons)
{
    int code = 0;
    if (buttons & Qt::LeftButton)
        code |= vbLeftButton;
    if (buttons & Qt::RightButton)
        code |= vbRightButton;
    if (buttons & Qt::MiddleButton)
        code |= vbMiddleButton;
    return code;
}

int ShiftCodeOf(Qt::KeyboardModifiers modifiers)
{
    int code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= vbShiftMask;
    if (modifiers & Qt::ControlModifier)
        code |= vbCtrlMask;
    if (modifiers & Qt::AltModifier)
        code |= vbAltMask;
    return code;
}

int KeyCodeOf(const QKeyEvent* event)
{
    const int key = event->key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vbKeyReturn;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return vbKeyEscape;
    case Qt::Key_Space:
        return vbKeySpace;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return 222;
    default:
        return 0;
    }
}

namespace
{

// Runs a control's KeyDown and KeyPress handlers for a key; true when one of them
// cancelled it by setting its code to 0.
bool keyCancelled(const QKeyEvent* e, int& keyCode, const std::function<void(int&, int)>& keyDown,
    const std::function<void(int&)>& keyPress)
{
    if (keyCode != 0 && keyDown) {
        keyDown(keyCode, ShiftCodeOf(e->modifiers()));
        if (keyCode == 0)
            return true;
    }
    const QString typed = e->text();
    int keyAscii = typed.isEmpty() ? 0 : typed.at(0).unicode();
    if (keyCode == vbKeyReturn)
        keyAscii = 13;
    if (keyAscii != 0 && keyPress) {
        keyPress(keyAscii);
        if (keyAscii == 0)
            return true;
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent)
    : VbControl<QLabel>(parent)
{
    setAlignment(LeftJustify);
    setAttribute(Qt::WA_TranslucentBackground, false);
    // A caption is shown as it is, never read as rich text.
    setTextFormat(Qt::PlainText);
}

void Label::setCaption(const QString& caption)
{
    setText(caption);
    if (m_autoSize)
        fitToText();
}

void Label::setAlignment(Alignment alignment)
{
    m_alignment = alignment;
    Qt::Alignment a = Qt::AlignTop;
    switch (alignment) {
    case LeftJustify:
        a |= Qt::AlignLeft;
        break;
    case RightJustify:
        a |= Qt::AlignRight;
        break;
    case Center:
        a |= Qt::AlignHCenter;
        break;
    }
    QLabel::setAlignment(a);
}

void Label::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    if (autoSize)
        fitToText();
}

void Label::setWordWrap(bool wrap)
{
    QLabel::setWordWrap(wrap);
    if (m_autoSize)
        fitToText();
}

void Label::setBackStyle(int style)
{
    setAutoFillBackground(style == 1);
}

void Label::fitToText()
{
    const QFontMetrics metrics(font());
    // A wrapping label keeps its width and grows or shrinks downwards.
    if (wordWrap()) {
        const QRect bounds
            = metrics.boundingRect(QRect(0, 0, qMax(1, TwipsToPixels(m_width)), 1 << 20), Qt::TextWordWrap, text());
        Move(m_left, m_top, m_width, PixelsToTwips(qMax(bounds.height(), metrics.height())));
        return;
    }
    const QStringList lines = text().split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    const int newWidth = PixelsToTwips(widest + 1);
    const int newHeight = PixelsToTwips(metrics.height() * int(lines.size()));
    int newLeft = m_left;
    if (m_alignment == RightJustify)
        newLeft = m_left + m_width - newWidth;
    else if (m_alignment == Center)
        newLeft = m_left + (m_width - newWidth) / 2;
    Move(newLeft, m_top, newWidth, newHeight);
}

void Label::changeEvent(QEvent* e)
{
    VbControl<QLabel>::changeEvent(e);
    if (e->type() == QEvent::FontChange && m_autoSize)
        fitToText();
}

void Label::mousePressEvent(QMouseEvent* e)
{
    VbControl<QLabel>::mousePressEvent(e);
    if (e->button() == Qt::LeftButton && Click)
        Click();
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(QWidget* parent)
    : VbControl<QPushButton>(parent)
{
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this] {
        if (Click)
            Click();
    });
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(QWidget* parent)
    : VbControl<QPlainTextEdit>(parent)
{
    setMultiLine(false);
    setTabChangesFocus(true);
    viewport()->setMouseTracking(true);
    // The selection stays visible when the box loses the focus.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (Change)
            Change();
    });
}

namespace
{

// Line breaks of a text given from outside as '\n': CR LF, CR and LF alone each make one.
QString withInternalBreaks(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace

QString TextBox::plain() const
{
    // toPlainText() would also turn no-break spaces into blanks.
    QString t = document()->toRawText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return t;
}

int TextBox::toInternal(const QString& plain, int vbPosition)
{
    int vb = 0;
    int i = 0;
    for (; i < plain.size(); ++i) {
        const int units = plain.at(i) == QLatin1Char('\n') ? 2 : 1;
        if (vb + units > vbPosition)
            break;
        vb += units;
    }
    return i;
}

int TextBox::toVb(const QString& plain, int internalPosition)
{
    int vb = 0;
    for (int i = 0; i < internalPosition && i < plain.size(); ++i)
        vb += plain.at(i) == QLatin1Char('\n') ? 2 : 1;
    return vb;
}

QString TextBox::Text() const
{
    QString t = plain();
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void TextBox::setText(const QString& text)
{
    const QString t = withInternalBreaks(text);
    // The same text again changes nothing and raises no Change (a Change handler may set the text).
    if (t == plain())
        return;
    setPlainText(t);
}

int TextBox::SelStart() const
{
    return toVb(plain(), textCursor().selectionStart());
}

void TextBox::setSelStart(int position)
{
    QTextCursor c = textCursor();
    c.setPosition(toInternal(plain(), qMax(0, position)));
    setTextCursor(c);
}

int TextBox::SelLength() const
{
    const QTextCursor c = textCursor();
    const QString text = plain();
    return toVb(text, c.selectionEnd()) - toVb(text, c.selectionStart());
}

void TextBox::setSelLength(int length)
{
    const QString text = plain();
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    const int endVb = toVb(text, start) + qMax(0, length);
    c.setPosition(start);
    c.setPosition(toInternal(text, endVb), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString TextBox::SelText() const
{
    QString t = textCursor().selectedText();
    t.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    return t;
}

void TextBox::setSelText(const QString& text)
{
    textCursor().insertText(withInternalBreaks(text));
}

int TextBox::roomLeft() const
{
    if (m_maxLength <= 0)
        return INT_MAX;
    return qMax(0, m_maxLength - Text().size() + SelLength());
}

void TextBox::setMultiLine(bool multiLine)
{
    m_multiLine = multiLine;
    setLineWrapMode(multiLine ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    if (!multiLine) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

void TextBox::setScrollBars(int bars)
{
    setHorizontalScrollBarPolicy((bars & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy((bars & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (bars & 1)
        setLineWrapMode(QPlainTextEdit::NoWrap);
}

void TextBox::keyPressEvent(QKeyEvent* e)
{
    int keyCode = KeyCodeOf(e);
    if (keyCancelled(e, keyCode, KeyDown, KeyPress))
        return;
    // A single-line box passes Enter on to its window.
    const bool lineBreak = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (lineBreak && (!m_multiLine || isReadOnly())) {
        e->ignore();
        return;
    }
    // Enter with any modifier breaks the line (Qt would put a soft break for Shift+Enter).
    if (lineBreak) {
        if (roomLeft() >= 2) {
            QTextCursor c = textCursor();
            c.insertText(QStringLiteral("\n"));
            setTextCursor(c);
            ensureCursorVisible();
        }
        return;
    }
    const QString typed = e->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    if (printable && !(e->modifiers() & Qt::ControlModifier) && roomLeft() < int(typed.size()))
        return;
    QPlainTextEdit::keyPressEvent(e);
}

void TextBox::keyReleaseEvent(QKeyEvent* e)
{
    int keyCode = KeyCodeOf(e);
    if (KeyUp)
        KeyUp(keyCode, ShiftCodeOf(e->modifiers()));
    QPlainTextEdit::keyReleaseEvent(e);
}

void TextBox::focusInEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusInEvent(e);
    if (GotFocus)
        GotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusOutEvent(e);
    if (LostFocus)
        LostFocus();
}

void TextBox::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText() || isReadOnly())
        return;
    QString t = withInternalBreaks(source->text());
    // A single-line box takes a pasted text up to its first line break.
    if (!m_multiLine)
        t.truncate(t.indexOf(QLatin1Char('\n')) < 0 ? t.size() : t.indexOf(QLatin1Char('\n')));
    // Cut to MaxLength, never between the CR and LF of a line break.
    const int room = roomLeft();
    if (toVb(t, t.size()) > room)
        t.truncate(toInternal(t, room));
    textCursor().insertText(t);
}

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(QWidget* parent, int style)
    : VbControl<QComboBox>(parent)
{
    setEditable(style == 0);
    // Typed text is never added to the list.
    setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(this, &QComboBox::activated, this, [this](int) {
        if (Click)
            Click();
    });
    QObject::connect(this, &QComboBox::editTextChanged, this, [this](const QString&) {
        if (Change)
            Change();
    });
}

void ComboBox::AddItem(const QString& item, int index)
{
    const QSignalBlocker block(this);
    const int before = currentIndex();
    const QString typed = isEditable() ? currentText() : QString();
    if (index < 0 || index >= count())
        addItem(item);
    else
        insertItem(index, item);
    // Adding never selects an entry (Qt selects the first entry of an empty list), and an
    // entry inserted above the selected one leaves that one selected.
    if (before < 0)
        setCurrentIndex(-1);
    if (isEditable() && currentText() != typed)
        setEditText(typed);
}

void ComboBox::RemoveItem(int index)
{
    const QSignalBlocker block(this);
    removeItem(index);
}

void ComboBox::Clear()
{
    const QSignalBlocker block(this);
    clear();
}

QString ComboBox::List(int index) const
{
    return itemText(index);
}

void ComboBox::setListIndex(int index)
{
    {
        const QSignalBlocker block(this);
        setCurrentIndex(index >= -1 && index < count() ? index : -1);
    }
    if (Click)
        Click();
}

QString ComboBox::Text() const
{
    return currentText();
}

void ComboBox::setText(const QString& text)
{
    if (isEditable()) {
        setEditText(text);
        return;
    }
    const int found = findText(text, Qt::MatchExactly);
    if (found >= 0)
        setListIndex(found);
}

void ComboBox::keyPressEvent(QKeyEvent* e)
{
    int keyCode = KeyCodeOf(e);
    if (keyCancelled(e, keyCode, KeyDown, KeyPress))
        return;
    // Enter in an editable box goes to the window: Qt would pick the entry matching the
    // typed text and report it as chosen by the learner.
    if (isEditable() && keyCode == vbKeyReturn && !view()->isVisible()) {
        e->ignore();
        return;
    }
    QComboBox::keyPressEvent(e);
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(QWidget* parent)
    : VbControl<QListWidget>(parent)
{
    QObject::connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (!m_settingIndex && Click)
            Click();
    });
}

void ListBox::AddItem(const QString& item, int index)
{
    const QSignalBlocker block(this);
    if (index < 0 || index >= count())
        addItem(item);
    else
        insertItem(index, item);
}

void ListBox::RemoveItem(int index)
{
    const QSignalBlocker block(this);
    delete takeItem(index);
}

void ListBox::Clear()
{
    const QSignalBlocker block(this);
    clear();
}

QString ListBox::List(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

void ListBox::setListIndex(int index)
{
    m_settingIndex = true;
    setCurrentRow(index >= -1 && index < count() ? index : -1);
    m_settingIndex = false;
    if (Click)
        Click();
}

QString ListBox::Text() const
{
    return List(currentRow());
}

void ListBox::focusInEvent(QFocusEvent* e)
{
    // Qt makes the first entry current when a list without one takes the focus; the
    // original list stays without a selection and runs no Click.
    const int before = currentRow();
    m_settingIndex = true;
    VbControl<QListWidget>::focusInEvent(e);
    if (before < 0 && currentRow() >= 0) {
        const QSignalBlocker block(this);
        setCurrentRow(-1);
    }
    m_settingIndex = false;
}

// ---------------------------------------------------------------- Timer

Timer::Timer(QObject* parent, int interval, bool enabled)
    : QObject(parent)
    , m_enabled(enabled)
    , m_interval(qMax(0, interval))
{
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_firstPeriod) {
            m_firstPeriod = false;
            m_timer.start(m_interval);
        }
        if (m_enabled && m_interval > 0 && onTimer)
            onTimer();
    });
    apply();
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    m_firstPeriod = false;
    apply();
}

void Timer::setInterval(int milliseconds)
{
    // As in the original toolkit, setting the interval starts the countdown again.
    m_interval = qMax(0, milliseconds);
    m_firstPeriod = false;
    m_timer.stop();
    apply();
}

void Timer::EnableAfter(int firstPeriod)
{
    m_enabled = true;
    m_timer.stop();
    if (m_interval <= 0)
        return;
    // A coarse timer of a minute may come a second early, before the minute has turned.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_firstPeriod = true;
    m_timer.start(qMax(0, firstPeriod));
}

void Timer::apply()
{
    if (m_enabled && m_interval > 0) {
        if (!m_timer.isActive())
            m_timer.start(m_interval);
    } else {
        m_timer.stop();
    }
}

// ---------------------------------------------------------------- ProgressBar

ProgressBar::ProgressBar(QWidget* parent)
    : VbControl<QProgressBar>(parent)
{
    setRange(0, 100);
    QProgressBar::setValue(0);
    setTextVisible(false);
}

void ProgressBar::setMin(int min)
{
    const int value = Value();
    setMinimum(min);
    setValue(value);
}

void ProgressBar::setMax(int max)
{
    const int value = Value();
    setMaximum(max);
    setValue(value);
}

void ProgressBar::setValue(int value)
{
    // Qt ignores a value outside the range and resets the bar to Min - 1 when the range moves.
    QProgressBar::setValue(qBound(minimum(), value, maximum()));
}

// ---------------------------------------------------------------- Image

Image::Image(QWidget* parent)
    : VbControl<QLabel>(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Image::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    if (!m_stretch && !picture.isNull())
        Move(m_left, m_top, PixelsToTwips(picture.width()), PixelsToTwips(picture.height()));
    refresh();
}

void Image::setStretch(bool stretch)
{
    m_stretch = stretch;
    if (!m_stretch && !m_picture.isNull())
        Move(m_left, m_top, PixelsToTwips(m_picture.width()), PixelsToTwips(m_picture.height()));
    refresh();
}

void Image::mousePressEvent(QMouseEvent* e)
{
    VbControl<QLabel>::mousePressEvent(e);
    if (e->button() == Qt::LeftButton && Click)
        Click();
}

void Image::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    if (m_stretch)
        refresh();
}

void Image::refresh()
{
    if (m_picture.isNull()) {
        clear();
        return;
    }
    if (m_stretch)
        setPixmap(m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else
        setPixmap(m_picture);
}

// ---------------------------------------------------------------- Shape

Shape::Shape(QWidget* parent)
    : VbControl<QWidget>(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setShape(Kind kind)
{
    m_kind = kind;
    update();
}

void Shape::setBorderColor(quint32 bbggrr)
{
    m_border = bbggrr;
    update();
}

void Shape::setBorderWidth(int pixels)
{
    m_borderWidth = pixels;
    update();
}

void Shape::setFillColor(quint32 bbggrr)
{
    m_fill = bbggrr;
    update();
}

void Shape::setFillStyle(int style)
{
    m_fillStyle = style;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(VbColor(m_border));
    pen.setWidth(m_borderWidth);
    painter.setPen(m_borderWidth > 0 ? pen : QPen(Qt::NoPen));
    painter.setBrush(m_fillStyle == 0 ? QBrush(VbColor(m_fill)) : QBrush(Qt::NoBrush));
    QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_kind == Square || m_kind == Circle || m_kind == RoundedSquare) {
        const double side = qMin(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    switch (m_kind) {
    case Oval:
    case Circle:
        painter.drawEllipse(r);
        break;
    case RoundedRectangle:
    case RoundedSquare:
        painter.drawRoundedRect(r, r.width() / 8, r.height() / 8);
        break;
    default:
        painter.drawRect(r);
        break;
    }
}

// ---------------------------------------------------------------- OptionButton, CheckBox

OptionButton::OptionButton(QWidget* parent)
    : VbControl<QRadioButton>(parent)
{
    QObject::connect(this, &QRadioButton::clicked, this, [this] {
        if (Click)
            Click();
    });
}

void OptionButton::setValue(bool value)
{
    {
        const QSignalBlocker block(this);
        // Qt refuses to clear the selected button of an exclusive group.
        const bool exclusive = autoExclusive();
        if (!value)
            setAutoExclusive(false);
        setChecked(value);
        setAutoExclusive(exclusive);
    }
    if (value && Click)
        Click();
}

CheckBox::CheckBox(QWidget* parent)
    : VbControl<QCheckBox>(parent)
{
    QObject::connect(this, &QCheckBox::clicked, this, [this] {
        if (Click)
            Click();
    });
}

int CheckBox::Value() const
{
    switch (checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void CheckBox::setValue(int value)
{
    if (value == Value())
        return;
    {
        const QSignalBlocker block(this);
        setCheckState(value == 1 ? Qt::Checked : (value == 2 ? Qt::PartiallyChecked : Qt::Unchecked));
    }
    if (Click)
        Click();
}

// ---------------------------------------------------------------- VScrollBar

VScrollBar::VScrollBar(QWidget* parent)
    : VbControl<QScrollBar>(parent)
{
    setOrientation(Qt::Vertical);
    QObject::connect(this, &QScrollBar::valueChanged, this, [this](int) {
        if (Change)
            Change();
    });
}
