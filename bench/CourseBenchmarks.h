#pragma once

// Benchmarks of the start-up load against decoding alone, of the character index as the
// vocabulary doubles, and of the spoken sentences against decoding alone.

#include <QString>

// Registers them with Google Benchmark (after the options are set).
void RegisterCourseBenchmarks();

// The resident set added by loading the course once (bytes) and the size of the text it
// decodes (UTF-16 bytes), noted as "memory/rss" and "memory/text". Run before any benchmark.
void MeasureCourseMemory();

// Reads /proc/self/status: the resident set in bytes, 0 when unknown.
long long ResidentBytes();
