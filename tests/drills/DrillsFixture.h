#pragma once

#include "support/ChooserFixture.h"
#include "support/MsgBoxRecorder.h"
#include "support/Timers.h"

// The program as the start-up leaves it, for opening the task windows from the chooser.
class DrillsFixture : public ChooserFixture
{
protected:
    // Opens task n (1 to 7) as the learner does, with its button in the chooser.
    void openTask(int n) { open(n - 1); }

    // Fires a timer through its wiring; a timer that is off cannot fire.
    static void fire(Timer& timer) { ASSERT_TRUE(FireTimer(timer)); }

    // The progress file as it must read after a pass: lesson and task, little-endian.
    static QByteArray progressBytes(qint16 lesson, qint16 task)
    {
        QByteArray bytes(4, '\0');
        bytes[0] = char(lesson & 0xFF);
        bytes[1] = char((lesson >> 8) & 0xFF);
        bytes[2] = char(task & 0xFF);
        bytes[3] = char((task >> 8) & 0xFF);
        return bytes;
    }
};
