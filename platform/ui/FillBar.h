#pragma once

// What the course loaders need of a window's fill bar: its width as the host sees it,
// showing and hiding it, and setting its fill.
class FillBar
{
public:
    virtual ~FillBar() = default;

    // The host's Width of the bar, in twips.
    virtual double BarWidth() const = 0;
    virtual void setBarVisible(bool visible) = 0;
    // Sets the fill to A twips and writes A's whole part back into the caller's variable.
    virtual void Common01(float& A) = 0;
};
