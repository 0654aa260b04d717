// The course-file reader on any bytes, with the table of one tag (FUZZ_TAG): lines are
// made without crashing, none holds a line end, and there are never more than 32,767.
#include "core/CourseFile.h"
#include "core/Module1.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetUpFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = PlaceInput(QStringLiteral("Lessons/Script/Lesson_1/file.zem"), data, size);
    ClearTable(FileLines, FileLineCount);
    SetTable(FileLines, FileLineCount, ReadCourseFile(path, QStringLiteral(FUZZ_TAG), 0).lines);
    if (FileLineCount != FileLines.size() || FileLineCount > MaxCount)
        FuzzFailure("line count");
    for (const QString& line : FileLines)
        if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
            FuzzFailure("a line end inside a line");

    // A limit stops the reading at that many lines.
    const Array1<QString> firstTwo = ReadCourseFile(path, QStringLiteral(FUZZ_TAG), 2).lines;
    if (firstTwo.size() > 2)
        FuzzFailure("more lines than asked for");
    return 0;
}
