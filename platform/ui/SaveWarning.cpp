/*
 * Shows the not-saved warning as a modal box with the exclamation icon.
 */
#include "platform/ui/SaveWarning.h"

#include "platform/ui/MsgBox.h"

void WarnNotSaved(const QString& path)
{
    MsgBox(QStringLiteral("The file ") + path + QStringLiteral(" could not be saved!"), vbExclamation,
        QStringLiteral("Warning"));
}
