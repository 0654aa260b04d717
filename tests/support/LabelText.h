#pragma once

#include <QFontMetrics>
#include <QLabel>

// Whether a label shows its whole text in its own font: the wrapped lines within its height (the last line's
// bottom pixel may touch the edge), or each line of an unwrapped text within its width.
inline bool ShowsWholeText(const QLabel& label)
{
    if (label.text().isEmpty() || label.textFormat() == Qt::RichText)
        return true;
    const QRect area = label.contentsRect();
    const QFontMetrics metrics(label.font());
    if (label.wordWrap())
        return metrics.boundingRect(QRect(0, 0, area.width(), 100000), Qt::TextWordWrap, label.text()).height()
            <= area.height() + 1;
    for (const QString& line : label.text().split(QLatin1Char('\n'))) {
        if (metrics.horizontalAdvance(line) > area.width())
            return false;
    }
    return true;
}
