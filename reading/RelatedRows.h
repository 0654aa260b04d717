#pragma once

// The rows of the related-expressions list, as functions of the course tables: the
// related words of a new word, of a character being typed, and of a word reached by the
// read-aloud walk.

#include <QList>
#include <QString>

struct RelatedRow {
    QString Chinese;
    QString Pinyin; // with tone marks, or empty
    QString English;
    QString Pinyin1; // the tone-numbered pinyin the row is spoken from
};

// A new word of the lesson (at most 20 rows over the whole vocabulary): entries that
// share its characters, but not those meaning english.
QList<RelatedRow> NewWordRelations(const QString& word, const QString& english);

// A character being typed (at most 10 rows): vocabulary entries containing it.
QList<RelatedRow> TypedCharacterRelations(const QString& word, bool withPinyin);

// A walked word (at most 10 rows): entry index of the lesson's words (source true) or of
// the vocabulary first, then, with search, the other entries of the same table that
// contain the word.
QList<RelatedRow> WalkedWordRelations(const QString& word, bool withPinyin, int index, bool source, bool search);

// How one syllable of tone-numbered pinyin is spoken: the tone shown and the recording.
struct SyllableSound {
    QString Tone;
    QString File; // under the program folder
};
SyllableSound SyllableSoundOf(const QString& pinyin);
