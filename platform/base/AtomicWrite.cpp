#include "platform/base/AtomicWrite.h"

#include "platform/base/FileFault.h"

#include <QSaveFile>

bool WriteFileAtomically(const QString& resolvedPath, const QByteArray& bytes)
{
    QSaveFile file(resolvedPath);
    if (FileFaultFor(resolvedPath, FileAccess::Write) || !file.open(QIODevice::WriteOnly))
        return false;
    if (FileFaultFor(resolvedPath, FileAccess::Store)) {
        // As a full disk does: part of the bytes is written, then the write fails.
        file.write(bytes.left(bytes.size() / 2));
        file.cancelWriting();
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    if (FileFaultFor(resolvedPath, FileAccess::Replace)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
