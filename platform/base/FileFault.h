#pragma once

#include <QString>
#include <functional>

// The seam through which tests make the opening of a program or course file fail, as a
// read-only file or folder or a file without read permission does for a learner
// (permissions do not bind the superuser the tests run as in CI), or make the replacing of a
// file of the program's fail later on. The rule sees the resolved path and the kind of
// access; no rule, no fault.
enum class FileAccess {
    Read, // opening for reading
    Write, // opening for writing
    Store, // writing the bytes: a full disk or an I/O error, after part of them
    Replace, // renaming the written file over the old one
};
using FileFaultRule = std::function<bool(const QString& path, FileAccess access)>;

void SetFileFault(FileFaultRule rule);

// True when the rule makes this access fail.
bool FileFaultFor(const QString& path, FileAccess access);
