#pragma once

#include <QByteArray>
#include <QString>

// The one way the program replaces a file of its own: the bytes go to a temporary file beside
// it, which is renamed over the old file only once it is whole. Until the rename the old file
// stays as it was, also when the write fails (a full disk) or the program is ended half-way.
// False when the file could not be replaced; no temporary file is then left behind.
bool WriteFileAtomically(const QString& resolvedPath, const QByteArray& bytes);
