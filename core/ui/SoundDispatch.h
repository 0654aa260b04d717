#pragma once

// The completion dispatch of the shared player: a table from completion code to the
// step that runs when a sound started with that code has ended successfully.

#include <QtGlobal>
#include <functional>

class Form;

using CompletionStep = std::function<void()>;

// A window registers its step while it is loaded: the step is a link of the window and
// ends when it unloads. Only codes 2, 6, 7, 15 and 16 take a step; others are ignored.
// Code 15 (PlayNextSyllable) is built in; a window's step for it replaces it until the
// window unloads.
void RegisterCompletionStep(const Form& owner, qint16 code, CompletionStep step);
void UnregisterCompletionStep(qint16 code);

// The shared player's completion event: runs the step of SoundCallbackCode when the
// sound is over (notifyCode 1, or 8 for a sound that could not be played, so a missing
// recording is passed over); a sound cut off by another command runs nothing.
void DispatchCompletion(int notifyCode);

// Takes every window's step out of the table, leaving the built-in one (tests).
void ResetCompletionSteps();
