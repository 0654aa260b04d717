#include "core/Sound.h"

#include "core/Module1.h"

namespace {

MMControl* g_player = nullptr;
std::function<void(const QString&)> g_toneDisplay;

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

// The player commands come with the media control.
void PlaySound(const QString&, qint16 code)
{
    SoundCallbackCode = code;
}

void ReplaySound(qint16 code)
{
    SoundCallbackCode = code;
}

void QueueSyllables(const QString&) {}

void PlayNextSyllable() {}
