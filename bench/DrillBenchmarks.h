#pragma once

// Benchmarks of the drills: in the typing task, a key released up to the candidates shown.

// Registers them with Google Benchmark (after the options are set).
void RegisterDrillBenchmarks();
