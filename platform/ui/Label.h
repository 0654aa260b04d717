#pragma once

#include "platform/ui/VbControl.h"

#include <QLabel>
#include <QMouseEvent>

// A label. AutoSize labels size to their text and keep the edge their alignment anchors.
class Label : public VbControl<QLabel>
{
public:
    enum Alignment { LeftJustify = 0, RightJustify = 1, Center = 2 };

    explicit Label(QWidget* parent = nullptr, const char* name = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption);
    void setAlignment(Alignment alignment);
    Alignment TextAlignment() const { return m_alignment; }
    void setAutoSize(bool autoSize);
    bool AutoSize() const { return m_autoSize; }
    void setWordWrap(bool wrap);
    // BackStyle 0: transparent; 1: opaque in BackColor.
    void setBackStyle(int style);

protected:
    void changeEvent(QEvent* e) override;

private:
    void fitToText();
    void mousePressEvent(QMouseEvent* e) override;

    Alignment m_alignment = LeftJustify;
    bool m_autoSize = false;
};
