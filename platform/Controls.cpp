#include "platform/Controls.h"

#include "platform/Clock.h"
#include "platform/Form.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QResizeEvent>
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

namespace
{

// Runs a control's key handlers for a key event, each as a handler of the control; true
// when one of them cancelled the key.
bool runKeys(QObject* control, const QKeyEvent* e, const KeyCodeHandler& keyDown, const KeyAsciiHandler& keyPress,
    const KeyCodeHandler& keyUp)
{
    auto down = keyDown
        ? KeyCodeHandler([&](int& code, int shift) { RunHandler(control, "KeyDown", [&] { keyDown(code, shift); }); })
        : KeyCodeHandler();
    auto press = keyPress
        ? KeyAsciiHandler([&](int& ascii) { RunHandler(control, "KeyPress", [&] { keyPress(ascii); }); })
        : KeyAsciiHandler();
    auto up = keyUp
        ? KeyCodeHandler([&](int& code, int shift) { RunHandler(control, "KeyUp", [&] { keyUp(code, shift); }); })
        : KeyCodeHandler();
    return RunKeyHandlers(e, down, press, up);
}

// A style whose drop-down lists open below their box and show the rows asked for.
class DropDownStyle : public QProxyStyle
{
public:
    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent, const char* name)
    : VbControl<QLabel>(parent, name)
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
    if (e->button() == Qt::LeftButton)
        fire("Click", Click);
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(QWidget* parent, const char* name)
    : VbControl<QPushButton>(parent, name)
{
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this] { fire("Click", Click); });
}

void CommandButton::keyPressEvent(QKeyEvent* e)
{
    const auto* form = dynamic_cast<const Form*>(window());
    const bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!enter || (form && form->TakesEnter)) {
        VbControl<QPushButton>::keyPressEvent(e);
        return;
    }
    // A held Enter presses the button once.
    if (!e->isAutoRepeat())
        click();
    e->accept();
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(QWidget* parent, const char* name)
    : VbControl<QPlainTextEdit>(parent, name)
{
    setMultiLine(false);
    setTabChangesFocus(true);
    // The text sits close to the frame, as the boxes are laid out for: two lines of a box two lines high fit.
    document()->setDocumentMargin(2);
    viewport()->setMouseTracking(true);
    // No context menu: a right button's release reaches MouseUp like any other.
    setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    // The selection stays visible when the box loses the focus.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] { fire("Change", Change); });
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
    takeSizeBeforeShow();
    setPlainText(t);
}

// Qt lays out a scroll area's viewport in its resize event, which a hidden widget only gets when first shown: until
// then the viewport keeps the size it was made with (98 x 28 pixels), and a caret kept visible in it would scroll
// a first line taller than that, or a wrapped title's first line, out of sight. The box takes its own size at once.
void TextBox::takeSizeBeforeShow()
{
    if (!testAttribute(Qt::WA_PendingResizeEvent))
        return;
    setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent resized(size(), QSize());
    QCoreApplication::sendEvent(this, &resized);
}

int TextBox::SelStart() const
{
    return toVb(plain(), textCursor().selectionStart());
}

void TextBox::setSelStart(int position)
{
    takeSizeBeforeShow();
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
    takeSizeBeforeShow();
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
    if (runKeys(this, e, KeyDown, KeyPress, {}))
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
    runKeys(this, e, {}, {}, KeyUp);
    QPlainTextEdit::keyReleaseEvent(e);
}

void TextBox::focusInEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusInEvent(e);
    fire("GotFocus", GotFocus);
}

void TextBox::focusOutEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusOutEvent(e);
    fire("LostFocus", LostFocus);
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
    : ComboBox(parent, nullptr, style)
{
}

ComboBox::ComboBox(QWidget* parent, const char* name, int style)
    : VbControl<QComboBox>(parent, name)
{
    setEditable(style == 0);
    if (lineEdit()) {
        lineEdit()->installEventFilter(this);
        // The text stays as typed: the list is only there to choose from, it never
        // completes what the learner types.
        setCompleter(nullptr);
    }
    // Typed text is never added to the list.
    setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(this, &QComboBox::activated, this, [this](int) { fire("Click", Click); });
    QObject::connect(this, &QComboBox::editTextChanged, this, [this](const QString&) { fire("Change", Change); });
    // The list drops down below the box, eight entries at a time with a scroll bar, where some styles would
    // open it over the whole screen.
    static QPointer<DropDownStyle> dropDown;
    if (!dropDown) {
        dropDown = new DropDownStyle;
        dropDown->setParent(qApp);
    }
    setStyle(dropDown);
    setMaxVisibleItems(8);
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
    fire("Click", Click);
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

void ComboBox::setSelection(int start, int length)
{
    if (QLineEdit* edit = lineEdit())
        edit->setSelection(start, length);
}

void ComboBox::focusInEvent(QFocusEvent* e)
{
    VbControl<QComboBox>::focusInEvent(e);
    fire("GotFocus", GotFocus);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // The typed text's box takes the double-clicks of an editable combo box.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonDblClick && DblClick) {
        fire("DblClick", DblClick);
        return true;
    }
    return VbControl<QComboBox>::eventFilter(watched, event);
}

