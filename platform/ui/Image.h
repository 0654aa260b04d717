#pragma once

#include "platform/ui/VbControl.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

// A picture. Without Stretch it takes the picture's own size.
class Image : public VbControl<QLabel>
{
public:
    explicit Image(QWidget* parent = nullptr, const char* name = nullptr);
    QPixmap Picture() const;
    void setPicture(const QPixmap& picture);
    // A picture of the given size drawn when it is first asked for or shown: one that
    // stays hidden and unasked is never drawn.
    void setPictureLater(const QSize& pixels, std::function<QPixmap()> draw);
    void setStretch(bool stretch);
    bool Stretch() const { return m_stretch; }

private:
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void refresh();
    void drawPending() const;

    mutable QPixmap m_picture;
    mutable std::function<QPixmap()> m_draw;
    bool m_stretch = false;
};
