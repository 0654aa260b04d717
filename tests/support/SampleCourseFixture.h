#pragma once

#include "support/ChooserFixture.h"

#include "core/CourseData.h"
#include "core/Module1.h"

#include <QProcess>
#include <QTemporaryDir>

// The chooser fixture on the sample course's text files, made by the maker script's text-only mode (titles, texts,
// words, questions); recordings are stood in for per test.
class SampleCourseFixture : public ChooserFixture
{
protected:
    void SetUp() override
    {
        ChooserFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(makeTextOnlyCourse());
        ProgressBar a, b, c;
        LoadTitles({ a, b, c });
        LoadVocabulary({ a, b, c });
        ASSERT_GT(LessonVocabCount, 0);
    }

    // The maker script's text-only mode into the program folder (node is a build dependency).
    void makeTextOnlyCourse()
    {
        ASSERT_TRUE(m_work.isValid());
        QProcess process;
        process.start(QStringLiteral(NODE_PATH),
            { QStringLiteral(MAKE_SAMPLE_SCRIPT), QStringLiteral("--text-only"), QStringLiteral("--source"),
                QStringLiteral(SAMPLE_COURSE_SOURCES), QStringLiteral("--out"), m_dir.path(), QStringLiteral("--work"),
                m_work.path(), QStringLiteral("--coursemaker"), QStringLiteral(COURSEMAKER_PATH) });
        ASSERT_TRUE(process.waitForStarted(30000)) << "node could not be started";
        ASSERT_TRUE(process.waitForFinished(120000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    // The lesson as the chooser opens it, with a recording for each line (the text-only course has none).
    void openLesson(int n, qint16 task)
    {
        pick(n, qint16(n), task);
        ASSERT_GT(TextLineCount, 1);
        for (int k = 1; k <= TextLineCount; ++k)
            writeFile(QStringLiteral("Lessons/Sound/Lesson_%1/%2.wav").arg(n).arg(k), QByteArray());
    }

    MMControl& shared() { return backdrop().MMControl1; }

    QTemporaryDir m_work;
};
