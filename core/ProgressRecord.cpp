#include "core/ProgressRecord.h"

#include "core/Module1.h"
#include "platform/base/RecordFile.h"

namespace
{

constexpr int LastLesson = 140;
constexpr int TasksPerLesson = 7;

} // namespace

QString ProgressFilePath()
{
    return AppFolder + QStringLiteral("Study.zem");
}

bool ReadProgressRecord()
{
    const QList<qint16> record = ReadRecordFields(ProgressFilePath(), 2);
    ProgressLesson = record.at(0);
    ProgressTask = record.at(1);
    if (ProgressLesson == 0) {
        ProgressLesson = 1;
        if (ProgressTask == 0)
            ProgressTask = 1;
    }
    // A record that names no lesson of the course (141: all done) or no task of a lesson
    // could never let a task count: the learner starts again at the beginning. The file
    // stays as it is until the first task passed writes over it.
    const bool lessonKnown = ProgressLesson >= 1 && ProgressLesson <= LastLesson + 1;
    const bool taskKnown = ProgressTask >= 0 && ProgressTask <= TasksPerLesson;
    if (!lessonKnown || !taskKnown) {
        ProgressLesson = 1;
        ProgressTask = 1;
        return false;
    }
    return true;
}

bool LastTaskOfCourse()
{
    return ProgressTask + 1 > TasksPerLesson && ProgressLesson == LastLesson;
}

bool AdvanceProgressRecord()
{
    // Computed wide so that a damaged record cannot wrap the 16-bit values.
    int lesson = ProgressLesson;
    int task = ProgressTask + 1;
    if (task > TasksPerLesson) {
        task = 1;
        lesson = qMin(lesson + 1, int(MaxCount));
    }
    ProgressLesson = qint16(lesson);
    ProgressTask = qint16(task);
    return WriteRecordFields(ProgressFilePath(), { ProgressLesson, ProgressTask });
}

bool FrontierTask()
{
    return OpenLesson == ProgressLesson && CurrentTask == ProgressTask;
}
