/*
 * Wraps QScrollBar with Min, Max and Value accessors; Change runs whenever the value moves,
 * setting it from code included.
 */
#pragma once

#include "platform/ui/VbControl.h"

#include <QScrollBar>

class VScrollBar : public VbControl<QScrollBar>
{
public:
    explicit VScrollBar(QWidget* parent = nullptr, const char* name = nullptr);
    std::function<void()> Change;
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int Value() const { return value(); }
    void setMin(int v) { setMinimum(v); }
    void setMax(int v) { setMaximum(v); }
    /* Qualified so the call reaches the base class instead of recursing into itself. */
    void setValue(int v) { QScrollBar::setValue(v); }
};
