#pragma once

#include <QString>

// Every existence test and every open of a course or program file goes through here.
// Backslashes become slashes; when the exact path is missing, each component is
// matched without regard to case, so a course copied from another system keeps working.
// Of a path that does not exist, the leading folders that do exist are matched and the
// rest is kept as written; a path with no existing part comes back unchanged.
QString ResolvePath(const QString& path);

// An ordinary, non-hidden file.
bool FileExists(const QString& path);

// A folder (hidden ones included).
bool FolderExists(const QString& path);
