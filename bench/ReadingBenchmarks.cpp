/*
 * Benchmarks the text window's read-aloud task on a temporary program folder that ReadingStage
 * fills with one tone per text line and one per syllable of the words. The stage's player is
 * linked as the shared player with completion dispatch. enter() puts lesson 1 in task 6 into the
 * globals. readAloudHandOver installs a playback observer that pairs each end on the player with
 * the next first sample. It sorts the gap into line, syllable or word gaps according to flags set
 * by the window's pause timer. The mean gap of an iteration is its manual time.
 */
#include "ReadingBenchmarks.h"

#include "BenchContext.h"
#include "SoundBenchmarks.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/ui/Sound.h"
#include "core/ui/SoundDispatch.h"
#include "platform/ui/Form.h"
#include "platform/ui/MMControl.h"
#include "platform/ui/MediaBackend.h"
#include "platform/ui/Windows.h"
#include "reading/Text.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <optional>

namespace
{

// The pause between the steps of the task, shortened from 3 seconds.
constexpr int PauseMs = 1;

// The pinyin is split into syllables by spaces, and the dots are removed before file names are
// built.
struct Word {
    const char* chinese;
    const char* pinyin;
};
const Word Words[] = {
    { "你好", "n.i3 h.ao3" },
    { "欢迎", "h.uan1 y.ing2" },
    { "老师", "l.ao3 sh.i1" },
    { "谢谢", "x.ie4 x.ie0" },
    { "再见", "z.ai4 j.ian4" },
};
// The first line also serves as the title.
const char* const Lines[] = { "你好", "  欢迎老师！", "  谢谢，再见。", "  你好老师。" };

// A program folder with the lesson's line recordings and its syllables, the shared player
// wired as the backdrop wires it, and the lesson chooser's list on lesson 1.
class ReadingStage
{
public:
    ReadingStage()
    {
        const int length = Options().smoke ? 20 : 150;
        const QString folder = m_dir.path() + QLatin1Char('/');
        QDir().mkpath(folder + LessonRecordingsFolder(1));
        double hertz = 200;
        for (int k = 1; k <= int(std::size(Lines)); ++k)
            m_ok = WriteToneRecording(folder + LessonLineRecording(1, k), length, hertz *= 1.1) && m_ok;
        for (const Word& w : Words) {
            for (QString s : QString::fromLatin1(w.pinyin).remove(QLatin1Char('.')).split(QLatin1Char(' '))) {
                // A neutral-tone syllable uses the tone 1 recording. For example, "xie0" plays
                // "xie1".
                if (s.endsWith(QLatin1Char('0')))
                    s = s.chopped(1) + QLatin1Char('1');
                const QString path = folder + SyllableRecording(s);
                QDir().mkpath(QFileInfo(path).path());
                m_ok = WriteToneRecording(path, length, hertz *= 1.05) && m_ok;
            }
        }
        m_player = std::make_unique<MMControl>();
        m_player->setDeviceType(QStringLiteral("WaveAudio"));
        // Completions of the player go to the program's dispatcher, which runs the task's next
        // step.
        m_player->Done = [](int notifyCode) { DispatchCompletion(notifyCode); };
    }

    ~ReadingStage()
    {
        // The links are undone in the destructor body, which runs before m_player is destroyed.
        SetSharedPlayer(m_owner, nullptr);
        SetLessonListIndexSource(m_owner, {});
        SetPlaybackObserver({});
    }

    bool ok() const { return m_ok && m_dir.isValid(); }
    MMControl& player() { return *m_player; }

