#include "platform/ui/ProgressBar.h"

ProgressBar::ProgressBar(QWidget* parent, const char* name)
    : VbControl<QProgressBar>(parent, name)
{
    setRange(0, 100);
    QProgressBar::setValue(0);
    setTextVisible(false);
}

void ProgressBar::setMin(int min)
{
    const int value = Value();
    setMinimum(min);
    setValue(value);
}

void ProgressBar::setMax(int max)
{
    const int value = Value();
    setMaximum(max);
    setValue(value);
}

void ProgressBar::setValue(int value)
{
    // Qt ignores a value outside the range and resets the bar to Min - 1 when the range moves.
    const int bounded = qBound(minimum(), value, maximum());
    // Qt repaints the bar at once whenever it grows by a pixel, which a loop that raises
    // it step by step pays for with a round trip to the display server each time.
    constexpr int FrameMilliseconds = 16;
    if (m_painted.isValid() && !m_painted.hasExpired(FrameMilliseconds) && bounded != maximum()) {
        setUpdatesEnabled(false);
        QProgressBar::setValue(bounded);
        setUpdatesEnabled(true);
        return;
    }
    QProgressBar::setValue(bounded);
    m_painted.start();
}
