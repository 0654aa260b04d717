#pragma once

#include "core/SettingsFile.h"

// Writes record 1 as WriteSettingsRecord does; when it cannot, a "Warning" box names the
// file and false is returned.
bool SaveSettingsRecord(const SettingsRecord& record);
