#pragma once

// The reader of the enciphered course files (".zem"): 6-byte records of three
// little-endian 16-bit integers (Flag, PartA, PartB), one record per character.

#include "core/Arrays.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

// Decodes the file into FileLines / FileLineCount (core/Module1.h). maxLines > 0 stops
// after that many lines. The file is only read: a missing file in an existing folder
// gives no lines and no message; a missing folder or a file that cannot be opened gives
// the "Warning" box once. At most 32,767 lines are kept.
void ReadDataFile(const QString& path, const QString& tag, qint16 maxLines);

// The same lines as a return value; FileLines and FileLineCount are left as they are.
Array1<QString> ReadDataFileLines(const QString& path, const QString& tag, qint16 maxLines);

class QFileInfo;

// Reads and decodes course files ahead on threads of its own while the program waits for
// something else. While it lives, ReadDataFileLines takes a file's lines from it (each
// once) instead of reading the file again, when the file is the same one unchanged; a
// file it could not read, or that needs random blanks, is read as usual.
class DataFilePrefetch
{
public:
    struct File {
        QString path;
        QString tag;
    };

    explicit DataFilePrefetch(const QList<File>& files);
    ~DataFilePrefetch();
    DataFilePrefetch(const DataFilePrefetch&) = delete;
    DataFilePrefetch& operator=(const DataFilePrefetch&) = delete;

    // Until every file has been read ahead.
    void Wait();

    // The lines read ahead of a file, waiting for them when they are being read.
    std::optional<Array1<QString>> take(
        const QString& path, const QString& tag, const QString& resolved, const QFileInfo& info);

private:
    struct Shared;
    std::unique_ptr<Shared> m_shared;
    std::vector<std::thread> m_workers;
};
