#include "core/ui/SoundDispatch.h"

#include "core/Module1.h"
#include "core/ui/Sound.h"
#include "platform/ui/MMControl.h"
#include "platform/ui/WindowLink.h"

namespace
{

WindowLinkTable<qint16, CompletionStep>& steps()
{
    static WindowLinkTable<qint16, CompletionStep> table;
    return table;
}

// The codes that name a step: the text window (2), the dialogues (6), the pinyin chart
// (7), the syllable queue (15) and the numbers tool (16). Any other code runs nothing.
bool namesAStep(qint16 code)
{
    return code == 2 || code == 6 || code == 7 || code == 15 || code == 16;
}

// The syllable queue's own step needs no window: it runs whenever no window has one.
CompletionStep builtInStep(qint16 code)
{
    if (code == 15)
        return [] { PlayNextSyllable(); };
    return {};
}

} // namespace

void RegisterCompletionStep(const Form& owner, qint16 code, CompletionStep step)
{
    if (!namesAStep(code))
        return;
    steps().Set(owner, code, std::move(step));
}

void UnregisterCompletionStep(qint16 code)
{
    steps().Remove(code);
}

void DispatchCompletion(int notifyCode)
{
    if (!PlayOver(notifyCode))
        return;
    // A copy: the step may start the next sound and register again.
    CompletionStep step = steps().Value(SoundCallbackCode);
    if (!step)
        step = builtInStep(SoundCallbackCode);
    if (step)
        step();
}

void ResetCompletionSteps()
{
    steps().Clear();
}
