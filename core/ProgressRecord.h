#pragma once

// The learner's progress: the lesson and task reached, kept in "Study.zem" in the
// program folder as two little-endian 16-bit integers.

#include <QString>

// The progress file's path.
QString ProgressFilePath();

// Reads ProgressLesson and ProgressTask from the progress file, without creating it.
// Missing bytes read as 0; a lesson of 0 becomes 1, and then a task of 0 becomes 1.
// A record outside lessons 1-141 or tasks 0-7 reads as lesson 1, task 1 and gives false;
// the file is left as it is.
bool ReadProgressRecord();

// The progress stands on the last task of the last lesson: the next step ends the course.
bool LastTaskOfCourse();

// Moves the progress on by one task (after task 7 to the next lesson) and writes it; false
// when the write failed, the progress kept in memory.
bool AdvanceProgressRecord();

// A task counts only when it is the one the learner has reached.
bool FrontierTask();
