#pragma once

// The syllables of the pinyin chart, compiled in: 23 groups named by a letter (A to Z
// without I, U and V), 400 entries in all. An entry is the lead, "|", the vowel that
// takes the tone mark, the tail and four flags saying in which of tones 1 to 4 the
// syllable is offered ("zhu|ang1011"); ü is written v.

#include <QChar>
#include <QString>
#include <vector>

struct SyllableGroup {
    QChar Letter;
    std::vector<const char*> Entries;
};

// Every group in chart order.
const std::vector<SyllableGroup>& SyllableGroups();

// Sets ChartCount and replaces SyllableTable with the group that ChartLetter names
// (exact, case-sensitive); any other letter leaves both as they were.
void FillSyllableTable();
