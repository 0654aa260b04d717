#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"

// A picture box: a control with a background colour and a picture, on which the window
// draws in twips (Canvas). Clicks and mouse events are its own.
class PictureBox : public VbControl<QWidget>, public Canvas
{
public:
    explicit PictureBox(QWidget* parent = nullptr, const char* name = nullptr);

    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);
    // BorderStyle 0: none; 1: a single line.
    void setBorderStyle(int style);
    int BorderStyle() const { return m_borderStyle; }
    // The colour of what is drawn and written.
    quint32 ForeColor() const { return Canvas::ForeColor(); }
    void setForeColor(quint32 bbggrr) override;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    QSize surfaceSize() const override { return size(); }
    quint32 surfaceColorAt(QPoint pixel) const override;
    void drawingChanged() override { update(); }

private:
    QPixmap m_picture;
    int m_borderStyle = 1;
};
