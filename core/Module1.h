#pragma once

// The program-wide state: plain variables that every window reads and writes directly.
// Integers are 16-bit signed, tables are indexed from 1, two-dimensional tables are
// indexed (field, entry).

#include "core/Arrays.h"

#include <QString>
#include <utility>

// A reading of a character in the character index.
struct CharReading {
    QString Letter; // first character of Syllable; upper-cased it names the recordings' folder
    QString Dotted; // the syllable as written, with the dot before the marked vowel
    QString Syllable; // Dotted without punctuation: the stem of the recording's name
    QString Tone; // the tone shown; "0" for the neutral tone and for no digit
    QString SoundTone; // the tone of the recording's name; "1" for the neutral tone, empty without digit
    QString SourceTone; // the tone digit as written, empty when there was none
};

struct CharacterEntry {
    QString Char;
    qint16 ReadingCount = 0;
    Array1<CharReading> Readings;
};

struct SpokenSentence {
    QString Pinyin;
    QString Chinese;
    QString English;
    qint16 Category = 0; // 1 to 20, or 0 for a sentence of a plain file
};

// One blank of the fill-in-the-blanks exercise.
struct BlankEntry {
    QString Correct;
    QString Given;
};

// Activity codes held in CurrentTask.
enum ActivityCode : qint16 {
    ActivityNone = 0, // a lesson window has closed
    ActivityNewWords = 8,
    ActivityToolClosed = 10,
    ActivityPinyinChart = 11,
    ActivityNumbers = 12,
    ActivitySentences = 13,
    ActivityDialogues = 14,
    ActivitySurnames = 15,
    ActivityChat = 16,
    ActivityWriting = 17,
};

// The program-wide variables, grouped in one record whose members hold their start
// values; each variable keeps its own name, bound to its member below.
struct ProgramState {
    // Activity and progress.
    qint16 CurrentTask = 0;
    qint16 OpenLesson = 0;
    qint16 ProgressLesson = 0;
    qint16 ProgressTask = 0;

    // Course tables, filled once at start by the loading window.
    Array1<QString> LessonTitles;
    Array2<QString, 2> VocabWords; // 0: Chinese, 1: " English "
    Array2<qint16, 2> VocabSource; // 0: kind (1 lesson, 2 additional file), 1: lesson or file number
    Array1<QString> VocabPinyin;
    qint16 VocabCount = 0;
    qint16 VocabPinyinCount = 0;
    qint16 LessonVocabCount = 0;
    Array1<QString> ExampleSentences;
    Array1<qint16> ExampleSentenceLesson;
    qint16 ExampleSentenceCount = 0;
    Array1<CharacterEntry> CharacterIndex;
    qint16 CharacterCount = 0;

    // The lesson open in the lesson chooser.
    Array2<QString, 3> WordTable; // 0: Chinese, 1: English, 2: pinyin
    qint16 WordCount = 0;
    Array1<QString> TextLines;
    qint16 TextLineCount = 0;
    QString TextTitle;

    // Output of the data-file reader, valid until its caller has copied it.
    Array1<QString> FileLines;
    qint16 FileLineCount = 0;

    // The shared sound player.
    Array2<QString, 2> PlayQueue; // 0: tone digit, 1: sound name (the numbers tool keeps its codes in field 1)
    qint16 PlayQueueCount = 0;
    qint16 PlayQueuePos = 0;
    QString PlayingTone;
    qint16 SoundCallbackCode = 0;

    // Spoken sentences, loaded on first use.
    Array1<SpokenSentence> SpokenSentences;
    qint16 SpokenCount = 0;
    qint16 SpokenCategorisedCount = 0;
    bool SpokenLoaded = false;

    // The program folder (with a trailing "/") and the output of SplitSyllables.
    QString AppFolder;
    Array1<QString> SyllableTokens;

    // Values held for windows of other parts of the program.
    qint16 BlankCount = 0;
    Array1<BlankEntry> Blanks; // entries 1 to BlankCount
    int ChatMessageCount = 0; // not 16-bit: a long chat never wraps it
    QString ChartLetter;
    qint16 ChartCount = 0;
    Array1<QString> SyllableTable;
    bool HideExamples = false;
    bool VocabularyDrillOpen = false;
};

