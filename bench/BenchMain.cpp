// tessaly_bench: times the start-up load, the character index, the spoken sentences, the
// sound hand-over, the listening sentences' stops and the stroke animation's pace, then prints one table of the figures
// against their goals.
//
//   tessaly_bench --course=DIR [--index-course=DIR] [--strokes=DIR] [--repetitions=N] [--min-time=S] [--verbose]
//   tessaly_bench --smoke      (a tiny course made on the spot, one iteration of each)
//
// Exits 1 when a goal is missed (never with --smoke), 2 when it cannot run.
#include "BenchContext.h"
#include "CourseBenchmarks.h"
#include "DrillBenchmarks.h"
#include "ListeningBenchmarks.h"
#include "LookupBenchmarks.h"
#include "ReadingBenchmarks.h"
#include "SoundBenchmarks.h"
#include "StartupBenchmarks.h"
#include "StrokeBenchmarks.h"

#include "core/CourseLayout.h"
#include "course/synthetic/SyntheticCourse.h"
#include "platform/base/Paths.h"
#include "platform/ui/MediaBackend.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// Each accessor below returns one function-local static, built on its first call. Every benchmark
// file therefore reads and writes the same options and maps, which grow entry by entry under their
// names.
BenchOptions& Options()
{
    static BenchOptions options;
    return options;
}

std::map<std::string, std::vector<double>>& RunTimes()
{
    static std::map<std::string, std::vector<double>> times;
    return times;
}

std::map<std::string, std::vector<double>>& Samples()
{
    static std::map<std::string, std::vector<double>> samples;
    return samples;
}

std::map<std::string, double>& Notes()
{
    static std::map<std::string, double> notes;
    return notes;
}

// The vector is taken by value, so sorting leaves the caller's data alone; an empty one gives 0.
// For {3, 1, 2} the median is 2, and for {4, 1, 3, 2} it is (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

namespace
{

// Keeps the time of every repetition; echoes the usual console output with --verbose.
class TableReporter : public benchmark::BenchmarkReporter
{
public:
    // A console echo exists only with --verbose; otherwise the runs are only collected.
    explicit TableReporter(bool verbose)
    {
        if (verbose)
            m_echo = std::make_unique<benchmark::ConsoleReporter>();
    }

    // Returning true without an echo lets the run go on.
    bool ReportContext(const Context& context) override { return m_echo ? m_echo->ReportContext(context) : true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Only the per-repetition runs are kept; the aggregates Google Benchmark derives from
            // repetitions (mean, median and the rest) are skipped, and makeTable takes its own
            // median.
            if (run.run_type != Run::RT_Iteration)
                continue;
            const std::string& name = run.run_name.function_name;
            // A failed run leaves no time, so its table row shows "not run", and main then exits
            // with 2.
            if (run.error_occurred) {
                m_errors.push_back(name + ": " + run.error_message);
                continue;
            }
            // The accumulated time covers all iterations of the repetition, so 0.6 s over 30
            // iterations gives 0.02 s each; the iteration guard avoids dividing by zero.
            if (run.iterations > 0)
                RunTimes()[name].push_back(run.real_accumulated_time / double(run.iterations));
        }
        if (m_echo)
            m_echo->ReportRuns(runs);
    }

    void Finalize() override
    {
        if (m_echo)
            m_echo->Finalize();
    }

    const std::vector<std::string>& errors() const { return m_errors; }

private:
    std::unique_ptr<benchmark::ConsoleReporter> m_echo;
    std::vector<std::string> m_errors;
};

