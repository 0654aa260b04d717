#pragma once

// The front end of the shared sound player: sounds with a completion code, the
// syllable queue that speaks tone-numbered pinyin, and the tone display.

#include <QString>
#include <functional>
#include <optional>

class Form;
class MMControl;

void PlaySound(const QString& path, qint16 code);
void ReplaySound(qint16 code);
void QueueSyllables(const QString& s);
void PlayNextSyllable();
void ShowTone(const QString& tone);

// The sound just started on the shared player (a recording or a syllable queue) ends
// with the window that started it: while no other sound has been started since, the
// window's unload empties the queue and closes the player if it still plays.
void StopWithWindow(const Form& owner);
// The window's unload calls it first: the sound it owns ends now, not after the rest of its unload.
void StopWindowSound(const Form& owner);

// The backdrop registers its shared player and its tone display: links that end when
// it unloads (an empty value ends them sooner).
void SetSharedPlayer(const Form& owner, MMControl* player);
MMControl* SharedPlayer();
void SetToneDisplay(const Form& owner, std::function<void(const QString& tone)> show);

// The end of a syllable queue goes on in the window of the activity: in the read-aloud
// task (6) the text window of lessons 1 to 80 or the listening window, as the lesson
// chooser's list shows; in the vocabulary drill (3) the drill. Each window registers
// its step while it is loaded; a window that is not loaded has none, and nothing runs.
enum QueueEndStep : qint16 {
    QueueEndText = 1, // the text window's read-aloud walk goes on
    QueueEndListening = 2, // the listening window's read-aloud walk goes on
    QueueEndVocabulary = 3, // the vocabulary drill's next word
};
void RegisterQueueEndStep(const Form& owner, QueueEndStep which, std::function<void()> step);
bool HasQueueEndStep(QueueEndStep which);
// The lesson chooser's list position, which the chooser gives while it is loaded.
void SetLessonListIndexSource(const Form& owner, std::function<int()> listIndex);
std::optional<int> LessonListIndex();
