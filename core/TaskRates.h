#pragma once

// How a lesson task's run is scored: its rate rounded, the pass threshold, and the texts of
// the pass, fail and leave advice.

#include <QString>

// A run of tasks 2 to 5 passes at this correctness rate.
constexpr int PassRate = 80;

// 100 x right / total rounded half-to-even, in integers (4 of 7 gives 57, 5 of 8 gives 62);
// 0 when nothing was counted.
int RatePercent(int right, int total);

// The rate read back from the label that shows it: the text's leading whole number
// (blanks before it skipped); 0 for a text that starts with no number.
int ShownRate(const QString& text);

// The texts of the "Advice" boxes of the tasks: pass texts of tasks 2 to 7, fail texts of
// the drills, leave texts of every task. The pass text of task 7 names the open lesson.
QString PassText(int task);
QString FailText(int task);
QString LeaveText(int task);
