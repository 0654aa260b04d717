/*
 * Pure frame arithmetic. Counted picks which pixel margins a window's outer size includes, and the
 * other functions place the client area inside those margins and express them in twips.
 */
#include "platform/ui/FrameGeometry.h"

#include "platform/ui/Twips.h"

namespace FrameGeometry
{

QMargins Counted(
    bool framed, const std::optional<QMargins>& own, const QMargins& platform, const std::optional<QMargins>& learned)
{
    if (!framed)
        return {};
    if (own)
        return *own;
    // All-zero margins from the platform count as not known, so the learned frame is used instead.
    if (!platform.isNull())
        return platform;
    return learned.value_or(QMargins());
}

QRect ClientRect(double left, double top, double clientWidth, double clientHeight, const QMargins& frame)
{
    return QRect(TwipsToPixels(left) + frame.left(), TwipsToPixels(top) + frame.top(), TwipsToPixels(clientWidth),
        TwipsToPixels(clientHeight));
}

double FrameWidth(const QMargins& frame)
{
    return PixelsToTwips(frame.left() + frame.right());
}

double FrameHeight(const QMargins& frame)
{
    return PixelsToTwips(frame.top() + frame.bottom());
}

} // namespace FrameGeometry
