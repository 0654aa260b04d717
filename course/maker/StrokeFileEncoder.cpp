/*
 * Turns stroke medians into the writing tool's stroke files. ReadStrokeMedians parses the JSON and
 * checks each point. EncodeStrokeFile resamples every median with ResampleMedian, places each
 * point in the window with StrokeBoxPoint, and writes each coordinate as a stored value plus a key
 * into CoordinateOffsets. After each stroke comes a record whose X decodes to 0. All keys come
 * from the caller's MakerRandom, so the seed fixes the bytes.
 */
#include "course/maker/StrokeFileEncoder.h"

#include "tools/StrokeFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineF>
#include <cmath>

namespace
{

constexpr double UnitsPerSquare = 1024;
constexpr double SquareTop = 900;

// A stored value and key that decode to value.
void encodeCoordinate(float value, float& stored, quint8& key, MakerRandom& random)
{
    // Any key in the table works, because stored is set so that stored plus CoordinateOffsets[key]
    // gives value back.
    key = quint8(random.between(0, CoordinateKeyCount - 1));
    stored = value - CoordinateOffsets[key];
    // The float sum may miss value by a rounding step; that is far below a pixel.
}

} // namespace

StrokeMedian ResampleMedian(const StrokeMedian& median, double spacing)
{
    StrokeMedian points;
    if (median.empty())
        return points;
    points.push_back(median.front());
    // With spacing 24 and a first segment 50 long, points fall at 24 and 48 and carried becomes 2.
    // The next segment's first point then lies 22 into it.
    double carried = 0; // distance walked since the last point placed
    for (std::size_t i = 1; i < median.size(); ++i) {
        const QPointF from = median[i - 1];
        const QPointF to = median[i];
        const double length = QLineF(from, to).length();
        double along = spacing - carried;
        // A repeated point (length 0) places nothing here and leaves carried unchanged, so along /
        // length is never evaluated with a zero length.
        while (along <= length) {
            points.push_back(from + (to - from) * (along / length));
            along += spacing;
        }
        carried = length - (along - spacing);
    }
    // The last point is added unless a spacing mark fell exactly on it.
    if (points.back() != median.back())
        points.push_back(median.back());
    return points;
}

QPointF StrokeBoxPoint(const QPointF& unit)
{
    const double scale = StrokeBoxSize / UnitsPerSquare;
    // y is flipped: a point at y 900, the square's top, lands on StrokeBoxTop, and lower points
    // land further down. x 0 lands on StrokeBoxLeft.
    return QPointF(StrokeBoxLeft + unit.x() * scale, StrokeBoxTop + (SquareTop - unit.y()) * scale);
}

QByteArray EncodeStrokeFile(const std::vector<StrokeMedian>& medians, MakerRandom& random)
{
    QByteArray bytes;
    for (const StrokeMedian& median : medians) {
        for (const QPointF& unit : ResampleMedian(median, StrokePointSpacing)) {
            const QPointF at = StrokeBoxPoint(unit);
            StrokePoint record;
            // The box lies well right of the window's edge, so no point reads as a stroke's end.
            encodeCoordinate(float(at.x()), record.X, record.XKey, random);
            encodeCoordinate(float(at.y() - StrokeDrawDrop), record.Y, record.YKey, random);
            bytes += StrokeRecordBytes(record);
        }
        StrokePoint end;
        end.XKey = quint8(random.between(0, CoordinateKeyCount - 1));
        // The stored X is the negated offset, so adding the offset back gives exactly 0.
        end.X = -CoordinateOffsets[end.XKey];
        encodeCoordinate(0, end.Y, end.YKey, random);
        bytes += StrokeRecordBytes(end);
    }
    return bytes;
}

std::optional<std::vector<StrokeMedian>> ReadStrokeMedians(const QByteArray& json, QString* error)
{
    const auto failed = [error](const QString& why) -> std::optional<std::vector<StrokeMedian>> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (document.isNull())
        return failed(parseError.errorString());
    const QJsonValue list = document.object().value(QLatin1String("medians"));
    // A missing, non-array or empty "medians" list is rejected here.
    if (!list.isArray() || list.toArray().isEmpty())
        return failed(QStringLiteral("no medians"));

    std::vector<StrokeMedian> medians;
    for (const QJsonValue& stroke : list.toArray()) {
        StrokeMedian median;
        // A stroke that is not an array reads as an empty one and fails below as a stroke without
        // a median. A point that is not an array fails the size check.
        for (const QJsonValue& point : stroke.toArray()) {
            const QJsonArray xy = point.toArray();
            if (xy.size() != 2 || !xy.at(0).isDouble() || !xy.at(1).isDouble())
                return failed(QStringLiteral("a median point is not [x, y]"));
            const QPointF p(xy.at(0).toDouble(), xy.at(1).toDouble());
            // Only x must lie within 0 to 1024; y only has to be finite.
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || p.x() < 0 || p.x() > UnitsPerSquare)
                return failed(QStringLiteral("a median point lies outside the square"));
            median.push_back(p);
        }
        if (median.empty())
            return failed(QStringLiteral("a stroke without a median"));
        medians.push_back(std::move(median));
    }
    return medians;
}
