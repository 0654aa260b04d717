// A text file the program keeps (a lesson's translation, a number list) of any bytes: it
// reads as lines without line ends, and a file written from them reads back the same.
#include "platform/base/TextFile.h"
#include "tests/fuzz/FuzzSupport.h"

namespace
{

QString asWritten(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetUpFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = PlaceInput(QStringLiteral("Translation_1.txt"), data, size);
    const QStringList lines = ReadTextLines(path);
    for (const QString& line : lines)
        if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
            FuzzFailure("a line end inside a line");

    // Once written by the program, the text keeps its lines.
    if (!WriteTextFile(path, asWritten(lines)))
        FuzzFailure("the text could not be written");
    const QStringList written = ReadTextLines(path);
    if (written.size() != lines.size())
        FuzzFailure("the lines written read back as another count");
    if (!WriteTextFile(path, asWritten(written)) || ReadTextLines(path) != written)
        FuzzFailure("the text changes each time it is written");
    return 0;
}
