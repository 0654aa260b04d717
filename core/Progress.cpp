#include "core/Progress.h"

#include "core/Module1.h"
#include "platform/MsgBox.h"
#include "platform/RecordFile.h"
#include "platform/SaveWarning.h"
#include "platform/WindowLink.h"

namespace
{

constexpr int LastLesson = 140;
constexpr int TasksPerLesson = 7;

WindowLink<std::function<void()>>& lessonRowsRefresher()
{
    static WindowLink<std::function<void()>> refresher;
    return refresher;
}

} // namespace

QString ProgressFilePath()
{
    return AppFolder + QStringLiteral("Study.zem");
}

void ReadProgress()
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
        MsgBox(QStringLiteral("The file ") + ProgressFilePath() + QStringLiteral(" is corrupted!"), vbExclamation,
            QStringLiteral("Warning"));
        ProgressLesson = 1;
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

    if (!WriteRecordFields(ProgressFilePath(), { ProgressLesson, ProgressTask }))
        WarnNotSaved(ProgressFilePath());

    if (const auto refresh = lessonRowsRefresher().Value())
        refresh();
}

bool FrontierTask()
{
    return OpenLesson == ProgressLesson && CurrentTask == ProgressTask;
}

void SetLessonRowsRefresher(const Form& owner, std::function<void()> refresher)
{
    lessonRowsRefresher().Set(owner, std::move(refresher));
}
