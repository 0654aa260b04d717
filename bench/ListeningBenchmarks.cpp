/*
 * Benchmarks how long after a sentence's end the listening window is told its play is done.
 * ListeningStage builds a temporary program folder once: tone WAVs of growing length are handed to
 * the course's listening tool, which joins them into the lesson's recording and writes the
 * sentence timings, and a picture is saved beside them. For each iteration, enter() puts the
 * lesson into the program's globals before the window is loaded. sentenceStop then wraps the
 * window's player completion handler and watches its first sample. Every stop goes into the
 * samples, and the worst stop of an iteration becomes its manual time.
 */
#include "ListeningBenchmarks.h"

#include "BenchContext.h"
#include "SoundBenchmarks.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/SentenceTiming.h"
#include "platform/ui/MediaBackend.h"
#include "platform/ui/Windows.h"
#include "reading/ListeningTV.h"

#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <optional>

namespace
{

constexpr int Lesson = 81;
constexpr int GapMs = 300;

// A program folder with a listening lesson made as the course makes its own: tone sentences of
// different lengths joined into the lesson's MP3 by the course's listening tool, which writes
// their timings, and one picture.
class ListeningStage
{
public:
    ListeningStage()
    {
        // Smoke runs make two sentences so the external tool and the playback finish quickly.
        const int sentences = Options().smoke ? 2 : 9;
        // The tool's arguments are the output recording, the timings file and the 300 ms gap,
        // followed by one WAV per sentence in order.
        QStringList arguments
            = { path(ListeningRecording(Lesson)), path(LessonTimingsFile(Lesson)), QString::number(GapMs) };
        QDir().mkpath(path(ListeningRecordingsFolder()));
        QDir().mkpath(path(LessonScriptFolder(Lesson)));
        QDir().mkpath(path(ListeningPicturesFolder(Lesson)));
        double hertz = 180;
        for (int k = 1; k <= sentences; ++k) {
            const QString wav = m_work.path() + QStringLiteral("/%1.wav").arg(k);
            // The tone is written before m_ok is tested, so every file is attempted after a
            // failure. Smoke runs give every sentence 150 ms; otherwise sentence 1 lasts 460 ms,
            // sentence 2 lasts 570 ms, and so on. The frequency rises 10% before each use, so the
            // first tone is 198 Hz.
            m_ok = WriteToneRecording(wav, Options().smoke ? 150 : 350 + 110 * k, hertz *= 1.1) && m_ok;
            arguments.append(wav);
            m_lines.append(QStringLiteral("第%1句话。").arg(k));
        }
        QProcess tool;
        tool.start(QStringLiteral(COURSELISTENING_PATH), arguments);
        // The stage counts as made only if the tool ends within 60 s, exits normally and returns
        // code 0.
        m_ok = m_ok && tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
        QImage picture(32, 24, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        m_ok = picture.save(path(ListeningPicture(Lesson, 1)), "JPG") && m_ok;
    }

    // Failing to create either temporary folder also makes the stage unusable.
    bool ok() const { return m_ok && m_dir.isValid() && m_work.isValid(); }
    int sentences() const { return int(m_lines.size()); }

    // The lesson open in task 1, reviewed (nothing advanced), with its sentences.
    void enter()
    {
        // The reset comes first so that globals left by earlier benchmarks cannot leak into the
        // window's load.
        ResetProgramState();
        AppFolder = m_dir.path() + QLatin1Char('/');
        OpenLesson = Lesson;
        ProgressLesson = 140;
        ProgressTask = 1;
        CurrentTask = 1;
        TextTitle = QStringLiteral("第八十一课");
        for (const QString& line : m_lines)
            TextLines.append(line);
        TextLineCount = qint16(m_lines.size());
    }

private:
    QString path(const QString& relative) const { return m_dir.path() + QLatin1Char('/') + relative; }

    QTemporaryDir m_dir;
    QTemporaryDir m_work;
    QStringList m_lines;
    bool m_ok = true;
};

// The stage is made on the first run and kept until ReleaseListeningStage, so the tool runs once
// per process.
std::unique_ptr<ListeningStage> g_stage;

// Each sentence chosen in turn in the window's list plays its span; its stop is the window
// told that the play is done, timed from the play's first sample, less the span's length.
void sentenceStop(benchmark::State& state)
{
    if (!g_stage)
        g_stage = std::make_unique<ListeningStage>();
    ListeningStage& st = *g_stage;
    if (!st.ok()) {
        state.SkipWithError("cannot make the listening lesson");
        return;
    }
    for (auto _ : state) {
        st.enter();
        ListeningTV& tv = Windows::Load<ListeningTV>();
        QPointer<ListeningTV> window(&tv);
        // The list has three entries ahead of the sentences, so a lesson with 9 sentences needs 12
        // entries. Sentence k sits at index 2 + k.
        if (tv.SentenceTimings.size() != st.sentences() || tv.Combo2.ListCount() != 3 + st.sentences()) {
            state.SkipWithError("the window did not read the lesson's timings");
            Windows::Unload(window);
            break;
        }
        std::optional<Clock::time_point> first;
        std::optional<Clock::time_point> done;
        // Only the window's own control stamps the first sample; no end callback is needed.
        SetPlaybackObserver({ [&](const MMControl& c, Clock::time_point at) {
                                 if (&c == &tv.MMControl1)
                                     first = at;
                             },
            {} });
        QEventLoop loop;
        const auto windowDone = tv.MMControl1.Done;
        // The wrapper stamps the time and forwards to the window's handler before leaving the
        // loop, so the window still does its own completion work.
        tv.MMControl1.Done = [&](int code) {
            done = Clock::now();
            windowDone(code);
            loop.quit();
        };
        std::vector<double> stops;
        bool failed = false;
        for (int k = 1; k <= st.sentences() && !failed; ++k) {
            first.reset();
            done.reset();
            const SentenceTiming span = tv.SentenceTimings(k);
            LoopGuard guard(loop);
            // The guard allows the span's length plus 5 s before it ends the loop.
            guard.start(span.End - span.Start + 5000);
            tv.Combo2.setListIndex(2 + k);
            // If the completion already came during the selection, the loop is skipped and does
            // not wait for the guard.
            if (!done)
                loop.exec();
            failed = guard.timedOut() || !first || !done;
            // For example, a span from 1000 to 1570 ms that reports done 0.600 s after its first
            // sample gives a stop of 0.030 s.
            if (!failed)
                stops.push_back(seconds(*done - *first) - (span.End - span.Start) / 1000.0);
        }
        // The window's handler is restored before the unload, because the wrapper refers to locals
        // of this iteration.
        tv.MMControl1.Done = windowDone;
        SetPlaybackObserver({});
        Windows::Unload(window);
        if (failed) {
            state.SkipWithError("a sentence did not stop");
            break;
        }
        // The worst value starts at 0, so negative stops still enter the samples but never lower
        // the iteration time below 0.
        double worst = 0;
        for (double s : stops) {
            Samples()["listening/stop"].push_back(s);
            worst = std::max(worst, s);
        }
        state.SetIterationTime(worst);
    }
    CurrentTask = 0;
}

} // namespace

void ReleaseListeningStage()
{
    g_stage.reset();
}

void RegisterListeningBenchmarks()
{
    benchmark::RegisterBenchmark("listening/stop", sentenceStop)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(Options().smoke ? 1 : 3);
}
