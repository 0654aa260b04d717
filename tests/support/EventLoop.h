#pragma once

#include <functional>

// Runs the event loop until done() holds or timeoutMs has passed; whether done() holds. For tests that meet real
// devices (a sound server, a socket), where the time is the device's own.
bool RunUntil(const std::function<bool()>& done, int timeoutMs);

// Lets the event loop run for ms (to see that nothing more arrives).
void RunFor(int ms);
