// "Setting.zem" of any bytes: the settings read as record 1 says, and saving them rewrites
// only the first twelve bytes, keeping the rest of the file.
#include "core/ui/SettingsRecord.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QtEndian>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetUpFuzzing();
    SetUpFuzzingBoxes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = PlaceInput(QStringLiteral("Setting.zem"), data, size);
    const QByteArray before = FileBytes(path);
    SettingsRecord record = ReadSettingsRecord();
    if (FileBytes(path) != before)
        FuzzFailure("reading changed the file");

    // The record is the first twelve bytes, padded with zeros for a shorter file, so a 5-byte file
    // reads as if bytes 5 to 11 were 0.
    QByteArray bytes = before.left(12);
    bytes.append(QByteArray(12 - bytes.size(), '\0'));
    // Field i is the little-endian qint16 at bytes 2i and 2i+1; field 0 is the screen mode, 1 to 4
    // the address, 5 the port.
    const auto field = [&](int i) { return qFromLittleEndian<qint16>(bytes.constData() + 2 * i); };
    if (record.ScreenMode != field(0) || record.TutorAddress[0] != field(1) || record.TutorAddress[1] != field(2)
        || record.TutorAddress[2] != field(3) || record.TutorAddress[3] != field(4) || record.TutorPort != field(5))
        FuzzFailure("settings read wrongly");

    // The new value is never the one read (2 becomes 0, -1 becomes 0), so the save has to write a
    // changed first field.
    record.ScreenMode = qint16((record.ScreenMode + 1) % 3);
    if (!SaveSettingsRecord(record))
        FuzzFailure("the settings could not be saved");
    const QByteArray after = FileBytes(path);
    // A file shorter than twelve bytes grows to twelve; a longer one keeps its size and every byte
    // past the record.
    if (after.size() != qMax<qsizetype>(before.size(), 12) || after.mid(12) != before.mid(12))
        FuzzFailure("bytes after the record were not kept");
    // Only the first field changes; fields 1 to 5 are written back as they were read.
    if (qFromLittleEndian<qint16>(after.constData()) != record.ScreenMode || after.mid(2, 10) != bytes.mid(2, 10))
        FuzzFailure("the record written is not the settings");
    return 0;
}
