#pragma once

#include "platform/ui/Controls.h"

#include <QStringList>
#include <QTreeWidget>

// A list view in report mode: rows of a text and its sub-items under column headers.
// A column of width 0 is hidden and only carries data. ItemClick runs when the learner
// picks a row (mouse or arrow keys), never when code selects one. ColumnClick runs when
// the learner clicks a column's header; the list sorts only as the window asks: while
// Sorted, by the column SortKey (from 0) in SortOrder, as text compared without regard to
// case or accents. A column is never narrower than its header's text, and the last column
// gives up width so that the columns fit the list and a click never scrolls it sideways.
class ListView : public VbControl<QTreeWidget>
{
public:
    explicit ListView(QWidget* parent = nullptr, const char* name = nullptr);

    std::function<void(int Index)> ItemClick;
    std::function<void(int Column)> ColumnClick;

    enum SortOrderCode { lvwAscending = 0, lvwDescending = 1 };
    int SortKey() const { return m_sortKey; }
    void setSortKey(int column);
    int SortOrder() const { return m_sortOrder; }
    void setSortOrder(int order);
    bool Sorted() const { return m_sorted; }
    void setSorted(bool sorted);

    void AddColumn(const QString& header, int widthTwips);
    // Appends rows; each row holds the text and then its sub-items.
    void AddItems(const QList<QStringList>& rows);
    void ClearItems();
    int ItemCount() const { return topLevelItemCount(); }
    // Column 0 is the row's text, 1 and up its sub-items ("" outside the row).
    QString ItemText(int row, int column) const;
    // The selected row (from 0), or -1.
    int SelectedIndex() const;
    void SelectItem(int row);
    void EnsureVisible(int row);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void sortNow();
    void fitColumns();

    int m_sortKey = 0;
    int m_sortOrder = lvwAscending;
    bool m_sorted = false;
    // The widths the window asked for, in pixels.
    QList<int> m_widths;
};
