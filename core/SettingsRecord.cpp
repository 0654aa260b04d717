#include "core/SettingsRecord.h"

#include "platform/MsgBox.h"

bool SaveSettingsRecord(const SettingsRecord& record)
{
    if (WriteSettingsRecord(record))
        return true;
    MsgBox(QStringLiteral("The file ") + SettingsFilePath() + QStringLiteral(" could not be saved!"), vbExclamation,
        QStringLiteral("Warning"));
    return false;
}
