#pragma once

#include "platform/Controls.h"

#include <QStringList>
#include <QTreeWidget>

// A list view in report mode: rows of a text and its sub-items under column headers.
// A column of width 0 is hidden and only carries data. ItemClick runs when the learner
// picks a row (mouse or arrow keys), never when code selects one.
class ListView : public VbControl<QTreeWidget>
{
public:
    explicit ListView(QWidget* parent = nullptr, const char* name = nullptr);

    std::function<void(int Index)> ItemClick;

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
};
