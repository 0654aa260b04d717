#pragma once

// The pace of the stroke animation on the real clock: the stroke samples draw the
// character with the most points, one point a tick, and the time from its first point
// to its last is set against the timer's interval times the points between them.

// Measures it (after the options are set); the smoke run times a small file once.
void MeasureStrokeAnimation();
