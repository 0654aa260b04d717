#include "core/SentenceTiming.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "platform/base/FileFault.h"
#include "platform/base/Paths.h"

#include <QFile>
#include <QtEndian>

namespace
{

constexpr qint64 RecordSize = 8;

} // namespace

QString SentenceTimingPath(int lesson)
{
    return AppFolder + LessonTimingsFile(lesson);
}

SentenceTimingFile ReadSentenceTimings(const QString& path, int lineCount, qint32 soundLength)
{
    SentenceTimingFile result;
    // A file that is missing or cannot be opened reads as no record.
    const QString resolved = ResolvePath(path);
    QFile file(resolved);
    const bool readable
        = FileExists(resolved) && !FileFaultFor(resolved, FileAccess::Read) && file.open(QIODevice::ReadOnly);
    const qint64 count = readable ? file.size() / RecordSize : 0;

    if (count != lineCount) {
        result.Status = count == 0 ? TimingStatus::Empty : TimingStatus::Mismatch;
        return result;
    }
    if (count == 0)
        return result;
    const QByteArray bytes = file.read(count * RecordSize);
    if (bytes.size() != count * RecordSize) {
        result.Status = TimingStatus::Empty;
        return result;
    }
    result.Spans.reserve(int(count));
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    for (qint64 i = 0; i < count; ++i) {
        SentenceTiming span;
        span.Start = qFromLittleEndian<qint32>(data + RecordSize * i);
        span.End = qFromLittleEndian<qint32>(data + RecordSize * i + 4);
        if (span.Start < 0 || span.Start >= span.End || span.End > soundLength) {
            result.Spans.clear();
            result.Status = TimingStatus::BadSpan;
            return result;
        }
        result.Spans.append(span);
    }
    return result;
}

QString SentenceTimingMessage(TimingStatus status)
{
    switch (status) {
    case TimingStatus::Ok:
        break;
    case TimingStatus::Mismatch:
        return QStringLiteral("Error: File yeap.zem doesn't match file voep.zem!");
    case TimingStatus::Empty:
        return QStringLiteral("File yeap.zem is empty!");
    case TimingStatus::BadSpan:
        return QStringLiteral("Error: There is an error in control file!");
    }
    return QString();
}
