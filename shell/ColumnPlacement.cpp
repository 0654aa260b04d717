/*
 * Computes where a task or tool window and its companions go, so that the column stands centred on
 * the screen. TaskWindow finds the middle window's position from the screen size and the stacked
 * heights, and Above and Below offset a neighbour by a height and a gap. The Move functions apply
 * these to forms, with the screen size and pixel height read from the platform. Each companion is
 * placed from the middle window's current position, so MoveTask must run first.
 */
#include "shell/ColumnPlacement.h"

#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

namespace ColumnPlacement
{

Position TaskWindow(
    float SW, float SH, float width, float height, float a1Height, float bHeight, float a2Height, float c)
{
    // The heights are taken off in the order T, A1, B, A2.
    float free = SH - height;
    free = free - a1Height;
    free = free - bHeight;
    free = free - a2Height;
    // Worked case: SW 15360, SH 11520, width 6000, height 4000, a1 3000, b 2000, a2 0 and c 260
    // give free 2520, left 4680 and top 1260 + 3000 - 260 = 4000; the pixel gaps are not counted.
    return { (SW - width) / 2, free / 2 + a1Height + a2Height - c };
}

Position Above(float left, float top, float height, float px)
{
    return { left, top - height - px };
}

Position Below(float left, float top, float height, float px)
{
    return { left, top + height + px };
}

namespace
{

float heightOf(const Form* form)
{
    // A missing companion counts as height 0.
    return form ? float(form->Height()) : 0.0f;
}

float pixelHeight()
{
    // The gap between stacked windows is one screen pixel, in twips.
    return float(Platform().twipsPerPixelY());
}

} // namespace

void MoveTask(Form& T, const Form* a1, const Form* b, const Form* a2, float c)
{
    const QSize screen = Platform().screenSizeTwips();
    const Position p = TaskWindow(float(screen.width()), float(screen.height()), float(T.Width()), float(T.Height()),
        heightOf(a1), heightOf(b), heightOf(a2), c);
    T.Move(p.Left, p.Top);
}

void MoveAbove(Form& a1, const Form& T)
{
    const Position p = Above(float(T.Left()), float(T.Top()), float(a1.Height()), pixelHeight());
    a1.Move(p.Left, p.Top);
}

void MoveBelow(Form& b, const Form& T)
{
    const Position p = Below(float(T.Left()), float(T.Top()), float(T.Height()), pixelHeight());
    b.Move(p.Left, p.Top);
}

void MoveSecondAbove(Form& a2, const Form& a1, const Form& T)
{
    const Position p = Above(float(T.Left()), float(a1.Top()), float(a2.Height()), pixelHeight());
    a2.Move(p.Left, p.Top, float(T.Width()));
}

} // namespace ColumnPlacement
