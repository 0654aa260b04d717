#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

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

// What tells a file's contents apart without reading them: its size and when it was last
// written, to the nanosecond.
struct FileStamp {
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since 1970
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at path as written (no matching of case); none for a path that is not
// a file. Any thread may ask.
std::optional<FileStamp> StampOf(const QString& path);
