/*
 * Times the typing drill's candidate line: the course's vocabulary and character index are loaded
 * as at start-up, a one-word lesson is set, and the Typing window is shown. Each iteration then
 * sends synthetic key press and release pairs straight to the window.
 */
#include "DrillBenchmarks.h"

#include "BenchContext.h"

#include "core/Module1.h"
#include "drills/Typing.h"
#include "platform/ui/Windows.h"
#include "shell/LoadData.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace
{

benchmark::internal::Benchmark* timed(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime();
    if (Options().smoke)
        return b->Iterations(1)->Repetitions(1);
    return b->MinTime(Options().minTime)->MinWarmUpTime(0.2)->Repetitions(Options().repetitions);
}

// The course's vocabulary and character index, as the loading window leaves them.
void loadIndex()
{
    QString folder = Options().course;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    ResetProgramState();
    AppFolder = folder;
    LoadData form;
    form.LoadTitles();
    form.LoadVocabulary();
    form.BuildCharacterIndex();
}

// sendEvent delivers both events synchronously, so the window has handled the key-up by the time
// this returns.
void release(QWidget& window, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&window, &press);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&window, &up);
}

// "h" typed (the longest list of a single letter) and taken back, each a key-up to the
// candidate line rebuilt.
void typingCandidates(benchmark::State& state)
{
    loadIndex();
    OpenLesson = 1;
    WordTable.clear();
    WordTable.appendEntry({ QStringLiteral("你好"), QStringLiteral("hello"), QStringLiteral("n.i3 h.ao3") });
    WordCount = 1;
    CurrentTask = 2;
    Typing& window = Windows::Load<Typing>();
    window.Show();
    QApplication::processEvents();
    int shown = 0;
    // Four key-ups per iteration: "h", "a", then two backspaces that clear the input again. shown
    // counts non-empty candidate captions and is kept alive by DoNotOptimize.
    for (auto _ : state) {
        release(window, Qt::Key_H, QStringLiteral("h"));
        shown += int(!window.Label5.Caption().isEmpty());
        release(window, Qt::Key_A, QStringLiteral("a"));
        shown += int(!window.Label5.Caption().isEmpty());
        release(window, Qt::Key_Backspace, QString());
        release(window, Qt::Key_Backspace, QString());
    }
    benchmark::DoNotOptimize(shown);
    // makeTable divides the iteration time by this 4 to get the time per key-up.
    Notes()["typing/keys"] = 4;
    Notes()["typing/characters"] = CharacterCount;
    Windows::Reset();
}

} // namespace

void RegisterDrillBenchmarks()
{
    timed(benchmark::RegisterBenchmark("typing/candidates", typingCandidates));
}
