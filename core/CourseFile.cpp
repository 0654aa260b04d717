#include "core/CourseFile.h"

#include "core/Module1.h"
#include "core/SubstitutionTables.h"
#include "platform/base/FileFault.h"
#include "platform/base/Paths.h"
#include "platform/base/Random.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cmath>

namespace
{

constexpr int RecordSize = 6;

qint16 fieldAt(const uchar* record, int offset)
{
    return qFromLittleEndian<qint16>(record + offset);
}

bool fitsInt16(int sum)
{
    return sum >= -32768 && sum <= 32767;
}

// Decodes a file's records into lines. A record that stands for a run of blanks asks
// blanks() for its length; no length from it ends the decoding with no lines.
template <class Blanks>
std::optional<Array1<QString>> decodeRecords(
    const QByteArray& bytes, const QString& tag, qint16 maxLines, Blanks blanks)
{
    Array1<QString> lines;
    const qsizetype records = bytes.size() / RecordSize;
    if (records == 0)
        return lines;

    const SubstitutionTable table = TableForTag(tag);
    const qint16 lastLine = maxLines > 0 ? maxLines : MaxCount;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    QString pending;
    qint16 previousCode = 0;
    int previousResult = 0;

    for (qsizetype i = 0; i < records; ++i) {
        const uchar* record = data + i * RecordSize;
        const qint16 flag = fieldAt(record, 0);
        const int sum = int(fieldAt(record, 2)) + int(fieldAt(record, 4));
        int result;
        if (flag < 0) {
            // An enciphered sum that does not fit looks the last good code up again.
            if (fitsInt16(sum))
                previousCode = qint16(sum);
            result = table ? table(previousCode) : 0;
        } else {
            // A plain sum that does not fit repeats the previous record's result.
            result = fitsInt16(sum) ? sum : previousResult;
        }

        switch (result) {
        case 0: {
            const std::optional<int> count = blanks();
            if (!count)
                return std::nullopt;
            pending.resize(pending.size() + *count, QLatin1Char(' '));
            break;
        }
        case 10:
            lines.append(pending);
            pending.clear();
            if (lines.size() >= lastLine)
                return lines;
            break;
        case 13:
            break;
        default:
            pending.append(QChar(char16_t(result < 0 ? result + 65536 : result)));
            break;
        }
        previousResult = result;
    }

    if (!pending.isEmpty())
        lines.append(pending);
    return lines;
}

} // namespace

CourseFileRead ReadCourseFile(const QString& path, const QString& tag, qint16 maxLines)
{
    CourseFileRead read;

    // Course files are never created: a missing file only counts as empty when its folder exists.
    const QString resolved = ResolvePath(path);
    const QFileInfo info(resolved);
    if (!info.exists() && !info.isSymLink()) {
        read.corrupted = !FolderExists(info.path());
        return read;
    }
    QFile file(resolved);
    if (FileFaultFor(resolved, FileAccess::Read) || !file.open(QIODevice::ReadOnly)) {
        read.corrupted = true;
        return read;
    }
    const QByteArray bytes = file.readAll(); // a failed read keeps what was read
    file.close();

    read.lines = *decodeRecords(bytes, tag, maxLines, [] {
        Randomize();
        return std::optional<int>(qBound(0, int(std::floor(Rnd() * 100)), 99));
    });
    return read;
}

std::optional<Array1<QString>> DecodeWithoutBlanks(const QByteArray& bytes, const QString& tag)
{
    return decodeRecords(bytes, tag, 0, [] { return std::optional<int>(); });
}
