#include "core/SettingsRecord.h"

#include "platform/SaveWarning.h"

bool SaveSettingsRecord(const SettingsRecord& record)
{
    if (WriteSettingsRecord(record))
        return true;
    WarnNotSaved(SettingsFilePath());
    return false;
}
