#pragma once

// The learner's progress: the lesson and task reached, kept in "Study.zem" in the
// program folder as two little-endian 16-bit integers.

#include <QString>
#include <functional>

class Form;

// The progress file's path.
QString ProgressFilePath();

// Reads ProgressLesson and ProgressTask from the progress file, without creating it.
// Missing bytes read as 0; a lesson of 0 becomes 1, and then a task of 0 becomes 1.
// A record outside lessons 1-141 or tasks 0-7 is reported as corrupted and read as
// lesson 1, task 1; the file is left as it is.
void ReadProgress();

// Moves the progress on by one task (after task 7 to the next lesson), writes it and
// refreshes the lesson chooser's task rows. A failed write is reported and the
// progress is kept in memory.
void AdvanceProgress();

// A task counts only when it is the one the learner has reached.
bool FrontierTask();

// The lesson chooser registers how its task rows are refreshed: a link that ends when
// the chooser unloads.
void SetLessonRowsRefresher(const Form& owner, std::function<void()> refresher);
