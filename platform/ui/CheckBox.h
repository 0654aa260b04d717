#pragma once

#include "platform/ui/VbControl.h"

#include <QCheckBox>

class CheckBox : public VbControl<QCheckBox>
{
public:
    explicit CheckBox(QWidget* parent = nullptr, const char* name = nullptr);
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    // 0 unchecked, 1 checked, 2 grey.
    int Value() const;
    // A change from code runs Click, as a click does.
    void setValue(int value);
};
