#pragma once

#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// Runs the event loop until done() holds or timeoutMs has passed; whether done() holds. For tests that meet real
// devices (a sound server, a socket), where the time is the device's own. The loop turns at least once, after what
// was posted before is delivered, even when done() already holds.
bool RunUntil(const std::function<bool()>& done, int timeoutMs);

// Lets the event loop run for ms (to see that nothing more arrives); what was posted before is delivered in any case.
void RunFor(int ms);

// Runs the event loop (deferred deletions too) until cond holds; a cond that still fails after timeoutMs fails the
// test and leaves it. The timeout only ends a hung test: make it generous.
#define ASSERT_EVENTUALLY(cond, timeoutMs)                                                                             \
    ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(cond); }, (timeoutMs)))                                 \
        << "still false after " << (timeoutMs) << " ms: " #cond

// As ASSERT_EVENTUALLY for actual == expected, naming both values when they still differ.
#define ASSERT_EVENTUALLY_EQ(actual, expected, timeoutMs)                                                              \
    do {                                                                                                               \
        static_cast<void>(QTest::qWaitFor([&] { return (actual) == (expected); }, (timeoutMs)));                       \
        ASSERT_EQ(actual, expected) << "still different after " << (timeoutMs) << " ms";                               \
    } while (false)
