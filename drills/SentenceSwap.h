#pragma once

// The wrong sentences of the sentence-finding task: the sentence with two of its
// characters changed round. Punctuation, blanks and digits never move.

#include <QString>

// A character that may be changed round.
bool Swappable(QChar c);

// True when the sentence holds two different characters that may be changed round.
bool CanSwap(const QString& s);

// The sentence with two different swappable characters, drawn at random, changed round;
// a sentence where none can be changed round comes back as it is.
QString SwapTwo(const QString& s);
