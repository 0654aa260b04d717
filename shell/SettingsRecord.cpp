/*
 * Reads and writes the settings file as a 12-byte record of six little-endian 16-bit fields: the
 * screen mode, four address parts and the port. A read takes the first 12 bytes, and any bytes the
 * file lacks read as zero. A write keeps any bytes past the 12th, pads a short file with zeros,
 * and replaces the file through a QSaveFile commit.
 */
#include "shell/SettingsRecord.h"

#include "core/Module1.h"
#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

namespace
{

constexpr int RecordLength = 12;

qint16 fieldAt(const QByteArray& bytes, int index)
{
    uchar raw[2] = { 0, 0 };
    for (int i = 0; i < 2; ++i) {
        // Field index covers bytes 2 * index and 2 * index + 1. In a 7-byte file, field 3 takes
        // byte 6 as its low byte and 0 as its high byte.
        const int offset = index * 2 + i;
        if (offset < bytes.size())
            raw[i] = uchar(bytes.at(offset));
    }
    return qFromLittleEndian<qint16>(raw);
}

} // namespace

QString SettingsFilePath()
{
    return AppFolder + QStringLiteral("Setting.zem");
}

SettingsRecord ReadSettingsRecord()
{
    QByteArray bytes;
    QFile file(ResolvePath(SettingsFilePath()));
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(RecordLength);

    SettingsRecord record;
    record.ScreenMode = fieldAt(bytes, 0);
    for (int i = 0; i < 4; ++i)
        record.TutorAddress[std::size_t(i)] = fieldAt(bytes, 1 + i);
    record.TutorPort = fieldAt(bytes, 5);
    return record;
}

bool WriteSettingsRecord(const SettingsRecord& record)
{
    const QString path = ResolvePath(SettingsFilePath());

    QByteArray bytes;
    if (QFileInfo::exists(path)) {
        QFile existing(path);
        // An existing file that cannot be read fails the write rather than being overwritten.
        if (!existing.open(QIODevice::ReadOnly))
            return false;
        bytes = existing.readAll();
        if (existing.error() != QFileDevice::NoError)
            return false;
    }
    if (bytes.size() < RecordLength)
        bytes.resize(RecordLength, '\0');
    qToLittleEndian<qint16>(record.ScreenMode, bytes.data());
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<qint16>(record.TutorAddress[std::size_t(i)], bytes.data() + 2 + 2 * i);
    qToLittleEndian<qint16>(record.TutorPort, bytes.data() + 10);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    // The file is replaced only if commit succeeds. Until then the old file stays as it was.
    return file.commit();
}
