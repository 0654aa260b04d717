#pragma once

// The progress as the windows meet it: its boxes and the lesson chooser's task rows.

#include "core/ProgressRecord.h"

#include <functional>

class Form;

// Reads the progress (ReadProgressRecord); a record outside the course is reported as
// corrupted.
void ReadProgress();

// Moves the progress on by one task (after task 7 to the next lesson), writes it and
// refreshes the lesson chooser's task rows. A failed write is reported and the
// progress is kept in memory.
void AdvanceProgress();

// The lesson chooser registers how its task rows are refreshed: a link that ends when
// the chooser unloads.
void SetLessonRowsRefresher(const Form& owner, std::function<void()> refresher);
