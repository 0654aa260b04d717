#pragma once

#include <QList>
#include <QString>

// Small state files made of one record of little-endian signed 16-bit fields.

// The first count fields of the file; bytes missing from a short, empty or absent file
// read as 0. Nothing is created.
QList<qint16> ReadRecordFields(const QString& path, int count);

// Writes the fields over the start of the file atomically (temp file + rename), keeping
// every byte after the record. False when the file could not be read back or written.
bool WriteRecordFields(const QString& path, const QList<qint16>& fields);
