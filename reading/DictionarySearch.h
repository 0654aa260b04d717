#pragma once

// The dictionary's search over the course vocabulary, its choice of a row, and the
// texts of its entry view, as functions of the course tables alone.

#include <QList>
#include <QString>
#include <QStringList>

enum class SearchMode { Pinyin, English, Chinese };

// Pinyin when the word ends in a digit, English when it starts with a Latin letter,
// else Chinese. The word is not empty.
SearchMode SearchModeOf(const QString& word);

// The vocabulary entries (numbers from 1, in vocabulary order) that the word finds.
// fullMatch other than 0 asks a Chinese word to equal the entry instead of being part of it.
QList<int> SearchVocabulary(const QString& word, int fullMatch);

// One row of the result list: the row number padded to three characters, then the
// entry's Chinese, English, pinyin, origin kind and lesson or file number.
struct ResultRow {
    QString Index;
    QString Chinese;
    QString English;
    QString Pinyin;
    QString Origin1;
    QString Origin2;
};

// The row of the n-th hit (from 1), vocabulary entry k.
ResultRow ResultRowOf(int n, int k);

// The row chosen after a search (from 0), or -1 for none: in the vocabulary drill the
// first row of the open lesson's number, otherwise the first row whose Chinese is the word.
int ChooseRow(const QList<ResultRow>& rows, const QString& word, bool drillOpen, int openLesson);

// A number read from the start of a text as the original toolkit's Val reads it (0 when
// the text does not start with one).
int LeadingNumber(const QString& text);

// The parts of a headword that are searched for: bracketed stretches are skipped,
// "." and ")" end a part, empty parts are dropped.
QStringList HeadwordParts(const QString& headword);

// Where Locate selects the headword's first part in the details text: from locateStart
// (from 1), once more from restart when not found. Selection start from 0.
struct LocateResult {
    bool found = false;
    int selStart = 0;
    int selLength = 0;
    int nextStart = 0;
};
LocateResult LocateHeadword(const QString& details, const QString& headword, int locateStart, int restart);

// The example lines of a headword: the sentences of its own lesson first, then those of
// other lessons up to 20 lines in all; "0" when there is none.
QString ExampleLines(const QString& headword, int ownLesson, int lastFullMatch);

// The details text of a row, given its example lines (empty when not built).
QString EntryDetails(const ResultRow& row, bool hideExamples, int currentTask, const QString& examples);

// How the entry view speaks a row: a one-character word as one recording on the
// dictionary's own player, any other word syllable by syllable on the shared player.
struct EntrySound {
    bool oneCharacter = false;
    QString syllables; // for the queue
    QString file; // relative to the program folder
    QString tone;
};
EntrySound EntrySoundOf(const ResultRow& row);
