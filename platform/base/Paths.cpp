#include "platform/base/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace
{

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

    const auto join = [](const QString& folder, const QString& name) {
        if (folder.isEmpty())
            return name;
        return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
    };
    // Walk the components, matching each missing one without regard to case.
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = p.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    int matched = 0;
    for (; matched < parts.size(); ++matched) {
        const QString& part = parts.at(matched);
        QString candidate = join(current, part);
        if (!QFileInfo::exists(candidate)) {
            if (part == QLatin1String(".") || part == QLatin1String(".."))
                break;
            const QString match = matchComponent(current.isEmpty() ? QStringLiteral(".") : current, part);
            if (match.isEmpty())
                break;
            candidate = join(current, match);
        }
        current = candidate;
    }
    if (matched == 0)
        return p;
    // A missing rest is kept as written under the folders found (a file about to be created).
    for (int i = matched; i < parts.size(); ++i)
        current = join(current, parts.at(i));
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

std::optional<FileStamp> StampOf(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileStamp { qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec };
}
