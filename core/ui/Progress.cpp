/*
 * Wraps the progress record's read and advance with their message boxes. The lesson chooser
 * registers how its task rows are refreshed, and an advance runs that refresh while the chooser is
 * loaded.
 */
#include "core/ui/Progress.h"

#include "platform/ui/MsgBox.h"
#include "platform/ui/SaveWarning.h"
#include "platform/ui/WindowLink.h"

namespace
{

WindowLink<std::function<void()>>& lessonRowsRefresher()
{
    static WindowLink<std::function<void()>> refresher;
    return refresher;
}

} // namespace

void ReadProgress()
{
    if (!ReadProgressRecord())
        MsgBox(QStringLiteral("The file ") + ProgressFilePath() + QStringLiteral(" is corrupted!"), vbExclamation,
            QStringLiteral("Warning"));
}

void AdvanceProgress()
{
    // Asked before AdvanceProgressRecord, so the check sees the task just finished and not the one
    // after it.
    if (LastTaskOfCourse())
        MsgBox(QStringLiteral("Congratulations! You have finished studying all the 140 lessons."), vbInformation,
            QStringLiteral("Notice"));
    if (!AdvanceProgressRecord())
        WarnNotSaved(ProgressFilePath());

    if (const auto refresh = lessonRowsRefresher().Value())
        refresh();
}

void SetLessonRowsRefresher(const Form& owner, std::function<void()> refresher)
{
    lessonRowsRefresher().Set(owner, std::move(refresher));
}
