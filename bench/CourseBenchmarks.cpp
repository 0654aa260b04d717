/*
 * Times the work the loading window does against decoding the same files alone, the character
 * index at n, 2n and 4n vocabulary entries, and the spoken-sentence loader against decoding its
 * files alone. It also measures the resident memory one course load adds. Each benchmark starts
 * from startFrom, which empties the program's global tables and points AppFolder at the course,
 * and pauses timing around setup. Its counts go into Notes() under the names makeTable reads.
 * MeasureCourseMemory must run before any benchmark, while the heap is still small.
 */
#include "CourseBenchmarks.h"

#include "BenchContext.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/ui/DataFile.h"
#include "core/ui/SpokenSentences.h"
#include "platform/base/Paths.h"
#include "shell/LoadData.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace
{

struct CourseFile {
    QString path;
    QString tag;
};

// The file helpers join folder and name directly, so the folder must end in a slash.
QString folderOf(const QString& course)
{
    return course.endsWith(QLatin1Char('/')) ? course : course + QLatin1Char('/');
}

// The files the loading window reads, in its order: titles, word files, vocabulary, texts.
std::vector<CourseFile> loadedFiles(const QString& folder)
{
    std::vector<CourseFile> files;
    // Missing files are skipped, so 140 lessons and 20 vocabulary files are upper bounds and a
    // smaller course simply yields fewer entries.
    const auto add = [&](const QString& relative, const char* tag) {
        const QString path = folder + relative;
        if (FileExists(path))
            files.push_back({ path, QString::fromLatin1(tag) });
    };
    // The titles and the lesson texts are both decoded with the tag "RT".
    add(LessonTitlesFile(), "RT");
    for (int lesson = 1; lesson <= 140; ++lesson)
        add(LessonWordsFile(lesson), "RW");
    for (int file = 1; file <= 20; ++file)
        add(VocabularyFile(file), "VO");
    for (int lesson = 1; lesson <= 140; ++lesson)
        add(LessonTextFile(lesson), "RT");
    return files;
}

// The files LoadSpokenScripts reads: categorised 1-20, then plain ones up to the first
// gap but at least to 11.
std::vector<CourseFile> spokenFiles(const QString& folder)
{
    std::vector<CourseFile> files;
    const auto add = [&](const QString& path) {
        if (FileExists(path))
            files.push_back({ path, QStringLiteral("SP") });
    };
    for (int k = 1; k <= 20; ++k)
        add(folder + SpokenCategoryFile(k));
    // The plain files are counted as an unbroken run from 1, then 1 to max(run, 11) are tried.
    // With files 1–7 and 9 present, the run is 7, so files 1 to 11 are tried and 1–7 and 9 are
    // read.
    int plain = 0;
    while (FileExists(folder + SpokenPlainFile(plain + 1)))
        ++plain;
    for (int i = 1; i <= qMax(plain, 11); ++i)
        add(folder + SpokenPlainFile(i));
    return files;
}

// Clearing FileLines and FileLineCount after each file keeps memory from piling up across files
// and starts every file from empty; DoNotOptimize stops the read from being dropped as unused.
void decodeAll(const std::vector<CourseFile>& files)
{
    for (const CourseFile& f : files) {
        ReadDataFile(f.path, f.tag, 0);
        benchmark::DoNotOptimize(FileLineCount);
        FileLines.clear();
        FileLineCount = 0;
    }
}

// A program as it starts: empty tables that hold no memory from an earlier run.
void startFrom(const QString& folder)
{
    // Assigning {} rather than clearing releases each table's storage, so one run's capacity
    // cannot make the next look cheaper; the loaders read their files under AppFolder.
    ResetProgramState();
    LessonTitles = {};
    VocabWords = {};
    VocabSource = {};
    VocabPinyin = {};
    ExampleSentences = {};
    ExampleSentenceLesson = {};
    CharacterIndex = {};
    FileLines = {};
    SpokenSentences = {};
    AppFolder = folder;
}

// Real time in milliseconds; a smoke run does one iteration of one repetition, otherwise each
// repetition runs at least the --min-time seconds after a 0.2 s warm-up.
benchmark::internal::Benchmark* timed(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime();
    if (Options().smoke)
        return b->Iterations(1)->Repetitions(1);
    return b->MinTime(Options().minTime)->MinWarmUpTime(0.2)->Repetitions(Options().repetitions);
}

// The floor of the load: the same files decoded into lines, nothing else.
void loadFloor(benchmark::State& state)
{
    const QString folder = folderOf(Options().course);
    startFrom(folder);
    const std::vector<CourseFile> files = loadedFiles(folder);
    for (auto _ : state)
        decodeAll(files);
    Notes()["load/files"] = double(files.size());
}

// The loading window's work without the window: titles, vocabulary with example
// sentences, character index.
void loadCourse(benchmark::State& state)
{
    const QString folder = folderOf(Options().course);
    for (auto _ : state) {
        // Only the three load steps are timed: the reset, creating the form and destroying it all
        // fall inside paused time.
        state.PauseTiming();
        startFrom(folder);
        auto form = std::make_unique<LoadData>();
        state.ResumeTiming();
        form->LoadTitles();
        form->LoadVocabulary();
        form->BuildCharacterIndex();
        state.PauseTiming();
        benchmark::DoNotOptimize(CharacterCount);
        form.reset();
        state.ResumeTiming();
    }
    // These counts are the globals left by the last iteration, which match every iteration because
    // each one starts from empty.
    Notes()["load/entries"] = VocabCount;
    Notes()["load/sentences"] = ExampleSentenceCount;
    Notes()["load/characters"] = CharacterCount;
}

// The vocabulary of the index course, loaded once and put back before each index run.
struct Vocabulary {
    Array2<QString, 2> words;
    Array2<qint16, 2> source;
    Array1<QString> pinyin;
    qint16 count = 0;
};

const Vocabulary& indexVocabulary()
{
    // Built once, on the first call; the program state is reset afterwards so the index course's
    // tables do not linger in the globals the other benchmarks use.
    static const Vocabulary vocabulary = [] {
        startFrom(folderOf(Options().indexCourse));
        LoadData form;
        form.LoadVocabulary();
        Vocabulary v { VocabWords, VocabSource, VocabPinyin, VocabCount };
        ResetProgramState();
        return v;
    }();
    return vocabulary;
}

// The largest n whose quadruple the vocabulary holds.
int indexBase()
{
    // With 10,000 entries the base is 2,500, so factor 4 asks for exactly 10,000 and always fits.
    return indexVocabulary().count / 4;
}

// The character index over the first `entries` vocabulary entries.
void characterIndex(benchmark::State& state, int factor)
{
    const Vocabulary& v = indexVocabulary();
    const int entries = indexBase() * factor;
    startFrom(folderOf(Options().indexCourse));
    VocabWords = v.words;
    VocabSource = v.source;
    VocabPinyin = v.pinyin;
    // Setting the counts to `entries` makes BuildCharacterIndex see only the first entries of the
    // full tables. entries never exceeds the vocabulary's qint16 count, so the cast keeps its
    // value.
    VocabCount = VocabPinyinCount = qint16(entries);
    LoadData form;
    for (auto _ : state) {
        state.PauseTiming();
        CharacterIndex = {};
        CharacterCount = 0;
        // The bar's maximum is kept at least 1.
        form.ProgressBar4.setMax(qMax(entries, 1));
        form.ProgressBar4.setValue(0);
        state.ResumeTiming();
        form.BuildCharacterIndex();
        benchmark::DoNotOptimize(CharacterCount);
    }
    const std::string name = "index/" + std::to_string(factor);
    Notes()[name + "/entries"] = entries;
    Notes()[name + "/characters"] = CharacterCount;
    ResetProgramState();
}

void spokenFloor(benchmark::State& state)
{
    const QString folder = folderOf(Options().course);
    startFrom(folder);
    const std::vector<CourseFile> files = spokenFiles(folder);
    for (auto _ : state)
        decodeAll(files);
    Notes()["spoken/files"] = double(files.size());
}

// The loader as the everyday-sentences tool runs it, with no fill bar registered.
void spokenLoad(benchmark::State& state)
{
    const QString folder = folderOf(Options().course);
    startFrom(folder);
    // The loader runs as it does for the everyday-sentences task.
    CurrentTask = ActivitySentences;
    for (auto _ : state) {
        state.PauseTiming();
        // Every iteration starts with the sentences unloaded and uncounted, so each one loads them
        // again from scratch.
        SpokenSentences = {};
        SpokenCount = 0;
        SpokenCategorisedCount = 0;
        SpokenLoaded = false;
        state.ResumeTiming();
        LoadSpokenScripts();
        benchmark::DoNotOptimize(SpokenCount);
    }
    Notes()["spoken/sentences"] = SpokenCount;
    ResetProgramState();
}

} // namespace

