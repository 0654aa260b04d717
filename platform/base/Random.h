#pragma once

#include <functional>

// The program-wide random generator: Randomize reseeds it from the clock, Rnd gives r in [0, 1).
void Randomize();
double Rnd();

// Tests replace the generator with a scripted one; an empty function restores the real one.
void SetRandomSource(std::function<double()> source);
