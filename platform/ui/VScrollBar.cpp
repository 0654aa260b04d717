/*
 * Sets up a vertical scroll bar that runs its Change handler after each value change.
 */
#include "platform/ui/VScrollBar.h"

VScrollBar::VScrollBar(QWidget* parent, const char* name)
    : VbControl<QScrollBar>(parent, name)
{
    setOrientation(Qt::Vertical);
    QObject::connect(this, &QScrollBar::valueChanged, this, [this](int) { fire("Change", Change); });
}
