#pragma once

// The front end of the shared sound player: sounds with a completion code, the
// syllable queue that speaks tone-numbered pinyin, and the tone display.

#include <QString>
#include <functional>

class MMControl;

void PlaySound(const QString& path, qint16 code);
void ReplaySound(qint16 code);
void QueueSyllables(const QString& s);
void PlayNextSyllable();
void ShowTone(const QString& tone);

// The backdrop registers its shared player and its tone display while it is loaded
// (nullptr / an empty function when it unloads).
void SetSharedPlayer(MMControl* player);
MMControl* SharedPlayer();
void SetToneDisplay(std::function<void(const QString& tone)> show);

// What the end of a syllable queue reaches in other windows. Each window sets its
// own members while it is loaded and clears them when it unloads; an empty member
// means the window is not loaded.
struct QueueEndHooks {
    std::function<int()> lessonListIndex; // Begin1.Combo1's list position
    std::function<QString()> textStartCaption; // Text.Command5's caption
    std::function<void()> startTextTimer5; // Text.Timer5 on
    std::function<QString()> listeningStartCaption; // ListeningTV.Command5's caption
    std::function<void()> startListeningTimer6; // ListeningTV.Timer6 on
    std::function<void()> vocabularyCommon05; // Vocabulary.Common05
};
QueueEndHooks& QueueEnd();
