/*
 * Item edits run with signals blocked, so they never run Click. A change of the current row runs
 * Click once, with m_settingIndex muting the row signal while code or focus sets the row.
 */
#include "platform/ui/ListBox.h"

#include <QSignalBlocker>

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
    // An index outside -1 to ListCount - 1 clears the selection instead.
    setCurrentRow(index >= -1 && index < count() ? index : -1);
    m_settingIndex = false;
    // Click runs here even if the row did not change.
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
    // Mutes the Click that the base class's change of current row would otherwise run.
    m_settingIndex = true;
    VbControl<QListWidget>::focusInEvent(e);
    if (before < 0 && currentRow() >= 0) {
        const QSignalBlocker block(this);
        setCurrentRow(-1);
    }
    m_settingIndex = false;
}
