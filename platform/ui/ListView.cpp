/*
 * A report-style tree widget with flat rows. AddColumn records requested widths, and fitColumns
 * enforces header minimums and fits the last column to the viewport. Rows are ListItem objects
 * ordered by a shared collator whenever sortNow runs while Sorted. Learner clicks and arrow-key
 * moves go through RunHandler to ItemClick or ColumnClick.
 */
#include "platform/ui/ListView.h"

#include <QCollator>
#include <QHeaderView>
#include <QSignalBlocker>

namespace
{

// Rows compare their text as the learner reads it: without regard to case or accents, so
// that "bǎo" stands among the other "bao".
class ListItem : public QTreeWidgetItem
{
public:
    explicit ListItem(const QStringList& texts)
        : QTreeWidgetItem(texts)
    {
    }

    bool operator<(const QTreeWidgetItem& other) const override
    {
        // One collator is built on first use and shared by all comparisons.
        static const QCollator collator = [] {
            QCollator c { QLocale(QLocale::English, QLocale::UnitedStates) };
            c.setCaseSensitivity(Qt::CaseInsensitive);
            return c;
        }();
        // The column being sorted, or 0 for an item not yet in a list.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const int order = collator.compare(text(column), other.text(column));
        // Texts the collator finds equal, such as ones differing only in case, fall back to a
        // plain comparison so their order is fixed.
        return order != 0 ? order < 0 : text(column) < other.text(column);
    }
};

} // namespace

ListView::ListView(QWidget* parent, const char* name)
    : VbControl<QTreeWidget>(parent, name)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setColumnCount(0);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    QObject::connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        if (ItemClick && item) {
            const int index = indexOfTopLevelItem(item);
            RunHandler(this, "ItemClick", [&] { ItemClick(index); });
        }
    });
    header()->setSectionsClickable(true);
    // A header click only runs ColumnClick; any sorting is left to the handler setting SortKey,
    // SortOrder or Sorted.
    QObject::connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (ColumnClick)
            RunHandler(this, "ColumnClick", [&] { ColumnClick(column); });
    });
}

void ListView::setSortKey(int column)
{
    m_sortKey = column;
    sortNow();
}

void ListView::setSortOrder(int order)
{
    // Any value other than lvwDescending counts as ascending.
    m_sortOrder = order == lvwDescending ? lvwDescending : lvwAscending;
    sortNow();
}

void ListView::setSorted(bool sorted)
{
    m_sorted = sorted;
    sortNow();
}

void ListView::sortNow()
{
    if (!m_sorted)
        return;
    // The sort runs with signals blocked, so rearranging rows reaches no handler.
    const QSignalBlocker block(this);
    header()->setSortIndicatorShown(true);
    sortItems(m_sortKey, m_sortOrder == lvwDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void ListView::AddColumn(const QString& header, int widthTwips)
{
    const int column = columnCount();
    setColumnCount(column + 1);
    headerItem()->setText(column, header);
    m_widths.append(TwipsToPixels(widthTwips));
    // A width of 0 or less hides the column, but the column still holds row text.
    setColumnHidden(column, widthTwips <= 0);
    fitColumns();
}

void ListView::resizeEvent(QResizeEvent* e)
{
    VbControl<QTreeWidget>::resizeEvent(e);
    fitColumns();
}

void ListView::fitColumns()
{
    int total = 0;
    int last = -1;
    for (int column = 0; column < int(m_widths.size()); ++column) {
        if (isColumnHidden(column))
            continue;
        // Each shown column is at least as wide as its header text needs.
        const int width = qMax(m_widths.at(column), header()->sectionSizeHint(column));
        setColumnWidth(column, width);
        total += width;
        last = column;
    }
    // The list's room is known once it is laid out for showing.
    const int room = viewport()->width();
    // Only the last shown column shrinks, by the overflow but not below its header's need. For
    // example, columns of 100 and 200 pixels in 250 pixels of room leave the last column at 150.
    if (last >= 0 && isVisible() && total > room)
        setColumnWidth(last, qMax(header()->sectionSizeHint(last), columnWidth(last) - (total - room)));
}

void ListView::AddItems(const QList<QStringList>& rows)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& row : rows)
        items.append(new ListItem(row));
    const QSignalBlocker block(this);
    addTopLevelItems(items);
    // New rows are put in order at once if the list is Sorted.
    sortNow();
}

void ListView::ClearItems()
{
    const QSignalBlocker block(this);
    clear();
}

QString ListView::ItemText(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

int ListView::SelectedIndex() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.front());
}

void ListView::SelectItem(int row)
{
    const QSignalBlocker block(this);
    QTreeWidgetItem* item = topLevelItem(row);
    // A row outside the list clears the selection instead of selecting anything.
    if (item)
        setCurrentItem(item);
    else
        clearSelection();
}

void ListView::EnsureVisible(int row)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        scrollToItem(item);
}

void ListView::keyPressEvent(QKeyEvent* e)
{
    const int before = SelectedIndex();
    VbControl<QTreeWidget>::keyPressEvent(e);
    const int after = SelectedIndex();
    // A key that moves the selection, such as an arrow, runs ItemClick for the new row; selecting
    // by code does not come through here.
    if (after != before && after >= 0 && ItemClick)
        RunHandler(this, "ItemClick", [&] { ItemClick(after); });
}
