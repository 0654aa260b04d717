/*
 * Benchmarks the dictionary's search against a bare scan of the same columns, and times a mouse
 * release up to the magnifier showing a character's readings. loadCourse fills the program's
 * vocabulary and character index from the course folder given in the options, as the loading
 * window does. probes derives four search words from the vocabulary's middle entry. probeCharacter
 * picks a character of the index. The results recorded in Notes() accompany the timings.
 */
#include "LookupBenchmarks.h"

#include "BenchContext.h"

#include "core/Module1.h"
#include "core/Pinyin.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "reading/DictionarySearch.h"
#include "reading/Text.h"
#include "reading/Zoom.h"
#include "shell/LoadData.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRegularExpression>
#include <benchmark/benchmark.h>

namespace
{

// Smoke runs take a single iteration and repetition. Full runs use the options' minimum time and
// repetitions after a 0.2 s warm-up, and all runs are timed by wall clock.
benchmark::internal::Benchmark* timed(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime();
    if (Options().smoke)
        return b->Iterations(1)->Repetitions(1);
    return b->MinTime(Options().minTime)->MinWarmUpTime(0.2)->Repetitions(Options().repetitions);
}

// The course's tables as the loading window leaves them, loaded once.
void loadCourse()
{
    static bool loaded = false;
    // The course is loaded again whenever VocabCount is 0, even if it was loaded before.
    if (loaded && VocabCount > 0)
        return;
    QString folder = Options().course;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    ResetProgramState();
    AppFolder = folder;
    // Titles and vocabulary are loaded before the character index is built.
    LoadData form;
    form.LoadTitles();
    form.LoadVocabulary();
    form.BuildCharacterIndex();
    loaded = true;
}

// A search of each kind, with words taken from the middle of the vocabulary.
struct Probe {
    QString word;
    SearchMode mode;
};

std::vector<Probe> probes()
{
    // The middle entry is at least index 1, so a vocabulary of 0 or 1 entries still probes entry
    // 1.
    const int k = qMax(1, VocabCount / 2);
    const QString chinese = StripPunct2(VocabWords(0, k));
    QString english;
    // The first English token with more than two letters that starts with a letter is chosen. For
    // example, "(to) like" skips "(to)" and takes "like".
    for (const QString& token : VocabWords(1, k).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString letters = token;
        letters.remove(QRegularExpression(QStringLiteral("[^A-Za-z]")));
        if (letters.size() > 2 && token.at(0).isLetter()) {
            english = letters;
            break;
        }
    }
    const QString syllable = StripPunct(VocabPinyin(k)).section(QLatin1Char(' '), 0, 0);
    // The probes are the first Chinese character, the whole word, the English word and the first
    // pinyin syllable, falling back to "good" and "hao3" when none is found.
    return { { chinese.left(1), SearchMode::Chinese }, { chinese, SearchMode::Chinese },
        { english.isEmpty() ? QStringLiteral("good") : english, SearchMode::English },
        { syllable.isEmpty() ? QStringLiteral("hao3") : syllable, SearchMode::Pinyin } };
}

// One plain pass over the column each search reads.
void searchFloor(benchmark::State& state)
{
    loadCourse();
    const std::vector<Probe> words = probes();
    for (auto _ : state) {
        for (const Probe& p : words) {
            int found = 0;
            // Vocabulary rows are 1-based, and each probe scans only the column its mode reads.
            for (int k = 1; k <= VocabCount; ++k) {
                const QString& column = p.mode == SearchMode::Chinese ? VocabWords(0, k)
                    : p.mode == SearchMode::English                   ? VocabWords(1, k)
                                                                      : VocabPinyin(k);
                found += column.contains(p.word, Qt::CaseInsensitive);
            }
            benchmark::DoNotOptimize(found);
        }
    }
    Notes()["lookup/searches"] = double(words.size());
    Notes()["lookup/entries"] = VocabCount;
}

// The dictionary's searches with the rows of their hits.
void search(benchmark::State& state)
{
    loadCourse();
    const std::vector<Probe> words = probes();
    for (auto _ : state) {
        for (const Probe& p : words) {
            // Each hit is turned into a result row, numbered from 1, so the timing includes
            // building what the dictionary lists.
            const QList<int> hits = SearchVocabulary(p.word, 0);
            QList<ResultRow> rows;
            rows.reserve(hits.size());
            for (int n = 1; n <= hits.size(); ++n)
                rows.append(ResultRowOf(n, hits.at(n - 1)));
            benchmark::DoNotOptimize(rows.size());
        }
    }
}

// A character of the index with more than one reading, or the first one.
QString probeCharacter()
{
    // The index is 1-based, and "好" is used only when the index is empty.
    for (int i = 1; i <= CharacterCount; ++i)
        if (CharacterIndex(i).ReadingCount > 1)
            return CharacterIndex(i).Char;
    return CharacterCount > 0 ? CharacterIndex(1).Char : QStringLiteral("好");
}

// The mouse released over one selected character of the text window, up to the
// magnifier shown with its readings (the dictionary's look-up of it included).
void magnifier(benchmark::State& state)
{
    loadCourse();
    Dictionary& dictionary = Windows::Load<Dictionary>();
    Zoom& zoom = Windows::Load<Zoom>();
    Text& window = Windows::Load<Text>();
    // The window is moved off to the side and shown, then its text is set to two spaces, the
    // character and a full stop.
    window.Move(1500, 1500);
    window.Show();
    const QString character = probeCharacter();
    window.Text1.setText(QStringLiteral("  ") + character + QStringLiteral("。"));
    // Pending events are processed before timing so that layout and painting are done.
    QApplication::processEvents();
    int shown = 0;
    for (auto _ : state) {
        // The untimed reset hides the magnifier, clears the dictionary's last word and selects
        // just the character at offset 2.
        state.PauseTiming();
        zoom.Hide();
        dictionary.LastWord.clear();
        window.Text1.setSelStart(2);
        window.Text1.setSelLength(1);
        const QPointF at(20, 10);
        QMouseEvent release(QEvent::MouseButtonRelease, at, window.Text1.viewport()->mapToGlobal(at), Qt::LeftButton,
            Qt::NoButton, Qt::NoModifier);
        state.ResumeTiming();
        // The event is sent synchronously, so the look-up and the magnifier's display finish
        // inside the timed part.
        QApplication::sendEvent(window.Text1.viewport(), &release);
        shown += zoom.Visible() && zoom.ShownReadings > 0;
    }
    // The run is skipped if any iteration missed the readings.
    if (shown != int(state.iterations()))
        state.SkipWithError("the magnifier did not show the readings");
    Notes()["magnifier/readings"] = zoom.ShownReadings;
    // All windows are reset so later benchmarks start without them.
    Windows::Reset();
}

} // namespace

void RegisterLookupBenchmarks()
{
    timed(benchmark::RegisterBenchmark("lookup/floor", searchFloor));
    timed(benchmark::RegisterBenchmark("lookup/search", search));
    timed(benchmark::RegisterBenchmark("magnifier/show", magnifier));
}
