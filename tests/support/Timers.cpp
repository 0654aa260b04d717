#include "support/Timers.h"

::testing::AssertionResult FireTimer(Timer& timer)
{
    const QString name = timer.Name().isEmpty() ? QStringLiteral("the timer") : timer.Name();
    if (!timer.Enabled())
        return ::testing::AssertionFailure() << name.toStdString() << " is not enabled";
    if (timer.Interval() <= 0)
        return ::testing::AssertionFailure() << name.toStdString() << " has interval 0 and never ticks";
    timer.Tick();
    return ::testing::AssertionSuccess();
}
