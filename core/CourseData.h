#pragma once

// The course's start-up load: the lesson titles, the vocabulary with the example
// sentences, and the character index, each moving the loading window's bars on.

#include <QString>
#include <memory>

class DataFilePrefetch;

class ProgressBar;

// The loading window's bars.
struct LoadingBars {
    ProgressBar& vocabulary; // a step per word file, to 160
    ProgressBar& sentences; // a step per lesson's sentence file, to 140
    ProgressBar& characters; // a step per word indexed
};

// Starts reading ahead the files that the three steps below read, in their order.
std::unique_ptr<DataFilePrefetch> PrefetchCourseFiles();

void LoadTitles(const LoadingBars& bars);
void LoadVocabulary(const LoadingBars& bars);
void BuildCharacterIndex(const LoadingBars& bars);

// "huan1 ying2 shi3 yong4 " followed by the product's name in pinyin.
QString WelcomePhrase();
