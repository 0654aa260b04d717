#pragma once

// The rules every lesson task window shares: when a run counts, how its rate is
// rounded, the pass threshold, and the pass, fail and leave boxes with their order.

#include "core/TaskRates.h"

// The leave box of an unfinished task on the frontier: true when the learner chose OK,
// which keeps the window open.
bool ProgressAdvice(int task);

// The first steps of every task window's unload: true when the close is to be cancelled
// (the window may not leave freely and the learner chose to stay).
bool StayInTask(int task, bool MayLeave);

// How the end check of a run came out; the window then does its own step for it.
enum class RunEnd {
    Review, // not the task the learner has reached: nothing advanced, nothing said
    Failed, // the fail box has been shown; nothing advanced
    Close, // passed and advanced; the learner chose OK: the window closes now
    Stay, // passed and advanced; the learner chose Cancel: the window stays
};

// The end check of a run: tests the frontier again, then shows the fail box, or
// advances the progress before the pass box. MayLeave becomes true on a pass, whichever
// button was chosen.
RunEnd EndOfRun(int task, bool passed, bool& MayLeave);
