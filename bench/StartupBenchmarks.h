#pragma once

// Starts the real program on the full-size course under a real X server, with a window
// manager and without one, and notes the time to the lesson chooser shown in Samples()
// ("startup/wm", "startup/bare"). Does nothing where Xvfb or the program is missing.
void MeasureStartUp();
