#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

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

// Whether a command button, option button or check box shows its whole caption in the room its style leaves
// for it beside the frame or the mark.
inline bool ShowsWholeText(const QAbstractButton& button)
{
    if (button.text().isEmpty())
        return true;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(&button))
        element = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox*>(&button))
        element = QStyle::SE_CheckBoxContents;
    const QRect area = button.style()->subElementRect(element, &option, &button);
    const QFontMetrics metrics(button.font());
    QString text = button.text();
    text.remove(QLatin1Char('&'));
    return metrics.horizontalAdvance(text) <= area.width() && metrics.height() <= area.height() + 2;
}

// Whether a list's column header shows its whole text.
inline bool ShowsWholeText(const QHeaderView& header, int section)
{
    return header.isSectionHidden(section) || header.sectionSizeHint(section) <= header.sectionSize(section);
}