inline ProgramState programState;

// Activity and progress.
inline qint16& CurrentTask = programState.CurrentTask;
inline qint16& OpenLesson = programState.OpenLesson;
inline qint16& ProgressLesson = programState.ProgressLesson;
inline qint16& ProgressTask = programState.ProgressTask;

// Course tables, filled once at start by the loading window.
inline Array1<QString>& LessonTitles = programState.LessonTitles;
inline Array2<QString, 2>& VocabWords = programState.VocabWords;
inline Array2<qint16, 2>& VocabSource = programState.VocabSource;
inline Array1<QString>& VocabPinyin = programState.VocabPinyin;
inline qint16& VocabCount = programState.VocabCount;
inline qint16& VocabPinyinCount = programState.VocabPinyinCount;
inline qint16& LessonVocabCount = programState.LessonVocabCount;
inline Array1<QString>& ExampleSentences = programState.ExampleSentences;
inline Array1<qint16>& ExampleSentenceLesson = programState.ExampleSentenceLesson;
inline qint16& ExampleSentenceCount = programState.ExampleSentenceCount;
inline Array1<CharacterEntry>& CharacterIndex = programState.CharacterIndex;
inline qint16& CharacterCount = programState.CharacterCount;

// The lesson open in the lesson chooser.
inline Array2<QString, 3>& WordTable = programState.WordTable;
inline qint16& WordCount = programState.WordCount;
inline Array1<QString>& TextLines = programState.TextLines;
inline qint16& TextLineCount = programState.TextLineCount;
inline QString& TextTitle = programState.TextTitle;

// Output of the data-file reader, valid until its caller has copied it.
inline Array1<QString>& FileLines = programState.FileLines;
inline qint16& FileLineCount = programState.FileLineCount;

// The shared sound player.
inline Array2<QString, 2>& PlayQueue = programState.PlayQueue;
inline qint16& PlayQueueCount = programState.PlayQueueCount;
inline qint16& PlayQueuePos = programState.PlayQueuePos;
inline QString& PlayingTone = programState.PlayingTone;
inline qint16& SoundCallbackCode = programState.SoundCallbackCode;

// Spoken sentences, loaded on first use.
inline Array1<SpokenSentence>& SpokenSentences = programState.SpokenSentences;
inline qint16& SpokenCount = programState.SpokenCount;
inline qint16& SpokenCategorisedCount = programState.SpokenCategorisedCount;
inline bool& SpokenLoaded = programState.SpokenLoaded;

// The program folder (with a trailing "/") and the output of SplitSyllables.
inline QString& AppFolder = programState.AppFolder;
inline Array1<QString>& SyllableTokens = programState.SyllableTokens;

// Values held for windows of other parts of the program.
inline qint16& BlankCount = programState.BlankCount;
inline Array1<BlankEntry>& Blanks = programState.Blanks;
inline int& ChatMessageCount = programState.ChatMessageCount;
inline QString& ChartLetter = programState.ChartLetter;
inline qint16& ChartCount = programState.ChartCount;
inline Array1<QString>& SyllableTable = programState.SyllableTable;
inline bool& HideExamples = programState.HideExamples;
inline bool& VocabularyDrillOpen = programState.VocabularyDrillOpen;

// Puts every variable back to its value at program start (tests).
void ResetProgramState();

// A table and its count, set together: the count follows the entries (at most 32,767).
template <class T> void SetTable(Array1<T>& table, qint16& count, Array1<T> entries)
{
    count = qint16(qMin(entries.size(), int(MaxCount)));
    table = std::move(entries);
}

template <class T, int Fields> void SetTable(Array2<T, Fields>& table, qint16& count, Array2<T, Fields> entries)
{
    count = qint16(qMin(entries.entries(), int(MaxCount)));
    table = std::move(entries);
}

template <class Table> void ClearTable(Table& table, qint16& count)
{
    table.clear();
    count = 0;
}
