#pragma once

// A full-size course made up from a seed (text files only, no recordings): 140
// lessons with words, texts and questions, the title file, 20 vocabulary files and the
// spoken-sentence files, all enciphered as the program reads them. Used by the tests
// and benchmarks that need a course of realistic size.

#include <QString>
#include <QtGlobal>

struct SyntheticCourseSummary {
    bool ok = false; // every file was written
    int files = 0; // files written
    int lessonWords = 0; // word records of the 140 lesson word files
    int vocabularyWords = 0; // word records of the 20 vocabulary files
    int exampleSentences = 0; // text lines after the title lines of the 140 lesson texts
    int categorisedSentences = 0; // sentences of Spoken/Script_1..20
    int plainSentences = 0; // sentences of Spoken/Script1..11
};

// Writes the course under folder (created when missing). The same seed and scale give
// the same files; scale multiplies the number of entries of each vocabulary file.
SyntheticCourseSummary MakeSyntheticCourse(const QString& folder, quint32 seed, double scale = 1.0);
