#pragma once

#include "platform/ui/VbControl.h"

#include <QComboBox>

// Behaviour shared by combo boxes and list boxes: an index set from code runs Click,
// also when it does not change.
class ComboBox : public VbControl<QComboBox>
{
public:
    // Style 0: editable drop-down; 2: drop-down list without typing.
    explicit ComboBox(QWidget* parent = nullptr, int style = 2);
    ComboBox(QWidget* parent, const char* name, int style = 2);

    std::function<void()> Change;
    KeyCodeHandler KeyDown;
    KeyAsciiHandler KeyPress;
    std::function<void()> GotFocus;

    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    QString List(int index) const;
    int ListCount() const { return count(); }
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index);
    QString Text() const;
    void setText(const QString& text);
    // The selection in an editable box's text, from 0.
    void setSelection(int start, int length);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
