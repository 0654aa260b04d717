#pragma once

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>

// Drawing in twips on a surface that keeps what is drawn (a backing image, as with
// AutoRedraw): points, lines, text and pictures stay until Cls, over the surface's
// background and picture and under its controls. Windows (Form) and picture boxes
// (PictureBox) draw through it. Colours are &HBBGGRR; the pen is DrawWidth pixels wide
// and round, so a point of width 11 is a dot 11 pixels across.
class Canvas
{
public:
    virtual ~Canvas() = default;

    // The pen position: where the next Print writes and where Line's relative form starts.
    double CurrentX = 0;
    double CurrentY = 0;

    quint32 ForeColor() const { return m_foreColor; }
    virtual void setForeColor(quint32 bbggrr) { m_foreColor = bbggrr; }
    int DrawWidth() const { return m_drawWidth; }
    void setDrawWidth(int pixels) { m_drawWidth = qMax(1, pixels); }
    QFont DrawFont() const { return m_font; }
    void setDrawFont(const QFont& font) { m_font = font; }
    void setDrawFont(const QString& family, double points, bool bold = false);

    // A point at (x, y) in ForeColor (or the colour given); the pen position moves there.
    void PSet(double x, double y);
    void PSet(double x, double y, quint32 bbggrr);
    // A line from (x1, y1) to (x2, y2); the pen position moves to its end.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, quint32 bbggrr);
    // A line from the pen position to (x, y).
    void LineTo(double x, double y);
    // Writes the text with its top-left corner at the pen position, then moves the pen to
    // the start of the next line (CurrentX 0, CurrentY one line lower).
    void Print(const QString& text);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;
    // Draws a picture with its top-left corner at (x, y), at its own size or stretched to
    // the width and height given.
    void PaintPicture(const QPixmap& picture, double x, double y, double width = -1, double height = -1);
    // Clears everything drawn (the background and the picture stay); the pen goes to 0, 0.
    void Cls();
    // The colour seen at (x, y): the drawing where there is some, else the surface's own
    // colour there; -1 outside the surface.
    qint64 Point(double x, double y) const;

    // What has been drawn, transparent where nothing is (tests read its pixels).
    const QImage& DrawingLayer() const { return m_layer; }

protected:
    // The surface's size in pixels, its colour at a pixel where nothing is drawn, and a
    // note that the drawing changed (the owner repaints).
    virtual QSize surfaceSize() const = 0;
    virtual quint32 surfaceColorAt(QPoint pixel) const = 0;
    virtual void drawingChanged() = 0;

private:
    // The backing image at least as large as the surface, keeping what was drawn.
    void prepare();

    QImage m_layer;
    quint32 m_foreColor = 0;
    int m_drawWidth = 1;
    QFont m_font;
};
