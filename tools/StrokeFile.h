#pragma once

// The stroke files of the writing tool ("Characters\N.zem"): one 10-byte record per point
// of the character in drawing order, little-endian and packed, with no header: the stored
// X (single precision), its key (one byte), the stored Y and its key. A coordinate is its
// stored value plus the offset of its key; a point whose X comes out 0 ends a stroke.
// The course maker writes the files with the same offsets.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

struct StrokePoint {
    float X = 0;
    quint8 XKey = 0;
    float Y = 0;
    quint8 YKey = 0;
};

constexpr int StrokeRecordSize = 10;
constexpr int CoordinateKeyCount = 18;

// The offset of each key, 0 to 17.
extern const std::array<float, CoordinateKeyCount> CoordinateOffsets;

// The coordinate a key and a stored value stand for; 0 for a key outside 0 to 17.
float DecodeCoordinate(int key, float stored);

// Record i (from 0) of the bytes; the caller keeps i within the whole records.
StrokePoint StrokeRecordAt(const QByteArray& bytes, int i);
QByteArray StrokeRecordBytes(const StrokePoint& point);

// The characters of the writing tool, in the order of their files (the first is 1.zem).
QString SampleCharacters();
constexpr int SampleCharacterCount = 200;

// Where the samples window shows a character: the em square of its glyph, in twips of the
// window, with the baseline at 900/1024 of the square from its top. The stroke files hold
// the points of this square 40 pixels higher than they are drawn; the window then fits them
// to the ink of the character as its font draws it.
constexpr int StrokeBoxLeft = 1230;
constexpr int StrokeBoxTop = 1560;
constexpr int StrokeBoxSize = 1440;
constexpr int StrokeDrawDrop = 40 * 15;
