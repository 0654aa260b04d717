#pragma once

// The completion dispatch of the shared player: a table from completion code to the
// step that runs when a sound started with that code has ended successfully.

#include <QtGlobal>
#include <functional>

using CompletionStep = std::function<void()>;

// A window registers its step while it is loaded and removes it when it unloads. Only
// codes 2, 6, 7, 15 and 16 take a step; others are ignored. Code 15 (PlayNextSyllable)
// is registered from the start.
void RegisterCompletionStep(qint16 code, CompletionStep step);
void UnregisterCompletionStep(qint16 code);

// The shared player's completion event: runs the step of SoundCallbackCode when
// notifyCode is 1; anything else runs nothing.
void DispatchCompletion(int notifyCode);

// Puts the table back to its built-in steps, code 15 running PlayNextSyllable (tests).
void ResetCompletionSteps();
