#include "platform/ui/TextBox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QResizeEvent>
#include <climits>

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
