#include "core/SoundDispatch.h"

#include "core/Module1.h"

#include <QHash>

namespace {

QHash<qint16, CompletionStep>& steps()
{
    static QHash<qint16, CompletionStep> table;
    return table;
}

} // namespace

void RegisterCompletionStep(qint16 code, CompletionStep step)
{
    steps().insert(code, std::move(step));
}

void UnregisterCompletionStep(qint16 code)
{
    steps().remove(code);
}

void DispatchCompletion(int notifyCode)
{
    if (notifyCode != 1)
        return;
    const auto it = steps().constFind(SoundCallbackCode);
    if (it == steps().constEnd() || !*it)
        return;
    // Copied first: the step may start the next sound and re-register.
    const CompletionStep step = *it;
    step();
}

void ResetCompletionSteps()
{
    steps().clear();
}
