#pragma once

// Starts the real program on the full-size course on two real X servers, one with a window
// manager and one without, the runs taking turns, and notes the time to the lesson chooser
// shown in Samples() ("startup/wm", "startup/bare"). Does nothing where Xvfb or the program
// is missing.
void MeasureStartUp();
