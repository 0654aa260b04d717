#include "platform/base/RecordFile.h"

#include "platform/base/AtomicWrite.h"
#include "platform/base/FileFault.h"
#include "platform/base/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

QList<qint16> ReadRecordFields(const QString& path, int count)
{
    QByteArray bytes;
    const QString resolved = ResolvePath(path);
    QFile file(resolved);
    if (!FileFaultFor(resolved, FileAccess::Read) && file.open(QIODevice::ReadOnly))
        bytes = file.read(qint64(count) * 2);
    bytes.append(QByteArray(count * 2 - bytes.size(), '\0'));

    QList<qint16> fields;
    fields.reserve(count);
    for (int i = 0; i < count; ++i)
        fields.append(qFromLittleEndian<qint16>(bytes.constData() + 2 * i));
    return fields;
}

bool WriteRecordFields(const QString& path, const QList<qint16>& fields)
{
    const QString resolved = ResolvePath(path);
    const int length = int(fields.size()) * 2;

    QByteArray bytes;
    if (QFileInfo::exists(resolved)) {
        QFile existing(resolved);
        if (FileFaultFor(resolved, FileAccess::Read) || !existing.open(QIODevice::ReadOnly))
            return false;
        bytes = existing.readAll();
        if (existing.error() != QFileDevice::NoError)
            return false;
    }
    if (bytes.size() < length)
        bytes.append(QByteArray(length - bytes.size(), '\0'));
    for (int i = 0; i < fields.size(); ++i)
        qToLittleEndian<qint16>(fields.at(i), bytes.data() + 2 * i);

    return WriteFileAtomically(resolved, bytes);
}
