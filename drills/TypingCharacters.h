#pragma once

// The data of the typing task: the lesson's new characters with the syllable each is read
// with in the lesson's words, and the candidates the input offers for typed letters.

#include <QList>
#include <QString>

struct TypingCharacter {
    QString Char;
    // One dotted tone-numbered syllable ("h.ao3"); empty when no word gives one.
    QString Pinyin;
};

// Each character of chars with its syllable from the first word of WordTable that holds it.
QList<TypingCharacter> TypingCharactersOf(const QString& chars);

struct PinyinCandidate {
    QString Char;
    QString Letter;
    QString Syllable;
    QString Tone;
    QString SoundTone;
};

// The characters of CharacterIndex with a reading spelt as typed, then those with a reading
// that begins with it, each entry at most once in each pass, in index order.
QList<PinyinCandidate> CandidatesFor(const QString& typed);
