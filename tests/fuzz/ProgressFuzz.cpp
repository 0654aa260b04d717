// "Study.zem" of any bytes: the progress reads as its first record says (as the first task when the record names no
// lesson or task), and moving it on rewrites only the first four bytes, keeping the rest of the file.
#include "core/Module1.h"
#include "core/ProgressRecord.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QtEndian>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetUpFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = PlaceInput(QStringLiteral("Study.zem"), data, size);
    const QByteArray before = FileBytes(path);
    ReadProgressRecord();
    if (FileBytes(path) != before)
        FuzzFailure("reading changed the file");

    QByteArray record = before.left(4);
    record.append(QByteArray(4 - record.size(), '\0'));
    const qint16 lesson = qFromLittleEndian<qint16>(record.constData());
    const qint16 task = qFromLittleEndian<qint16>(record.constData() + 2);
    qint16 expectedLesson = lesson == 0 ? 1 : lesson;
    qint16 expectedTask = lesson == 0 && task == 0 ? 1 : task;
    // A record naming no lesson or task starts at the first task.
    if (expectedLesson < 1 || expectedLesson > 141 || expectedTask < 0 || expectedTask > 7)
        expectedLesson = expectedTask = 1;
    if (ProgressLesson != expectedLesson || ProgressTask != expectedTask)
        FuzzFailure("progress read wrongly");

    AdvanceProgressRecord();
    const QByteArray after = FileBytes(path);
    if (after.size() != qMax<qsizetype>(before.size(), 4) || after.mid(4) != before.mid(4))
        FuzzFailure("bytes after the record were not kept");
    if (qFromLittleEndian<qint16>(after.constData()) != ProgressLesson
        || qFromLittleEndian<qint16>(after.constData() + 2) != ProgressTask)
        FuzzFailure("the record written is not the progress");
    return 0;
}
