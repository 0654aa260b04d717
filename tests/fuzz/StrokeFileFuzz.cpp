// A stroke file of any bytes: each whole record reads as a point whose bytes it gives back, and every coordinate
// is its stored value plus its key's offset, or 0 for a key without one.
#include "tests/fuzz/FuzzSupport.h"
#include "tools/StrokeFile.h"

#include <cmath>
#include <cstring>

namespace
{

bool same(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetUpFuzzing();
    SetUpFuzzingBoxes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype records = bytes.size() / StrokeRecordSize;
    for (int i = 0; i < records; ++i) {
        const StrokePoint point = StrokeRecordAt(bytes, i);
        if (StrokeRecordBytes(point) != bytes.mid(qsizetype(i) * StrokeRecordSize, StrokeRecordSize))
            FuzzFailure("a record that does not give its bytes back");
        for (const auto& [key, stored] : { std::pair { point.XKey, point.X }, std::pair { point.YKey, point.Y } }) {
            const float expected = key < CoordinateKeyCount ? stored + CoordinateOffsets[key] : 0.0f;
            if (!same(DecodeCoordinate(key, stored), expected))
                FuzzFailure("a coordinate decoded wrongly");
        }
    }
    return 0;
}
