#pragma once

#include "platform/ui/VbControl.h"

#include <QElapsedTimer>
#include <QProgressBar>

class ProgressBar : public VbControl<QProgressBar>
{
public:
    explicit ProgressBar(QWidget* parent = nullptr, const char* name = nullptr);
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int Value() const { return value(); }
    // A new range keeps the value inside it.
    void setMin(int min);
    void setMax(int max);
    // Values outside Min..Max are clamped. A bar raised many times in a row is repainted
    // at once at most once a frame; the values between come with the next paint.
    void setValue(int value);

private:
    QElapsedTimer m_painted;
};
