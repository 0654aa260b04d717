#include "core/SoundDispatch.h"

#include "core/Module1.h"
#include "core/Sound.h"

#include <QHash>

namespace
{

// The syllable queue's own step needs no window: it is always in the table.
QHash<qint16, CompletionStep> builtInSteps()
{
    return { { 15, [] { PlayNextSyllable(); } } };
}

QHash<qint16, CompletionStep>& steps()
{
    static QHash<qint16, CompletionStep> table = builtInSteps();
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
    steps() = builtInSteps();
}
