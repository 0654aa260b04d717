#pragma once

class Form;

// The placement of a task or tool window as one column centred on the screen: the
// windows directly above it (the dictionary, and in task 1 the notepad above that) and
// the one directly below it share its left edge and stand one screen pixel apart. Only
// the heights count in the centring, and the column is lifted by the correction c.
// Arithmetic is single precision; nothing is rounded or clamped.
namespace ColumnPlacement
{

// The upward correction of every column but the pinyin chart's.
constexpr float Lift = 260;

struct Position {
    float Left;
    float Top;
};

// Where the middle window T goes on a screen of SW x SH twips. a1Height: the window
// directly above T, bHeight: the window below T, a2Height: the window above that one
// (0 for a window the column does not have).
Position TaskWindow(
    float SW, float SH, float width, float height, float a1Height, float bHeight, float a2Height, float c = Lift);
// A window of the given height directly above a window standing at (left, top).
Position Above(float left, float top, float height, float px);
// A window directly below a window standing at (left, top) with the given height.
Position Below(float left, float top, float height, float px);

// The same rule on the windows themselves, with the screen's size and pixel height of
// the platform. Each companion is placed from T's position as read back after its move.
// Moves T (step 1); its size is kept.
void MoveTask(Form& T, const Form* a1, const Form* b, const Form* a2, float c = Lift);
// Moves a1 directly above T.
void MoveAbove(Form& a1, const Form& T);
// Moves b directly below T.
void MoveBelow(Form& b, const Form& T);
// Moves a2 directly above a1 (as a1 now stands) and gives it T's width.
void MoveSecondAbove(Form& a2, const Form& a1, const Form& T);

} // namespace ColumnPlacement
