#include "core/Sound.h"

#include "core/Module1.h"
#include "core/Pinyin.h"
#include "platform/MMControl.h"

namespace
{

MMControl* g_player = nullptr;
std::function<void(const QString&)> g_toneDisplay;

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
        player->Command(QStringLiteral("Play"));
}

// The queue has ended: the read-aloud walk or the vocabulary drill goes on.
void endOfQueue()
{
    if (g_player)
        g_player->Command(QStringLiteral("Close"));

    const QueueEndHooks hooks = QueueEnd(); // a hook may unload its window
    if (CurrentTask == 6) {
        if (!hooks.lessonListIndex)
            return;
        const QString stop = QStringLiteral("Stop");
        if (hooks.lessonListIndex() < 80) {
            if (hooks.textStartCaption && hooks.startTextTimer5 && hooks.textStartCaption() == stop)
                hooks.startTextTimer5();
        } else {
            if (hooks.listeningStartCaption && hooks.startListeningTimer6 && hooks.listeningStartCaption() == stop)
                hooks.startListeningTimer6();
        }
    } else if (CurrentTask == 3) {
        if (hooks.vocabularyCommon05)
            hooks.vocabularyCommon05();
    }
}

} // namespace

void SetSharedPlayer(MMControl* player)
{
    g_player = player;
}

MMControl* SharedPlayer()
{
    return g_player;
}

void SetToneDisplay(std::function<void(const QString& tone)> show)
{
    g_toneDisplay = std::move(show);
}

QueueEndHooks& QueueEnd()
{
    static QueueEndHooks hooks;
    return hooks;
}

void ShowTone(const QString& tone)
{
    if (g_toneDisplay)
        g_toneDisplay(tone);
}

void PlaySound(const QString& path, qint16 code)
{
    MMControl* player = g_player;
    if (player) {
        player->Command(QStringLiteral("Close"));
        player->setFileName(path);
        player->Command(QStringLiteral("Open"));
    }
    startPlay(player, code);
    if (isSymbolsPath(path))
        ShowTone(PlayingTone);
}

void ReplaySound(qint16 code)
{
    MMControl* player = g_player;
    if (player)
        player->Command(QStringLiteral("Prev"));
    startPlay(player, code);
    if (player && isSymbolsPath(player->FileName()))
        ShowTone(PlayingTone);
}

void QueueSyllables(const QString& s)
{
    if (s.isEmpty())
        return;
    PlayQueuePos = 0;
    PlayQueueCount = 0;
    PlayQueue.clear();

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
        PlaySound(AppFolder + QStringLiteral("Phonetic Symbols/") + name.left(1).toUpper() + QLatin1Char('/') + name
                + QStringLiteral(".wav"),
            15);
        return;
    }
    endOfQueue();
}
