#pragma once

// Benchmarks of the dictionary's search against one plain pass over the same tables, and
// of a one-character selection up to the magnifier shown with its readings.

// Registers them with Google Benchmark (after the options are set).
void RegisterLookupBenchmarks();
