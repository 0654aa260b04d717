#include "tools/NumberLists.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "platform/base/FileFault.h"
#include "platform/base/Paths.h"
#include "platform/base/TextFile.h"

#include <QFile>

QString CardinalListPath()
{
    return AppFolder + CardinalNumbersFile();
}

QString TelephoneListPath()
{
    return AppFolder + TelephoneNumbersFile();
}

QStringList ReadNumberList(const QString& path)
{
    if (!FileExists(path))
        return {};
    return ReadTextLines(path);
}

bool WriteNumberList(const QString& path, const QStringList& items)
{
    if (items.isEmpty()) {
        const QString resolved = ResolvePath(path);
        if (!QFile::exists(resolved))
            return true;
        return !FileFaultFor(resolved, FileAccess::Write) && QFile::remove(resolved);
    }
    QString text;
    for (QString item : items) {
        item.replace(QLatin1String("\r\n"), QLatin1String(" "));
        item.replace(QLatin1Char('\r'), QLatin1Char(' '));
        item.replace(QLatin1Char('\n'), QLatin1Char(' '));
        text += item + QStringLiteral("\r\n");
    }
    return WriteTextFile(path, text);
}
