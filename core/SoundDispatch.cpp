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

// The codes that name a step: the text window (2), the dialogues (6), the pinyin chart
// (7), the syllable queue (15) and the numbers tool (16). Any other code runs nothing.
bool namesAStep(qint16 code)
{
    return code == 2 || code == 6 || code == 7 || code == 15 || code == 16;
}

} // namespace

void RegisterCompletionStep(qint16 code, CompletionStep step)
{
    if (!namesAStep(code))
        return;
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
