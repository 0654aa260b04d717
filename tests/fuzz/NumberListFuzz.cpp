// A number list of any bytes: it reads as items, and once written it reads back as the
// same items, as many as were read.
#include "core/Module1.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/NumberLists.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetUpFuzzing();
    SetUpFuzzingBoxes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PlaceInput(QStringLiteral("Numbers/telephone.txt"), data, size);
    const QString path = TelephoneListPath();
    const QStringList items = ReadNumberList(path);

    if (!WriteNumberList(path, items))
        FuzzFailure("the list could not be written");
    const QStringList written = ReadNumberList(path);
    if (written.size() != items.size())
        FuzzFailure("the list read back with another count");
    if (!WriteNumberList(path, written) || ReadNumberList(path) != written)
        FuzzFailure("the list changes each time it is written");
    return 0;
}
