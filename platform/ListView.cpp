#include "platform/ListView.h"

#include <QHeaderView>
#include <QSignalBlocker>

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
}

void ListView::AddColumn(const QString& header, int widthTwips)
{
    const int column = columnCount();
    setColumnCount(column + 1);
    headerItem()->setText(column, header);
    setColumnWidth(column, TwipsToPixels(widthTwips));
    setColumnHidden(column, widthTwips <= 0);
}

void ListView::AddItems(const QList<QStringList>& rows)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& row : rows)
        items.append(new QTreeWidgetItem(row));
    const QSignalBlocker block(this);
    addTopLevelItems(items);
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
    if (after != before && after >= 0 && ItemClick)
        RunHandler(this, "ItemClick", [&] { ItemClick(after); });
}
