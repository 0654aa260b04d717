#pragma once

#include "platform/ui/Timer.h"

#include <gtest/gtest.h>

// Fires a timer once through the path its real tick takes (Timer::Tick, which runs the
// handler wired to it), so that a test sees what the wiring does, not what it expects it
// to do. Fails, firing nothing, when the timer is not running (off, or interval 0):
//
//     ASSERT_TRUE(FireTimer(window.Timer1));
//
// For timers that must tick in time, install a FakeClock (platform/ui/Clock.h) and advance it.
::testing::AssertionResult FireTimer(Timer& timer);
