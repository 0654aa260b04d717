#pragma once

// The program-wide state: plain variables that every window reads and writes directly.
// Integers are 16-bit signed, tables are indexed from 1, two-dimensional tables are
// indexed (field, entry).

#include "core/Arrays.h"

#include <QString>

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

// Activity and progress.
extern qint16 CurrentTask;
extern qint16 OpenLesson;
extern qint16 ProgressLesson;
extern qint16 ProgressTask;

// Course tables, filled once at start by the loading window.
extern Array1<QString> LessonTitles;
extern Array2<QString, 2> VocabWords; // 0: Chinese, 1: " English "
extern Array2<qint16, 2> VocabSource; // 0: kind (1 lesson, 2 additional file), 1: lesson or file number
extern Array1<QString> VocabPinyin;
extern qint16 VocabCount;
extern qint16 VocabPinyinCount;
extern qint16 LessonVocabCount;
extern Array1<QString> ExampleSentences;
extern Array1<qint16> ExampleSentenceLesson;
extern qint16 ExampleSentenceCount;
extern Array1<CharacterEntry> CharacterIndex;
extern qint16 CharacterCount;

// The lesson open in the lesson chooser.
extern Array2<QString, 3> WordTable; // 0: Chinese, 1: English, 2: pinyin
extern qint16 WordCount;
extern Array1<QString> TextLines;
extern qint16 TextLineCount;
extern QString TextTitle;

// Output of the data-file reader, valid until its caller has copied it.
extern Array1<QString> FileLines;
extern qint16 FileLineCount;

// The shared sound player.
extern Array2<QString, 2> PlayQueue; // 0: tone digit, 1: sound name (the numbers tool keeps its codes in field 1)
extern qint16 PlayQueueCount;
extern qint16 PlayQueuePos;
extern QString PlayingTone;
extern qint16 SoundCallbackCode;

// Spoken sentences, loaded on first use.
extern Array1<SpokenSentence> SpokenSentences;
extern qint16 SpokenCount;
extern qint16 SpokenCategorisedCount;
extern bool SpokenLoaded;

// The program folder (with a trailing "/") and the output of SplitSyllables.
extern QString AppFolder;
extern Array1<QString> SyllableTokens;

// Values held for windows of other parts of the program.
extern qint16 BlankCount;
extern Array1<BlankEntry> Blanks; // entries 1 to BlankCount
extern qint16 ChatMessageCount;
extern QString ChartLetter;
extern qint16 ChartCount;
extern Array1<QString> SyllableTable;
extern bool HideExamples;
extern bool VocabularyDrillOpen;

// Puts every variable back to its value at program start (tests).
void ResetProgramState();
