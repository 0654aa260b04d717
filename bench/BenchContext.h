#pragma once

// What the benchmarks share: the course folders they run on, how long they run, and
// the measurements the closing table is made from.

#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <chrono>
#include <map>
#include <string>
#include <vector>

struct BenchOptions {
    QString course; // the full-size course: load, spoken sentences, memory
    QString indexCourse; // the course whose vocabulary (at most 32,767 entries) feeds the index growth
    QString strokes; // a folder holding the stroke files (Characters/N.zem); none: a synthetic file
    bool smoke = false; // one iteration of each, goals not enforced
    int repetitions = 5;
    double minTime = 0.5; // seconds of each repetition
};

BenchOptions& Options();

// Seconds per iteration of each repetition, by benchmark name (filled by the reporter).
std::map<std::string, std::vector<double>>& RunTimes();
// Single measurements in seconds (sound hand-overs), by name.
std::map<std::string, std::vector<double>>& Samples();
// Values the benchmarks note for the table (entry counts, sizes), by name.
std::map<std::string, double>& Notes();

double Median(std::vector<double> values);

using Clock = std::chrono::steady_clock;

// A duration of the clock in seconds.
inline double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Ends an event loop that has waited too long, and says whether it did.
class LoopGuard
{
public:
    explicit LoopGuard(QEventLoop& loop)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, &loop, [this, &loop] {
            m_timedOut = true;
            loop.quit();
        });
    }
    void start(int milliseconds) { m_timer.start(milliseconds); }
    bool timedOut() const { return m_timedOut; }

private:
    QTimer m_timer;
    bool m_timedOut = false;
};
