#pragma once

// The eight options of the vocabulary drill for one word: its own meanings in random
// slots, and in every other slot a meaning (or one meaning of several) of another word of
// the run. No two options show the same text.

#include <QString>
#include <QStringList>
#include <array>

constexpr int DrillOptionCount = 8;

struct DrillOptions {
    // The word's meanings in order, each with the slot (0 to 7) that shows it.
    QStringList Meanings;
    std::array<int, DrillOptionCount> MeaningSlot {};
    // Per slot: the text shown (without padding), empty for a slot left without an
    // option; and whether it is one of the word's meanings.
    std::array<QString, DrillOptionCount> Text;
    std::array<bool, DrillOptionCount> Right {};
};

// The meanings of an English entry: cut at ";", each piece trimmed; empty and repeated
// pieces dropped, at most eight kept. An entry without any gives its trimmed self.
QStringList DrillMeanings(const QString& english);

// The options for word `current` (0-based) of the run's English entries, drawn with the
// program's random generator. A slot for which no unused text of another word is left
// stays empty, so a run of one word shows only its own meanings.
DrillOptions ChooseDrillOptions(const QStringList& english, int current);
