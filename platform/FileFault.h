#pragma once

#include <QString>
#include <functional>

// The seam through which tests make the opening of a program or course file fail, as a
// read-only file or folder or a file without read permission does for a learner
// (permissions do not bind the superuser the tests run as in CI). The rule sees the
// resolved path and the kind of access; no rule, no fault.
enum class FileAccess { Read, Write };
using FileFaultRule = std::function<bool(const QString& path, FileAccess access)>;

void SetFileFault(FileFaultRule rule);

// True when the rule makes this access fail.
bool FileFaultFor(const QString& path, FileAccess access);
