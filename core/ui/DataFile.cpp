/*
 * Reads a course file through ReadCourseFile and shows one "Warning" box when that read reports
 * corruption, then returns the lines or stores them in FileLines and FileLineCount.
 */
#include "core/ui/DataFile.h"

#include "core/Module1.h"
#include "platform/ui/MsgBox.h"

void ReadDataFile(const QString& path, const QString& tag, qint16 maxLines)
{
    ClearTable(FileLines, FileLineCount);
    SetTable(FileLines, FileLineCount, ReadDataFileLines(path, tag, maxLines));
}

Array1<QString> ReadDataFileLines(const QString& path, const QString& tag, qint16 maxLines)
{
    CourseFileRead read = ReadCourseFile(path, tag, maxLines);
    if (read.corrupted)
        MsgBox(QStringLiteral("The file ") + path + QStringLiteral(" is corrupted!"), vbExclamation,
            QStringLiteral("Warning"));
    return std::move(read.lines);
}
