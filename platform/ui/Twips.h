#pragma once

#include <QColor>
#include <QtGlobal>

// Sizes and positions are kept in twips (15 to a screen pixel) and converted to
// pixels only where a widget is placed.
constexpr int TwipsPerPixel = 15;

inline int TwipsToPixels(double twips)
{
    return qRound(twips / TwipsPerPixel);
}
inline int PixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

// A colour written &HBBGGRR (blue in the high byte).
inline QColor VbColor(quint32 bbggrr)
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

inline quint32 ToVbColor(const QColor& c)
{
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}
