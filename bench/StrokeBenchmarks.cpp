#include "StrokeBenchmarks.h"

#include "core/CourseLayout.h"
#include "tools/Samples.h"

// The window's name before the table of single measurements, also named Samples, hides it.
using SamplesWindow = Samples;

#include "BenchContext.h"

#include "core/Module1.h"
#include "platform/ui/Windows.h"
#include "tools/StrokeFile.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>

namespace
{

// The file of the most points among Characters/1.zem to 200.zem of folder; 0 when none.
int largestStrokeFile(const QString& folder, int& points)
{
    int best = 0;
    points = 0;
    for (int n = 1; n <= SampleCharacterCount && !folder.isEmpty(); ++n) {
        const QFileInfo file(QDir(folder).filePath(StrokeFile(n)));
        const int count = file.exists() ? int(file.size() / StrokeRecordSize) : 0;
        if (count > points) {
            points = count;
            best = n;
        }
    }
    return best;
}

// A stroke file of strokes × perStroke points, each stroke closed by its end point.
bool writeSyntheticFile(const QString& path, int strokes, int perStroke)
{
    QByteArray bytes;
    for (int s = 0; s < strokes; ++s) {
        for (int i = 0; i < perStroke; ++i) {
            StrokePoint p;
            p.XKey = quint8((s + i) % CoordinateKeyCount);
            p.YKey = quint8((s * 3 + i) % CoordinateKeyCount);
            p.X = float(StrokeBoxLeft + 60 * s + 10) - CoordinateOffsets[p.XKey];
            p.Y = float(StrokeBoxTop + 20 * i) - CoordinateOffsets[p.YKey];
            bytes += StrokeRecordBytes(p);
        }
        StrokePoint end;
        end.XKey = 2;
        end.X = -CoordinateOffsets[2];
        bytes += StrokeRecordBytes(end);
    }
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Seconds from the first point drawn to the last, for the character at list position n.
double timeOneRun(int n, int& points)
{
    SamplesWindow& samples = Windows::Load<SamplesWindow>();
    QEventLoop loop;
    Clock::time_point first;
    Clock::time_point last;
    bool done = false;
    const auto tick = samples.Timer1.onTimer;
    samples.Timer1.onTimer = [&] {
        tick();
        const int p = samples.PointIndex();
        if (p == 1)
            first = Clock::now();
        if (p == samples.PointCount() && !done) {
            last = Clock::now();
            done = true;
            loop.quit();
        }
    };
    samples.Combo1.setListIndex(n);
    points = samples.PointCount();
    LoopGuard guard(loop);
    guard.start(points * samples.Timer1.Interval() * 3 + 2000);
    if (points > 0)
        loop.exec();
    Windows::Unload<SamplesWindow>();
    return done ? std::chrono::duration<double>(last - first).count() : -1;
}

} // namespace

void MeasureStrokeAnimation()
{
    const BenchOptions& o = Options();
    QTemporaryDir synthetic;
    int points = 0;
    QString folder = o.smoke ? QString() : o.strokes;
    int n = largestStrokeFile(folder, points);
    if (n == 0) {
        if (!synthetic.isValid()
            || !writeSyntheticFile(synthetic.filePath(StrokeFile(1)), o.smoke ? 2 : 12, o.smoke ? 4 : 20))
            return;
        folder = synthetic.path();
        n = 1;
        Notes()["strokes/synthetic"] = 1;
    }

    const QString savedFolder = AppFolder;
    AppFolder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    const int runs = o.smoke ? 1 : qMax(1, qMin(o.repetitions, 3));
    for (int r = 0; r < runs; ++r) {
        const double span = timeOneRun(n, points);
        if (span < 0)
            break;
        Samples()["strokes/span"].push_back(span);
    }
    AppFolder = savedFolder;
    Notes()["strokes/points"] = points;
    Notes()["strokes/file"] = n;
    Notes()["strokes/interval"] = 0.030;
}
