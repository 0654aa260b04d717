/*
 * Wraps QCheckBox so that clicks run Click and Value maps its three check states to 0, 1 and 2.
 */
#include "platform/ui/CheckBox.h"

#include <QSignalBlocker>

CheckBox::CheckBox(QWidget* parent, const char* name)
    : VbControl<QCheckBox>(parent, name)
{
    QObject::connect(this, &QCheckBox::clicked, this, [this] { fire("Click", Click); });
}

int CheckBox::Value() const
{
    switch (checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void CheckBox::setValue(int value)
{
    if (value == Value())
        return;
    {
        const QSignalBlocker block(this);
        // Any value other than 1 or 2 clears the box; signals are blocked here so Click runs once,
        // from the fire below.
        setCheckState(value == 1 ? Qt::Checked : (value == 2 ? Qt::PartiallyChecked : Qt::Unchecked));
    }
    fire("Click", Click);
}
