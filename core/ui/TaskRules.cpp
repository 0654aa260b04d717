/*
 * Shows the pass, fail and leave boxes that every task window shares and turns the learner's
 * button into the window's next step. EndOfRun advances progress only for a pass on the frontier
 * task, and it does so before the pass box appears.
 */
#include "core/ui/TaskRules.h"

#include "core/ui/Progress.h"
#include "platform/ui/MsgBox.h"

namespace
{

const QString Advice = QStringLiteral("Advice");

} // namespace

bool ProgressAdvice(int task)
{
    return MsgBox(LeaveText(task), vbInformation + vbOKCancel, Advice) == vbOK;
}

bool StayInTask(int task, bool MayLeave)
{
    return !MayLeave && ProgressAdvice(task);
}

RunEnd EndOfRun(int task, bool passed, bool& MayLeave)
{
    if (!FrontierTask())
        return RunEnd::Review;
    if (!passed) {
        MsgBox(FailText(task), vbInformation + vbOKOnly, Advice);
        return RunEnd::Failed;
    }
    AdvanceProgress();
    const int answer = MsgBox(PassText(task), vbInformation + vbOKCancel, Advice);
    MayLeave = true;
    return answer == vbOK ? RunEnd::Close : RunEnd::Stay;
}
