/*
 * A caption label that maps its Alignment to Qt flags and always aligns to the top. While AutoSize
 * is on, it refits its bounds through Move after every change of text, wrapping or font.
 */
#include "platform/ui/Label.h"

#include <QFontMetrics>
#include <QMouseEvent>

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
    // Every alignment keeps the text at the top, whatever the label's height.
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
    // Only BackStyle 1 fills the background; any other value leaves it transparent.
    setAutoFillBackground(style == 1);
}

void Label::fitToText()
{
    const QFontMetrics metrics(font());
    // A wrapping label keeps its width and grows or shrinks downwards.
    if (wordWrap()) {
        // The measuring box is as wide as the label (at least 1 pixel) and practically unbounded
        // in height, so the text wraps at the label's width.
        const QRect bounds
            = metrics.boundingRect(QRect(0, 0, qMax(1, TwipsToPixels(m_width)), 1 << 20), Qt::TextWordWrap, text());
        // An empty caption still keeps one line's height.
        Move(m_left, m_top, m_width, PixelsToTwips(qMax(bounds.height(), metrics.height())));
        return;
    }
    const QStringList lines = text().split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    // One spare pixel is added to the widest line, and the height is one font line per line of
    // text.
    const int newWidth = PixelsToTwips(widest + 1);
    const int newHeight = PixelsToTwips(metrics.height() * int(lines.size()));
    int newLeft = m_left;
    // The anchored edge stays put: a label at left 100 and width 1000 shrinking to 600 gets left
    // 500 when right-justified, or 300 when centred.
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
