#pragma once

// The read-aloud walk of task 6 through a lesson text, shared by the two reading
// windows: from a position in the text, the next word the lesson knows (its new words
// first, then the lesson vocabulary), and the syllables of a word within its entry.

#include <QString>

struct WalkStep {
    // The text was passed: the walk has ended.
    bool End = false;
    QString Word;
    // Entry of the lesson's words (Source) or of the vocabulary.
    int Index = 0;
    bool Source = false;
    // The related list also searches the other entries holding the word.
    bool Search = false;
    // Where the word starts (from 1), or past the text at the end.
    int ScanPos = 0;
};

// The next word of text at or after scanPos (from 1, up to textLength): characters that
// are not Chinese and characters no lesson word holds are passed over.
WalkStep NextWalkWord(const QString& text, int textLength, int scanPos);

// The syllables of word inside its entry's tone-numbered pinyin, joined: the entry's
// Chinese without punctuation gives the word's place; empty when none belongs to it.
QString WordSyllables(const QString& word, const QString& entryChinese, const QString& entryPinyin);

// The syllables of a walked word from the entry the walk found it in (the lesson's words
// when source, else the vocabulary); empty for an entry out of range.
QString WalkedWordSyllables(const QString& word, int index, bool source);