// The pattern must take exactly one double; text longer than the 64-byte buffer is cut short.
std::string format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// A count with thousands separators.
std::string count(double value)
{
    // The value is truncated toward zero. A comma goes before each digit whose count of remaining
    // digits is a multiple of three: "1234567" gets commas before positions 1 and 4, giving
    // "1,234,567".
    const std::string digits = std::to_string(static_cast<long long>(value));
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

std::string milliseconds(double seconds)
{
    // Below 10 ms three decimals are kept, otherwise one: 0.0042 s shows as "4.200 ms" and 0.1234
    // s as "123.4 ms".
    return format(seconds < 0.01 ? "%.3f ms" : "%.1f ms", seconds * 1000);
}

double note(const std::string& name)
{
    // A note never written reads as 0, so an unmeasured count shows as "0" in the figure text.
    const auto it = Notes().find(name);
    return it == Notes().end() ? 0 : it->second;
}

bool measured(const std::string& name)
{
    // count is checked first because operator[] on a missing name would insert an empty vector.
    return RunTimes().count(name) && !RunTimes()[name].empty();
}

double timeOf(const std::string& name)
{
    // The median over repetitions of the seconds per iteration, or 0 when the benchmark never
    // reported.
    return measured(name) ? Median(RunTimes()[name]) : 0;
}

// One table line; info rows leave goal and result empty.
struct Row {
    std::string figure;
    std::string time;
    std::string ratio;
    std::string goal;
    std::string result;
};

class Table
{
public:
    void info(const std::string& figure, const std::string& time, const std::string& ratio = "")
    {
        m_rows.push_back({ figure, time, ratio, "", "" });
    }

    void judged(const std::string& figure, bool ran, const std::string& time, const std::string& ratio,
        const std::string& goal, bool met)
    {
        // A row that did not run shows dashes and "not run" and never counts as missed. A smoke
        // run still sets m_missed, but main ignores it under --smoke.
        std::string result = !ran ? "not run" : met ? "pass" : "FAIL";
        if (ran && Options().smoke)
            result += " (smoke run, not judged)";
        if (ran && !met)
            m_missed = true;
        m_rows.push_back({ figure, ran ? time : "-", ran ? ratio : "-", goal, result });
    }

    void print() const
    {
        // The table goes to stdout as a Markdown pipe table; errors go to stderr.
        std::printf("| figure | time | ratio | goal | result |\n|---|---|---|---|---|\n");
        for (const Row& r : m_rows)
            std::printf("| %s | %s | %s | %s | %s |\n", r.figure.c_str(), r.time.c_str(), r.ratio.c_str(),
                r.goal.c_str(), r.result.c_str());
    }

    bool missed() const { return m_missed; }

private:
    std::vector<Row> m_rows;
    bool m_missed = false;
};

Table makeTable()
{
    // Reads RunTimes, Samples and Notes, so it must be called only after every benchmark and every
    // separate measurement has finished.
    Table t;

    const double floor = timeOf("load/floor");
    const double load = timeOf("load/course");
    t.info("Course load floor: ReadDataFile on the same " + count(note("load/files")) + " files", milliseconds(floor));
    const bool loadRan = measured("load/course") && measured("load/floor");
    // The ratio is judged only when both medians exist: a 30 ms load against a 12 ms floor gives
    // 2.50 × and fails the 2 × goal.
    const double loadRatio = loadRan ? load / floor : 0;
    t.judged("Course load: titles, " + count(note("load/entries")) + " words, " + count(note("load/sentences"))
            + " text lines, index of " + count(note("load/characters")) + " characters",
        loadRan, milliseconds(load), format("%.2f × floor", loadRatio), "≤ 2 × floor", loadRatio <= 2.0);

    // previous holds the median of the factor before, and 0 when that one did not run, so a
    // doubling is judged only against a measured half.
    double previous = 0;
    for (int factor : { 1, 2, 4 }) {
        const std::string name = "index/" + std::to_string(factor);
        const std::string figure = "Character index over " + count(note(name + "/entries")) + " entries ("
            + (factor == 1 ? std::string("n") : std::to_string(factor) + "n") + "), "
            + count(note(name + "/characters")) + " characters";
        const double time = timeOf(name);
        if (factor == 1) {
            t.info(figure, measured(name) ? milliseconds(time) : "-");
        } else {
            const bool ran = measured(name) && previous > 0;
            // With index/1 at 4 ms and index/2 at 9 ms, the ratio is 2.25, which passes the 2.3
            // goal.
            const double ratio = ran ? time / previous : 0;
            t.judged(figure, ran, milliseconds(time), format("%.2f × the half", ratio), "≤ 2.3 × per doubling",
                ratio <= 2.3);
        }
        previous = measured(name) ? time : 0;
    }

    const double spokenFloor = timeOf("spoken/floor");
    const double spoken = timeOf("spoken/load");
    t.info("Spoken sentences floor: ReadDataFile on the same " + count(note("spoken/files")) + " files",
        milliseconds(spokenFloor));
    const bool spokenRan = measured("spoken/load") && measured("spoken/floor");
    const double spokenRatio = spokenRan ? spoken / spokenFloor : 0;
    t.judged("Spoken sentences: LoadSpokenScripts, " + count(note("spoken/sentences")) + " sentences", spokenRan,
        milliseconds(spoken), format("%.2f × floor", spokenRatio), "≤ 3 × floor", spokenRatio <= 3.0);

    for (const auto& [name, figure] : { std::pair<std::string, std::string> {
                                            "sound/play", "Sound on the silent output: PlaySound to the first sample" },
             { "sound/handover", "Sound on the silent output: syllable end to the next syllable's first sample" },
             { "reading/lines",
                 "Reading aloud on the silent output: a line's end to the next line's first sample, "
                 "beyond the pause" },
             { "reading/syllables",
                 "Reading aloud on the silent output: a walked word's syllable end to its next syllable's first "
                 "sample" },
             { "reading/words",
                 "Reading aloud on the silent output: a word's end to the next sound's first sample, "
                 "beyond the pause" } }) {
        // operator[] creates an empty entry for a name no benchmark filled; its row is then "not
        // run" and the median reads 0.
        const std::vector<double>& samples = Samples()[name];
        const double median = Median(samples);
        t.judged(figure + ", median of " + count(double(samples.size())), !samples.empty(), milliseconds(median), "",
            "< 15 ms", median < 0.015);
    }

    // A sentence stops at its span's end, on the window's own player: every stop counts.
    const std::vector<double>& stops = Samples()["listening/stop"];
    // Every stop must meet the goal, so the row is judged by the latest stop rather than the
    // median.
    const double latestStop = stops.empty() ? 0 : *std::max_element(stops.begin(), stops.end());
    t.judged("Listening on the silent output: a sentence played by its span of the lesson's MP3, its stop (the "
             "listening window told) past the span's end, median of "
            + count(double(stops.size())),
        !stops.empty(), milliseconds(Median(stops)), "max " + milliseconds(latestStop), "≤ 20 ms", latestStop <= 0.020);

    // On the sound server, when one answered: the moments heard in its sink's monitor.
    const std::vector<double>& serverPlay = Samples()["sound/server-play"];
    const double serverLatency = Median(serverPlay);
    t.judged("Sound on the server's null sink: PlaySound to audible, median of " + count(double(serverPlay.size())),
        !serverPlay.empty(), milliseconds(serverLatency), "", "≤ 30 ms", serverLatency <= 0.030);
    const std::vector<double>& serverHandOver = Samples()["sound/server-handover"];
    t.info("Sound on the server's null sink: hand-over between queued syllables beyond the files' own silence, "
           "median of "
            + count(double(serverHandOver.size())),
        serverHandOver.empty() ? "-" : milliseconds(Median(serverHandOver)));

    const std::vector<double>& firstPlays = Samples()["sound/first-play"];
    const std::vector<double>& laterPlays = Samples()["sound/later-play"];
    // The 1e-6 floor keeps the division finite when the later plays' median is 0. Without later
    // plays the ratio is left at 0, but the row is then marked not run.
    const double firstPlayRatio = laterPlays.empty() ? 0 : Median(firstPlays) / std::max(1e-6, Median(laterPlays));
    t.judged("Sound on the server's null sink: a fresh player's first Open and Play to its first sample, median of "
            + count(double(firstPlays.size())),
        !firstPlays.empty() && !laterPlays.empty(), milliseconds(Median(firstPlays)),
        format("%.2f × a later play (", firstPlayRatio) + milliseconds(Median(laterPlays)) + ")", "≤ 2 × a later play",
        firstPlayRatio <= 2.0);
    const std::vector<double>& loadGaps = Samples()["sound/load-gap"];
    const double longestGap = loadGaps.empty() ? 0 : *std::max_element(loadGaps.begin(), loadGaps.end());
    // The number of gaps over 10 ms goes in the ratio column; the pass depends on the longest gap
    // alone.
    const auto over = std::count_if(loadGaps.begin(), loadGaps.end(), [](double g) { return g > 0.010; });
    t.judged("Sound on the server under load (stress-ng --cpu 2 × cores, the event loop held 100 ms a second): "
             "longest silence inside a syllable, of "
            + count(double(loadGaps.size())),
        !loadGaps.empty(), milliseconds(longestGap), count(double(over)) + " syllables with a gap over 10 ms",
        "≤ 10 ms", longestGap <= 0.010);

    const std::vector<double>& soundStops = Samples()["sound/stop"];
    const double latestSilence = soundStops.empty() ? 0 : *std::max_element(soundStops.begin(), soundStops.end());
    t.judged("Sound on the server's null sink: a play stopped in mid-sound to its last sound heard, median of "
            + count(double(soundStops.size())),
        !soundStops.empty(), milliseconds(Median(soundStops)), "max " + milliseconds(latestSilence), "≤ 30 ms",
        latestSilence <= 0.030);

    const double lookupFloor = timeOf("lookup/floor");
    const double lookup = timeOf("lookup/search");
    // At least one search, so the division is never by zero. The search and its floor are both per
    // iteration of all searches, so their ratio needs no division, while the times shown are
    // divided to one search.
    const double searches = std::max(1.0, note("lookup/searches"));
    t.info("Dictionary search floor: one pass over the searched column of " + count(note("lookup/entries"))
            + " words, per search",
        milliseconds(lookupFloor / searches));
    const bool lookupRan = measured("lookup/search") && measured("lookup/floor");
    const double lookupRatio = lookupRan ? lookup / lookupFloor : 0;
    t.judged("Dictionary search: Chinese, English and pinyin words with their rows, per search", lookupRan,
        milliseconds(lookup / searches), format("%.2f × floor", lookupRatio), "≤ 5 ms and ≤ 3 × floor",
        lookup / searches <= 0.005 && lookupRatio <= 3.0);
    const double magnifier = timeOf("magnifier/show");
    t.judged("Magnifier: one selected character to the popup shown with its " + count(note("magnifier/readings"))
            + " readings",
        measured("magnifier/show"), milliseconds(magnifier), "", "≤ 50 ms", magnifier <= 0.05);

    // The start-up timers the program must wait one after the other (the backdrop's 100 ms, the main menu's 200 ms,
    // the loading window's 200 ms and the chooser step's 200 ms), the course load's floor and 150 ms.
    const double startGoal = 0.100 + 0.200 + 0.200 + 0.200 + floor + 0.150;
    for (const auto& [name, how] : { std::pair<std::string, std::string> { "startup/wm", "with a window manager" },
             { "startup/bare", "without a window manager" } }) {
        const std::vector<double>& samples = Samples()[name];
        const double median = Median(samples);
        t.judged(
            "Start-up to the lesson chooser shown, under Xvfb " + how + ", median of " + count(double(samples.size())),
            !samples.empty() && measured("load/floor"), milliseconds(median), "",
            "≤ 700 ms of timers + floor + 150 ms (" + milliseconds(startGoal) + ")", median <= startGoal);
    }

    // The animation's first point to its last: one tick of the timer between each two points.
    const std::vector<double>& spans = Samples()["strokes/span"];
    const double points = note("strokes/points");
    // Fifty points noted with a 0.030 interval expect 49 × 0.030 = 1.47 s; a 1.5 s span gives
    // 1.020 and passes the 0.9 to 1.1 band. The interval must be noted in seconds, like the spans.
    const double expected = std::max(0.0, points - 1) * note("strokes/interval");
    const double span = Median(spans);
    const double paceRatio = expected > 0 ? span / expected : 0;
    t.judged("Stroke animation: first point to last of "
            + (note("strokes/synthetic") > 0
                    ? std::string("a synthetic file")
                    : "the character with the most points (" + count(note("strokes/file")) + ".zem)")
            + ", " + count(points) + " points at 30 ms, median of " + count(double(spans.size())),
        !spans.empty() && expected > 0, milliseconds(span), format("%.3f × (points − 1) × interval", paceRatio),
        "within 10%", paceRatio >= 0.9 && paceRatio <= 1.1);

    // The iteration time is divided by the key-ups noted per iteration, with at least one, to give
    // the time for a single key-up.
    const double typing = timeOf("typing/candidates") / std::max(1.0, note("typing/keys"));
    t.judged("Typing: a key-up to the candidates shown, over the index of " + count(note("typing/characters"))
            + " characters",
        measured("typing/candidates"), milliseconds(typing), "", "≤ 5 ms", typing <= 0.005);

    const double rss = note("memory/rss");
    const double text = note("memory/text");
    // Bytes are shown as MiB (1,048,576 bytes); the ratio to the decoded text appears only when a
    // text size was noted.
    t.info("Memory: resident set added by the loaded course", format("%.1f MiB", rss / 1048576),
        text > 0
            ? format("%.2f × the decoded text", rss / text) + " (" + format("%.1f MiB", text / 1048576) + " as UTF-16)"
            : "");
    return t;
}

// Takes the tool's own options out of argv; the rest goes to Google Benchmark.
bool parseOptions(int& argc, char** argv, bool& verbose)
{
    BenchOptions& o = Options();
    // argv[0] stays in place; every argument that is not the tool's own is moved forward in order,
    // so kept never passes i.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // For a matching prefix, returns a pointer into argv just past the "=", so the value keeps
        // its own bytes.
        const auto value = [&](const char* name) -> const char* {
            const std::size_t n = std::strlen(name);
            return arg.compare(0, n, name) == 0 ? argv[i] + n : nullptr;
        };
        if (const char* v = value("--course="))
            o.course = QString::fromLocal8Bit(v);
        else if (const char* v = value("--index-course="))
            o.indexCourse = QString::fromLocal8Bit(v);
        else if (const char* v = value("--strokes="))
            o.strokes = QString::fromLocal8Bit(v);
        else if (const char* v = value("--repetitions="))
            o.repetitions = std::max(1, std::atoi(v));
        else if (const char* v = value("--min-time="))
            o.minTime = std::max(0.01, std::atof(v));
        else if (arg == "--smoke")
            o.smoke = true;
        else if (arg == "--verbose")
            verbose = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    // kept is at most the old argc, so this slot exists; it restores the null that ends argv.
    argv[argc] = nullptr;
    // Without --smoke a course folder is required; a false result makes main print the usage and
    // return 2.
    return o.smoke || !o.course.isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is used unless the caller chose one, so the benchmarks need no
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // No sound device: the media control keeps time on the silent output.
    SetMediaBackendFactory(DecodingBackendFactory(SoundOutputKind::Silent));

    bool verbose = false;
    if (!parseOptions(argc, argv, verbose)) {
        std::fprintf(stderr,
            "usage: tessaly_bench --course=DIR [--index-course=DIR] [--strokes=DIR] [--repetitions=N] "
            "[--min-time=S] [--verbose] | --smoke\n");
        return 2;
    }
    // Google Benchmark reads its own flags from whatever the tool's option parser left.
    benchmark::Initialize(&argc, argv);

    BenchOptions& o = Options();
    // The temporary folder lives until main returns, so the synthetic course stays on disk for
    // every benchmark.
    QTemporaryDir tiny;
    if (o.smoke && o.course.isEmpty()) {
        if (!tiny.isValid() || !MakeSyntheticCourse(tiny.path(), 1, 0.02).ok) {
            std::fprintf(stderr, "tessaly_bench: cannot make the tiny course\n");
            return 2;
        }
        o.course = tiny.path();
    }
    // Without --index-course the index grows over the main course's vocabulary.
    if (o.indexCourse.isEmpty())
        o.indexCourse = o.course;
    for (const QString& folder : { o.course, o.indexCourse }) {
        // A folder counts as a course only if its lesson titles file exists; both folders are
        // checked.
        if (!FileExists(folder + QLatin1Char('/') + LessonTitlesFile())) {
            std::fprintf(stderr, "tessaly_bench: no course in %s\n", qPrintable(folder));
            return 2;
        }
    }

    // The resident set is measured first, before the benchmarks have grown the heap.
    MeasureCourseMemory();
    // The start-up samples are taken before any registered benchmark runs.
    MeasureStartUp();

    // Registration comes after the course folders are settled, since the benchmarks read
    // Options().
    RegisterCourseBenchmarks();
    RegisterSoundBenchmarks();
    RegisterReadingBenchmarks();
    RegisterLookupBenchmarks();
    RegisterDrillBenchmarks();
    RegisterListeningBenchmarks();
    TableReporter reporter(verbose);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    ReleaseSoundStage();
    // The stroke animation is measured outside Google Benchmark, into Samples, after the benchmark
    // run and between the releases of the stages.
    MeasureStrokeAnimation();
    ReleaseReadingStage();
    ReleaseListeningStage();

    // Errors are printed before the table; an error exits with 2 even when every goal passed, and
    // a missed goal gives 1 only outside a smoke run.
    for (const std::string& error : reporter.errors())
        std::fprintf(stderr, "tessaly_bench: %s\n", error.c_str());
    const Table table = makeTable();
    table.print();
    if (!reporter.errors().empty())
        return 2;
    return table.missed() && !o.smoke ? 1 : 0;
}
