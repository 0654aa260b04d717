#pragma once

#include <QMargins>
#include <QRect>

#include <optional>

// The arithmetic of a window's frame: which frame a window counts in its outer size, and
// where its client area goes so that the frame stands at the window's position.
namespace FrameGeometry
{

// The frame counted for a window: none without a border; its own once it has been on
// screen; the platform's when the platform knows it before the first show; else the one
// learned from another framed window; else none.
QMargins Counted(
    bool framed, const std::optional<QMargins>& own, const QMargins& platform, const std::optional<QMargins>& learned);

// The client area, in pixels, of a window whose frame stands at (left, top) in twips.
QRect ClientRect(double left, double top, double clientWidth, double clientHeight, const QMargins& frame);

// The frame's share of the outer size, in twips.
double FrameWidth(const QMargins& frame);
double FrameHeight(const QMargins& frame);

} // namespace FrameGeometry
