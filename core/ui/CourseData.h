#pragma once

// The course's start-up load: the lesson titles, the vocabulary with the example
// sentences, and the character index, each moving the loading window's bars on.

#include <QString>
#include <memory>
#include <thread>

class ProgressBar;

// The loading window's bars.
struct LoadingBars {
    ProgressBar& vocabulary; // a step per word file, to 160
    ProgressBar& sentences; // a step per lesson's sentence file, to 140
    ProgressBar& characters; // a step per word indexed
};

void LoadTitles(const LoadingBars& bars);
void LoadVocabulary(const LoadingBars& bars);
void BuildCharacterIndex(const LoadingBars& bars);

// "huan1 ying2 shi3 yong4 " followed by the product's name in pinyin.
QString WelcomePhrase();

// The three steps above done ahead on a thread of its own while the loading window waits,
// into tables of its own. The files are read there without messages or runs of random blanks:
// a course that needs either is loaded by the steps themselves.
class CourseLoadAhead
{
public:
    explicit CourseLoadAhead(const LoadingBars& bars);
    ~CourseLoadAhead();
    CourseLoadAhead(const CourseLoadAhead&) = delete;
    CourseLoadAhead& operator=(const CourseLoadAhead&) = delete;

    // Until the load ahead has ended.
    void Wait();
    // Once the load ahead has ended: when it needed nothing of the program and every file it
    // looked at is still as it was, moves its tables into the program, sets the bars as the
    // three steps leave them and returns true; otherwise changes nothing.
    bool Take(const LoadingBars& bars);

private:
    struct Result;
    std::unique_ptr<Result> m_result;
    std::thread m_worker;
};
