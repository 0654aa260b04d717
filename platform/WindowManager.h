#pragma once

// Whether a window manager runs on the X server the program is connected to: one that
// announces itself, or any client holding the root window's redirection. False on other
// platforms, where the platform itself draws the frames.
bool WindowManagerRuns();