void ComboBox::keyPressEvent(QKeyEvent* e)
{
    const int keyCode = KeyCodeOf(e);
    if (runKeys(this, e, KeyDown, KeyPress, {}))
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

ListBox::ListBox(QWidget* parent, const char* name)
    : VbControl<QListWidget>(parent, name)
{
    QObject::connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (!m_settingIndex)
            fire("Click", Click);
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
    fire("Click", Click);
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
    : Timer(parent, nullptr, interval, enabled)
{
}

Timer::Timer(QObject* parent, const char* name, int interval, bool enabled)
    : QObject(parent)
    , m_enabled(enabled)
    , m_interval(qMax(0, interval))
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    // Each tick comes when its interval has passed: a coarse timer may come up to 5% early or
    // late, which adds up over the start-up's timers that run one after the other.
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_firstPeriod) {
            m_firstPeriod = false;
            m_timer.start(m_interval);
        }
        Tick();
    });
    FakeClock::track(this, true);
    apply();
}

Timer::~Timer()
{
    FakeClock::track(this, false);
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
    apply(true);
}

void Timer::EnableAfter(int firstPeriod)
{
    m_enabled = true;
    m_firstPeriod = false;
    m_timer.stop();
    if (m_interval <= 0) {
        apply();
        return;
    }
    if (FakeClock* clock = FakeClock::Current()) {
        clock->schedule(this, qMax(0, firstPeriod));
        return;
    }
    m_firstPeriod = true;
    m_timer.start(qMax(0, firstPeriod));
}

void Timer::Tick()
{
    if (Running() && onTimer)
        RunHandler(this, "Timer", onTimer);
}

void Timer::apply(bool restart)
{
    FakeClock* clock = FakeClock::Current();
    if (!Running()) {
        m_timer.stop();
        if (clock)
            clock->unschedule(this);
    } else if (clock) {
        m_timer.stop();
        if (restart || !clock->scheduled(this))
            clock->schedule(this);
    } else if (restart || !m_timer.isActive()) {
        m_timer.start(m_interval);
    }
}

// ---------------------------------------------------------------- ProgressBar

ProgressBar::ProgressBar(QWidget* parent, const char* name)
    : VbControl<QProgressBar>(parent, name)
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
    const int bounded = qBound(minimum(), value, maximum());
    // Qt repaints the bar at once whenever it grows by a pixel, which a loop that raises
    // it step by step pays for with a round trip to the display server each time.
    constexpr int FrameMilliseconds = 16;
    if (m_painted.isValid() && !m_painted.hasExpired(FrameMilliseconds) && bounded != maximum()) {
        setUpdatesEnabled(false);
        QProgressBar::setValue(bounded);
        setUpdatesEnabled(true);
        return;
    }
    QProgressBar::setValue(bounded);
    m_painted.start();
}

// ---------------------------------------------------------------- Image

Image::Image(QWidget* parent, const char* name)
    : VbControl<QLabel>(parent, name)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QPixmap Image::Picture() const
{
    drawPending();
    return m_picture;
}

void Image::setPicture(const QPixmap& picture)
{
    m_draw = nullptr;
    m_picture = picture;
    if (!m_stretch && !picture.isNull())
        Move(m_left, m_top, PixelsToTwips(picture.width()), PixelsToTwips(picture.height()));
    refresh();
}

void Image::setPictureLater(const QSize& pixels, std::function<QPixmap()> draw)
{
    m_picture = QPixmap();
    m_draw = std::move(draw);
    if (!m_stretch)
        Move(m_left, m_top, PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height()));
    refresh();
}

void Image::drawPending() const
{
    if (!m_draw)
        return;
    const std::function<QPixmap()> draw = std::move(m_draw);
    m_draw = nullptr;
    m_picture = draw();
    const_cast<Image*>(this)->refresh();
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
    if (e->button() == Qt::LeftButton)
        fire("Click", Click);
}

void Image::showEvent(QShowEvent* e)
{
    drawPending();
    VbControl<QLabel>::showEvent(e);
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

Shape::Shape(QWidget* parent, const char* name)
    : VbControl<QWidget>(parent, name)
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

OptionButton::OptionButton(QWidget* parent, const char* name)
    : VbControl<QRadioButton>(parent, name)
{
    QObject::connect(this, &QRadioButton::clicked, this, [this] { fire("Click", Click); });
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
    if (value)
        fire("Click", Click);
}

CheckBox::CheckBox(QWidget* parent, const char* name)
    : VbControl<QCheckBox>(parent, name)
{
    QObject::connect(this, &QCheckBox::clicked, this, [this] { fire("Click", Click); });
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
    fire("Click", Click);
}

// ---------------------------------------------------------------- VScrollBar

VScrollBar::VScrollBar(QWidget* parent, const char* name)
    : VbControl<QScrollBar>(parent, name)
{
    setOrientation(Qt::Vertical);
    QObject::connect(this, &QScrollBar::valueChanged, this, [this](int) { fire("Change", Change); });
}
