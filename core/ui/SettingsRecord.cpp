/*
 * Writes the settings record and names the file in a warning when the write fails.
 */
#include "core/ui/SettingsRecord.h"

#include "platform/ui/SaveWarning.h"

bool SaveSettingsRecord(const SettingsRecord& record)
{
    if (WriteSettingsRecord(record))
        return true;
    WarnNotSaved(SettingsFilePath());
    return false;
}
