/*
 * Push button whose clicks run Click. Unless its window is a Form with TakesEnter set, an
 * unmodified Enter or keypad Enter becomes a click.
 */
#include "platform/ui/CommandButton.h"

#include "platform/ui/Form.h"

#include <QKeyEvent>

CommandButton::CommandButton(QWidget* parent, const char* name)
    : VbControl<QPushButton>(parent, name)
{
    // Not auto-default, so focus does not make it the dialog default; Enter is handled in
    // keyPressEvent instead.
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this] { fire("Click", Click); });
}

void CommandButton::keyPressEvent(QKeyEvent* e)
{
    const auto* form = dynamic_cast<const Form*>(window());
    // Keypad Enter carries KeypadModifier, which is masked out so both Enter keys count.
    const bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!enter || (form && form->TakesEnter)) {
        VbControl<QPushButton>::keyPressEvent(e);
        return;
    }
    // A held Enter presses the button once.
    if (!e->isAutoRepeat())
        click();
    e->accept();
}
