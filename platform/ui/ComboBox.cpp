#include "platform/ui/ComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QSignalBlocker>

namespace
{

// A style whose drop-down lists open below their box and show the rows asked for.
class DropDownStyle : public QProxyStyle
{
public:
    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

ComboBox::ComboBox(QWidget* parent, int style)
    : ComboBox(parent, nullptr, style)
{
}

ComboBox::ComboBox(QWidget* parent, const char* name, int style)
    : VbControl<QComboBox>(parent, name)
{
    setEditable(style == 0);
    if (lineEdit()) {
        lineEdit()->installEventFilter(this);
        // The text stays as typed: the list is only there to choose from, it never
        // completes what the learner types.
        setCompleter(nullptr);
    }
    // Typed text is never added to the list.
    setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(this, &QComboBox::activated, this, [this](int) { fire("Click", Click); });
    QObject::connect(this, &QComboBox::editTextChanged, this, [this](const QString&) { fire("Change", Change); });
    // The list drops down below the box, eight entries at a time with a scroll bar, where some styles would
    // open it over the whole screen.
    static QPointer<DropDownStyle> dropDown;
    if (!dropDown) {
        dropDown = new DropDownStyle;
        dropDown->setParent(qApp);
    }
    setStyle(dropDown);
    setMaxVisibleItems(8);
}

void ComboBox::AddItem(const QString& item, int index)
{
    const QSignalBlocker block(this);
    const int before = currentIndex();
    const QString typed = isEditable() ? currentText() : QString();
    if (index < 0 || index >= count())
        addItem(item);
    else
        insertItem(index, item);
    // Adding never selects an entry (Qt selects the first entry of an empty list), and an
    // entry inserted above the selected one leaves that one selected.
    if (before < 0)
        setCurrentIndex(-1);
    if (isEditable() && currentText() != typed)
        setEditText(typed);
}

void ComboBox::RemoveItem(int index)
{
    const QSignalBlocker block(this);
    removeItem(index);
}

void ComboBox::Clear()
{
    const QSignalBlocker block(this);
    clear();
}

QString ComboBox::List(int index) const
{
    return itemText(index);
}

void ComboBox::setListIndex(int index)
{
    {
        const QSignalBlocker block(this);
        setCurrentIndex(index >= -1 && index < count() ? index : -1);
    }
    fire("Click", Click);
}

QString ComboBox::Text() const
{
    return currentText();
}

void ComboBox::setText(const QString& text)
{
    if (isEditable()) {
        setEditText(text);
        return;
    }
    const int found = findText(text, Qt::MatchExactly);
    if (found >= 0)
        setListIndex(found);
}

void ComboBox::setSelection(int start, int length)
{
    if (QLineEdit* edit = lineEdit())
        edit->setSelection(start, length);
}

void ComboBox::focusInEvent(QFocusEvent* e)
{
    VbControl<QComboBox>::focusInEvent(e);
    fire("GotFocus", GotFocus);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // The typed text's box takes the double-clicks of an editable combo box.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonDblClick && DblClick) {
        fire("DblClick", DblClick);
        return true;
    }
    return VbControl<QComboBox>::eventFilter(watched, event);
}

void ComboBox::keyPressEvent(QKeyEvent* e)
{
    const int keyCode = KeyCodeOf(e);
    if (runKeys(this, e, KeyDown, KeyPress, {}))
        return;
    // Enter in an editable box goes to the window: Qt would pick the entry matching the
    // typed text and report it as chosen by the learner.
    if (isEditable() && keyCode == vbKeyReturn && !view()->isVisible()) {
        e->ignore();
        return;
    }
    QComboBox::keyPressEvent(e);
}
