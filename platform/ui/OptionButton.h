#pragma once

#include "platform/ui/VbControl.h"

#include <QRadioButton>

class OptionButton : public VbControl<QRadioButton>
{
public:
    explicit OptionButton(QWidget* parent = nullptr, const char* name = nullptr);
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    bool Value() const { return isChecked(); }
    // Selecting from code runs Click, as a click does (also when already selected);
    // clearing it from code leaves no option of its group selected and runs nothing.
    void setValue(bool value);
};
