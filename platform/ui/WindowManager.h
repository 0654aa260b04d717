#pragma once

// Whether a window manager runs on the X server the program is connected to: one that
// announces itself, or any client holding the root window's redirection. False on other
// platforms, where the platform itself draws the frames.
bool WindowManagerRuns();

class QWindow;

// Makes the X window of window transient for owner's (WM_TRANSIENT_FOR), so that the window
// manager keeps it above its owner and minimises it with it; none takes the mark off. The
// platform drops the mark from a normal window each time it maps it: set it after a show.
// Does nothing on other platforms.
void MarkTransientFor(QWindow* window, QWindow* owner);
