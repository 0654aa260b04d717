#include "core/ui/Sound.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/Pinyin.h"
#include "platform/ui/MMControl.h"
#include "platform/ui/WindowLink.h"

#include <utility>

namespace
{

WindowLink<MMControl*> g_player;
WindowLink<std::function<void(const QString&)>> g_toneDisplay;
WindowLinkTable<qint16, std::function<void()>> g_queueEndSteps;
WindowLink<std::function<int()>> g_lessonListIndex;
// The window whose unload ends the sound on the shared player, and its link.
const Form* g_soundOwnerForm = nullptr;
Windows::LinkId g_soundOwner = 0;

// Another sound takes the shared player: the window that owned the last one no longer stops it.
void releaseSound()
{
    g_soundOwnerForm = nullptr;
    if (g_soundOwner != 0)
        Windows::RemoveLink(std::exchange(g_soundOwner, 0));
}

void stopSound()
{
    PlayQueuePos = 0;
    ClearTable(PlayQueue, PlayQueueCount);
    MMControl* player = SharedPlayer();
    if (player && player->Mode() == mciModePlay)
        player->Close();
}

void playOnShared(const QString& path, qint16 code);

void runQueueEndStep(QueueEndStep which)
{
    // Called through a copy: the step may unload its window.
    if (const auto step = g_queueEndSteps.Value(which))
        step();
}

// A sound under "Phonetic Symbols" is a syllable, whose tone is shown. Either
// separator counts, in any case.
bool isSymbolsPath(const QString& path)
{
    return path.contains(QLatin1String("Symbols/"), Qt::CaseInsensitive)
        || path.contains(QLatin1String("Symbols\\"), Qt::CaseInsensitive);
}

// Asks for a report of the next command only when a step is to follow the sound.
void startPlay(MMControl* player, qint16 code)
{
    if (player)
        player->setNotify(code != 0);
    SoundCallbackCode = code;
    if (player)
        player->Play();
}

// The queue has ended: the read-aloud walk or the vocabulary drill goes on.
void endOfQueue()
{
    if (MMControl* player = SharedPlayer())
        player->Close();

    if (CurrentTask == 6) {
        const std::optional<int> listIndex = LessonListIndex();
        if (!listIndex)
            return;
        runQueueEndStep(*listIndex < 80 ? QueueEndText : QueueEndListening);
    } else if (CurrentTask == 3) {
        runQueueEndStep(QueueEndVocabulary);
    }
}

} // namespace

void SetSharedPlayer(const Form& owner, MMControl* player)
{
    g_player.Set(owner, player);
}

MMControl* SharedPlayer()
{
    return g_player.Value();
}

void SetToneDisplay(const Form& owner, std::function<void(const QString& tone)> show)
{
    g_toneDisplay.Set(owner, std::move(show));
}

void RegisterQueueEndStep(const Form& owner, QueueEndStep which, std::function<void()> step)
{
    g_queueEndSteps.Set(owner, which, std::move(step));
}

bool HasQueueEndStep(QueueEndStep which)
{
    return g_queueEndSteps.Contains(which);
}

void SetLessonListIndexSource(const Form& owner, std::function<int()> listIndex)
{
    g_lessonListIndex.Set(owner, std::move(listIndex));
}

std::optional<int> LessonListIndex()
{
    if (const auto listIndex = g_lessonListIndex.Value())
        return listIndex();
    return std::nullopt;
}

void ShowTone(const QString& tone)
{
    if (const auto show = g_toneDisplay.Value())
        show(tone);
}

void StopWithWindow(const Form& owner)
{
    releaseSound();
    g_soundOwnerForm = &owner;
    g_soundOwner = Windows::AddLink(owner, [] {
        g_soundOwner = 0;
        g_soundOwnerForm = nullptr;
        stopSound();
    });
}

void StopWindowSound(const Form& owner)
{
    if (g_soundOwner == 0 || g_soundOwnerForm != &owner)
        return;
    releaseSound();
    stopSound();
}

void PlaySound(const QString& path, qint16 code)
{
    releaseSound();
    playOnShared(path, code);
}

namespace
{

void playOnShared(const QString& path, qint16 code)
{
    MMControl* player = SharedPlayer();
    if (player) {
        player->Close();
        player->setFileName(path);
        player->Open();
    }
    startPlay(player, code);
    if (isSymbolsPath(path))
        ShowTone(PlayingTone);
}

} // namespace

void ReplaySound(qint16 code)
{
    releaseSound();
    MMControl* player = SharedPlayer();
    if (player)
        player->Prev();
    startPlay(player, code);
    if (player && isSymbolsPath(player->FileName()))
        ShowTone(PlayingTone);
}

void QueueSyllables(const QString& s)
{
    if (s.isEmpty())
        return;
    releaseSound();
    PlayQueuePos = 0;
    ClearTable(PlayQueue, PlayQueueCount);

    // A digit closes the syllable written before it; text after the last digit is dropped.
    QString pending;
    for (const QChar c : s) {
        if (!IsDigitChar(c)) {
            pending += c;
            continue;
        }
        if (CountIsFull(PlayQueueCount))
            break;
        const QString digit(c);
        PlayQueue.appendEntry({ digit, TrimBlanks(pending) + (c == u'0' ? QStringLiteral("1") : digit) });
        ++PlayQueueCount;
        pending.clear();
    }
    // A final "er1" plays the "er2" recording.
    if (PlayQueueCount >= 1 && PlayQueue(1, PlayQueueCount) == QLatin1String("er1"))
        PlayQueue(1, PlayQueueCount) = QStringLiteral("er2");

    PlayNextSyllable();
}

void PlayNextSyllable()
{
    // The numbers tool keeps its own list in the same table; never read past it.
    if (PlayQueuePos < PlayQueueCount && PlayQueuePos < PlayQueue.entries()) {
        ++PlayQueuePos;
        PlayingTone = PlayQueue(0, PlayQueuePos);
        const QString name = PlayQueue(1, PlayQueuePos);
        // The next syllable of the same queue: whoever started it still owns it.
        playOnShared(AppFolder + SyllableRecording(name), 15);
        return;
    }
    endOfQueue();
}
