#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>
#include <utility>

// The bytes of a sentence-timing file: each span as start and end, signed 32-bit
// little-endian, in milliseconds.
inline QByteArray TimingBytes(const QList<std::pair<qint32, qint32>>& spans)
{
    QByteArray bytes;
    for (const auto& [start, end] : spans) {
        char record[8];
        qToLittleEndian<qint32>(start, record);
        qToLittleEndian<qint32>(end, record + 4);
        bytes.append(record, 8);
    }
    return bytes;
}
