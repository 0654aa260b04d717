#pragma once

#include <QString>

// The "Warning" box shown when a file of the program's own could not be written:
// "The file <path> could not be saved!" with the exclamation icon and OK.
void WarnNotSaved(const QString& path);
