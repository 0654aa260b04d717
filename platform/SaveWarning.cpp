#include "platform/SaveWarning.h"

#include "platform/MsgBox.h"

void WarnNotSaved(const QString& path)
{
    MsgBox(QStringLiteral("The file ") + path + QStringLiteral(" could not be saved!"), vbExclamation,
        QStringLiteral("Warning"));
}