    // Lesson 1 open in task 6, reviewed (nothing advanced), with its text and words.
    void enter()
    {
        ResetProgramState();
        ResetCompletionSteps();
        AppFolder = m_dir.path() + QLatin1Char('/');
        // The player is linked as the shared player with m_owner as owner, and the lesson list is
        // given as reporting index 0.
        SetSharedPlayer(m_owner, m_player.get());
        SetLessonListIndexSource(m_owner, [] { return 0; });
        CurrentTask = 6;
        OpenLesson = 1;
        for (const char* line : Lines)
            TextLines.append(QString::fromUtf8(line));
        TextLineCount = qint16(std::size(Lines));
        TextTitle = TextLines(1);
        for (const Word& w : Words)
            WordTable.appendEntry(
                { QString::fromUtf8(w.chinese), QStringLiteral("meaning"), QString::fromLatin1(w.pinyin) });
        WordCount = qint16(std::size(Words));
    }

private:
    QTemporaryDir m_dir;
    bool m_ok = true;
    // This form owns the links made for the shared player and the lesson list.
    Form m_owner { QStringLiteral("ReadingStage") };
    std::unique_ptr<MMControl> m_player;
};

// The stage is made once and kept until ReleaseReadingStage.
std::unique_ptr<ReadingStage> g_stage;

// One read-aloud task per iteration, from "Start" to the window closing itself: every
// first sample is timed from the end of the sound before it; where the task paused in
// between, the pause is taken off.
void readAloudHandOver(benchmark::State& state)
{
    if (!g_stage)
        g_stage = std::make_unique<ReadingStage>();
    ReadingStage& st = *g_stage;
    if (!st.ok()) {
        state.SkipWithError("cannot write the recordings");
        return;
    }
    std::optional<Clock::time_point> lastEnd;
    bool paused = false;
    bool lineNext = false;
    std::vector<double> lines, syllables, words;
    // Only the stage's player counts, and only after a stamped end. The exchange clears that end,
    // so each end pairs with one first sample. A gap after a pause loses PauseMs and is counted as
    // a line gap if the pause led to a line, otherwise as a word gap. A gap without a pause is a
    // syllable gap.
    SetPlaybackObserver({ [&](const MMControl& c, Clock::time_point at) {
                             if (&c != &st.player() || !lastEnd)
                                 return;
                             double gap = seconds(at - *std::exchange(lastEnd, std::nullopt));
                             if (paused)
                                 gap -= PauseMs / 1000.0;
                             (lineNext ? lines : (paused ? words : syllables)).push_back(gap);
                         },
        [&](const MMControl& c, Clock::time_point at) {
            // An end stamp clears the pause flag, so it marks only the gap that follows the pause.
            if (&c == &st.player()) {
                lastEnd = at;
                paused = false;
            }
        } });

    for (auto _ : state) {
        st.enter();
        // Nothing of the run before is timed: its last line's end is not this run's start.
        lastEnd.reset();
        paused = false;
        lineNext = false;
        lines.clear();
        syllables.clear();
        words.clear();
        Text& text = Windows::Load<Text>();
        QPointer<Text> window(&text);
        text.Timer5.setInterval(PauseMs);
        // The wrapper records the pause and whether the walk is in phase 2, then runs the window's
        // own timer handler.
        text.Timer5.onTimer = [&] {
            paused = true;
            // The next sound is a line once the words are done.
            lineNext = text.Walk.WalkPhase() == 2;
            text.Timer5_Timer();
        };
        QEventLoop loop;
        LoopGuard guard(loop);
        // Polling every 5 ms ends the loop once the window is destroyed or unloaded.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!window || !Windows::IsLoaded<Text>())
                loop.quit();
        });
        guard.start(60000);
        poll.start(5);
        // Clicking Start begins the task, which then closes its window by itself at the end.
        text.Command5_Click();
        loop.exec();
        // Four lines give three line gaps because the first recording has no sound before it.
        // Syllable and word gaps must each occur at least once.
        if (guard.timedOut() || lines.size() + 1 != std::size(Lines) || syllables.empty() || words.empty()) {
            state.SkipWithError("the task did not reach its end");
            if (window)
                Windows::Unload(window);
            break;
        }
        double total = 0;
        for (const auto& [name, gaps] : { std::pair { "reading/lines", &lines },
                 std::pair { "reading/syllables", &syllables }, std::pair { "reading/words", &words } }) {
            for (double g : *gaps) {
                Samples()[name].push_back(g);
                total += g;
            }
        }
        // For example, gaps totalling 0.018 s over 9 gaps give an iteration time of 2 ms.
        state.SetIterationTime(total / double(lines.size() + syllables.size() + words.size()));
    }
    SetPlaybackObserver({});
    // The observer and the task are cleared so that later benchmarks start from neither.
    CurrentTask = 0;
}

} // namespace

void ReleaseReadingStage()
{
    g_stage.reset();
}

void RegisterReadingBenchmarks()
{
    benchmark::RegisterBenchmark("reading/handover", readAloudHandOver)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(Options().smoke ? 1 : 5);
}
