#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString matchComponent(const QString& folder, const QString& name)
{
    QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return QString();
}

} // namespace

QString ResolvePath(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.isEmpty() || QFileInfo::exists(p))
        return p;

    // Walk from the longest existing prefix, matching the rest component by component.
    const bool absolute = p.startsWith(QLatin1Char('/'));
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
    QString built = absolute ? QStringLiteral("") : QString();
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        QString candidate = current == QLatin1String("/") ? QLatin1Char('/') + part : current + QLatin1Char('/') + part;
        if (!QFileInfo::exists(candidate)) {
            if (part == QLatin1String(".") || part == QLatin1String(".."))
                return p;
            const QString match = matchComponent(current, part);
            if (match.isEmpty())
                return p;
            candidate = current == QLatin1String("/") ? QLatin1Char('/') + match : current + QLatin1Char('/') + match;
        }
        current = candidate;
    }
    if (!absolute && current.startsWith(QLatin1String("./")))
        current = current.mid(2);
    if (p.endsWith(QLatin1Char('/')))
        current += QLatin1Char('/');
    return current;
}

bool FileExists(const QString& path)
{
    const QFileInfo info(ResolvePath(path));
    return info.isFile() && !info.isHidden();
}

bool FolderExists(const QString& path)
{
    return QFileInfo(ResolvePath(path)).isDir();
}
