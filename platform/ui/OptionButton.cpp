/*
 * Radio button control that raises Click when the user clicks it and when it is selected from
 * code. setValue changes the check while its signals are blocked, so the explicit fire afterwards
 * is the only Click.
 */
#include "platform/ui/OptionButton.h"

#include <QSignalBlocker>

OptionButton::OptionButton(QWidget* parent, const char* name)
    : VbControl<QRadioButton>(parent, name)
{
    QObject::connect(this, &QRadioButton::clicked, this, [this] { fire("Click", Click); });
}

void OptionButton::setValue(bool value)
{
    {
        const QSignalBlocker block(this);
        // Qt refuses to clear the selected button of an exclusive group.
        const bool exclusive = autoExclusive();
        // Exclusivity is lifted only to clear the button, then restored, so the group still allows
        // one selection for later clicks.
        if (!value)
            setAutoExclusive(false);
        setChecked(value);
        setAutoExclusive(exclusive);
    }
    if (value)
        fire("Click", Click);
}