// A line "VmRSS:   12345 kB" becomes "12345 kB" after the label and spaces are cut, and its first
// word gives 12345 × 1024 bytes. If the file cannot be opened or has no such line, the result is
// 0.
long long ResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

void MeasureCourseMemory()
{
    const QString folder = folderOf(Options().course);
    startFrom(folder);
    {
        // The form lives in its own block so it is destroyed before the reset. The two readings
        // bracket only the three load steps.
        auto form = std::make_unique<LoadData>();
        const long long before = ResidentBytes();
        form->LoadTitles();
        form->LoadVocabulary();
        form->BuildCharacterIndex();
        const long long after = ResidentBytes();
        Notes()["memory/rss"] = double(after - before);
    }
    ResetProgramState();
    // AppFolder is set again after the reset so that ReadDataFile finds the course for the text
    // count.
    AppFolder = folder;

    // The decoded text: every line of the files read, as UTF-16.
    qint64 units = 0;
    for (const CourseFile& f : loadedFiles(folder)) {
        ReadDataFile(f.path, f.tag, 0);
        for (const QString& line : FileLines)
            units += line.size();
    }
    // size() counts UTF-16 code units, two bytes each.
    Notes()["memory/text"] = double(units * 2);
    ResetProgramState();
}

void RegisterCourseBenchmarks()
{
    // These names must match the ones makeTable reads; the index runs are registered as index/1,
    // index/2 and index/4.
    timed(benchmark::RegisterBenchmark("load/floor", loadFloor));
    timed(benchmark::RegisterBenchmark("load/course", loadCourse));
    for (int factor : { 1, 2, 4 }) {
        const std::string name = "index/" + std::to_string(factor);
        timed(benchmark::RegisterBenchmark(
            name.c_str(), [factor](benchmark::State& state) { characterIndex(state, factor); }));
    }
    timed(benchmark::RegisterBenchmark("spoken/floor", spokenFloor));
    timed(benchmark::RegisterBenchmark("spoken/load", spokenLoad));
}
