#pragma once

#include "course/maker/MakerRandom.h"

#include <QByteArray>
#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

// The writing tool's stroke files, made from stroke medians: per stroke, a line through
// the middle of the stroke in drawing order, in a 1024-unit square with y pointing up and
// the baseline at 0 (the top of the square at 900, its bottom at -124).
using StrokeMedian = std::vector<QPointF>;

// Points along a median every `spacing` units from its first point, and its last point.
StrokeMedian ResampleMedian(const StrokeMedian& median, double spacing);

// Where a point of the square is drawn in the samples window, in twips.
QPointF StrokeBoxPoint(const QPointF& unit);

// The stroke file of a character: each median resampled and placed in the window, each
// coordinate written with a key chosen by random, each stroke followed by a point whose X
// reads back as exactly 0.
QByteArray EncodeStrokeFile(const std::vector<StrokeMedian>& medians, MakerRandom& random);

// The medians of a character's data file (JSON with "medians": [[[x, y], ...], ...]);
// nothing, with the reason in error, when the text holds no such list.
std::optional<std::vector<StrokeMedian>> ReadStrokeMedians(const QByteArray& json, QString* error = nullptr);

// The spacing of the points in the stroke files, in units of the square.
constexpr double StrokePointSpacing = 24;
