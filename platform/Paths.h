#pragma once

#include <QString>

// Every existence test and every open of a course or program file goes through here.
// Backslashes become slashes; when the exact path is missing, each component is
// matched without regard to case, so a course copied from another system keeps working.
QString ResolvePath(const QString& path);

// An ordinary, non-hidden file.
bool FileExists(const QString& path);

// A folder (hidden ones included).
bool FolderExists(const QString& path);
