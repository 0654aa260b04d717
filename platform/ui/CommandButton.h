#pragma once

#include "platform/ui/VbControl.h"

#include <QPushButton>

class CommandButton : public VbControl<QPushButton>
{
public:
    explicit CommandButton(QWidget* parent = nullptr, const char* name = nullptr);
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

protected:
    // Enter presses the focused button, as Space does.
    void keyPressEvent(QKeyEvent* e) override;
};
