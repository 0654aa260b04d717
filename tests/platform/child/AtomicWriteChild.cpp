// A program that replaces one file through the atomic writer and stops after the write, before the rename, so
// that a test can end it there: atomic_write_child record|text PATH. It says "written" once the new bytes are on
// disk, then waits; when its input closes it ends without renaming.
#include "platform/base/FileFault.h"
#include "platform/base/RecordFile.h"
#include "platform/base/TextFile.h"

#include <QString>

#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[2]);
    SetFileFault([path](const QString& at, FileAccess access) {
        if (at == path && access == FileAccess::Replace) {
            std::fputs("written\n", stdout);
            std::fflush(stdout);
            while (std::getchar() != EOF) { }
            _exit(3);
        }
        return false;
    });
    const bool written = std::strcmp(argv[1], "record") == 0 ? WriteRecordFields(path, { 12, 4, 7 })
                                                             : WriteTextFile(path, QStringLiteral("new 你好\r\n"));
    return written ? 0 : 1;
}
