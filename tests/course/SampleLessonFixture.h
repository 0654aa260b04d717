#pragma once

#include "support/SampleCourseFixture.h"

#include "core/Module1.h"
#include "platform/base/Random.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringConverter>
#include <QTextStream>

#include <memory>
#include <random>

// The sample course's text files with what a lesson's tasks need besides them stood in: a recording for each line
// of a text lesson; for a listening lesson its recording, its sentence timings and its pictures. What the learner
// knows of a lesson (its title and sentences) is read from the lesson's own source.
class SampleLessonFixture : public SampleCourseFixture
{
protected:
    // The stood-in recording of a listening lesson: each sentence 2 s long, 0.5 s apart.
    static constexpr qint32 SentenceMs = 2000;
    static constexpr qint32 GapMs = 500;

    static bool listening(int n) { return n >= 81; }

    // The lesson opened in the chooser at (n, task) with its stood-in files.
    void openSampleLesson(int n, qint16 task)
    {
        ASSERT_NO_FATAL_FAILURE(openLesson(n, task));
        if (!listening(n))
            return;
        ASSERT_NO_FATAL_FAILURE(StandInListeningLesson(m_dir.path(), n, TextLineCount, player, SentenceMs, GapMs));
    }

    // Which line of the text the last play of control speaks: the line's own recording, or its span of the lesson's.
    int heardLine(const MMControl* control) const
    {
        const QList<MMCommandRecord> commands = player.commands(control);
        for (auto it = commands.crbegin(); it != commands.crend(); ++it) {
            if (it->command != QLatin1String("Play"))
                continue;
            const QRegularExpressionMatch line
                = QRegularExpression(QStringLiteral("Lesson_\\d+[/\\\\](\\d+)\\.wav$")).match(it->fileName);
            if (line.hasMatch())
                return line.captured(1).toInt();
            if (it->fileName.endsWith(QStringLiteral(".mp3")) && it->from && it->to) {
                const int k = (*it->from - GapMs) / (SentenceMs + GapMs) + 1;
                const bool whole
                    = *it->from == GapMs + (k - 1) * (SentenceMs + GapMs) && *it->to == k * (SentenceMs + GapMs);
                return whole ? k : 0;
            }
            return 0;
        }
        return 0;
    }

    // The lesson's source: its title (listening lessons) and its sentences, the Chinese of each line.
    struct Source {
        QString title;
        QStringList lines;
    };

    static Source lessonSource(int n)
    {
        Source s;
        QFile file(QStringLiteral(SAMPLE_COURSE_SOURCES "/lessons/lesson%1.txt").arg(n));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return s;
        QTextStream in(&file);
        in.setEncoding(QStringConverter::Utf8);
        QString section;
        while (!in.atEnd()) {
            const QString line = in.readLine();
            if (line.startsWith(QStringLiteral("//")))
                continue;
            if (line.startsWith(QLatin1Char('['))) {
                section = line;
                continue;
            }
            const QString chinese = line.section(QLatin1Char('\t'), 0, 0);
            if (section == QLatin1String("[title]") && !chinese.isEmpty())
                s.title = chinese;
            else if (section == QLatin1String("[text]") && !chinese.isEmpty())
                s.lines.append(chinese);
        }
        return s;
    }

    static QString withoutBlanks(QString s)
    {
        s.removeIf([](QChar c) { return c.isSpace(); });
        return s;
    }

    // A fixed random source for the run.
    static void seed(unsigned s)
    {
        auto engine = std::make_shared<std::mt19937>(s);
        SetRandomSource([engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); });
    }
};
