#include "core/Progress.h"

#include "core/Module1.h"
#include "platform/MsgBox.h"
#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

namespace
{

constexpr int RecordLength = 4;
constexpr int LastLesson = 140;
constexpr int TasksPerLesson = 7;

std::function<void()>& lessonRowsRefresher()
{
    static std::function<void()> refresher;
    return refresher;
}

qint16 fieldAt(const QByteArray& bytes, int offset)
{
    // A short file reads its missing bytes as 0.
    uchar raw[2] = { 0, 0 };
    for (int i = 0; i < 2; ++i) {
        if (offset + i < bytes.size())
            raw[i] = uchar(bytes.at(offset + i));
    }
    return qFromLittleEndian<qint16>(raw);
}

// Writes the record over the first four bytes of the file, keeping the bytes after them.
bool writeRecord(qint16 lesson, qint16 task)
{
    const QString path = ResolvePath(ProgressFilePath());

    QByteArray bytes;
    if (QFileInfo::exists(path)) {
        QFile existing(path);
        if (!existing.open(QIODevice::ReadOnly))
            return false;
        bytes = existing.readAll();
        if (existing.error() != QFileDevice::NoError)
            return false;
    }
    if (bytes.size() < RecordLength)
        bytes.resize(RecordLength);
    qToLittleEndian<qint16>(lesson, bytes.data());
    qToLittleEndian<qint16>(task, bytes.data() + 2);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

QString ProgressFilePath()
{
    return AppFolder + QStringLiteral("Study.zem");
}

void ReadProgress()
{
    QByteArray bytes;
    QFile file(ResolvePath(ProgressFilePath()));
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(RecordLength);

    ProgressLesson = fieldAt(bytes, 0);
    ProgressTask = fieldAt(bytes, 2);
    if (ProgressLesson == 0) {
        ProgressLesson = 1;
        if (ProgressTask == 0)
            ProgressTask = 1;
    }
}

void AdvanceProgress()
{
    // Computed wide so that a damaged record cannot wrap the 16-bit values.
    int lesson = ProgressLesson;
    int task = ProgressTask + 1;
    if (task > TasksPerLesson) {
        if (lesson == LastLesson)
            MsgBox(QStringLiteral("Congratulations! You have finished studying all the 140 lessons."), vbInformation,
                QStringLiteral("Notice"));
        task = 1;
        lesson = qMin(lesson + 1, int(MaxCount));
    }
    ProgressLesson = qint16(lesson);
    ProgressTask = qint16(task);

    if (!writeRecord(ProgressLesson, ProgressTask))
        MsgBox(QStringLiteral("The file ") + ProgressFilePath() + QStringLiteral(" could not be saved!"), vbExclamation,
            QStringLiteral("Warning"));

    if (const auto refresh = lessonRowsRefresher())
        refresh();
}

bool FrontierTask()
{
    return OpenLesson == ProgressLesson && CurrentTask == ProgressTask;
}

void SetLessonRowsRefresher(std::function<void()> refresher)
{
    lessonRowsRefresher() = std::move(refresher);
}
