/*
 * A list box whose item edits run no Click, and whose ListIndex runs Click once each time code
 * sets it.
 */
#pragma once

#include "platform/ui/VbControl.h"

#include <QListWidget>

class ListBox : public VbControl<QListWidget>
{
public:
    explicit ListBox(QWidget* parent = nullptr, const char* name = nullptr);

    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    QString List(int index) const;
    int ListCount() const { return count(); }
    int ListIndex() const { return currentRow(); }
    void setListIndex(int index);
    QString Text() const;

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    /* True while code or focus changes the row, so the row signal runs no Click. */
    bool m_settingIndex = false;
};
