#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The sample course's text files (titles, texts, words, questions, everyday sentences) made into folder by the maker
// script's text-only mode, with work as its scratch folder; no recordings, timings or pictures. Node.js is a build
// dependency, so its absence fails the test. Only the course tests have the paths it needs.
inline void MakeTextOnlyCourse(const QString& folder, const QTemporaryDir& work)
{
    ASSERT_TRUE(work.isValid());
    QProcess process;
    process.start(QStringLiteral(NODE_PATH),
        { QStringLiteral(MAKE_SAMPLE_SCRIPT), QStringLiteral("--text-only"), QStringLiteral("--source"),
            QStringLiteral(SAMPLE_COURSE_SOURCES), QStringLiteral("--out"), folder, QStringLiteral("--work"),
            work.path(), QStringLiteral("--coursemaker"), QStringLiteral(COURSEMAKER_PATH) });
    ASSERT_TRUE(process.waitForStarted(30000))
        << "node could not be started (" << NODE_PATH << "): " << process.errorString().toStdString()
        << "; Node.js is needed to build the sample course (scripts/setup installs it)";
    ASSERT_TRUE(process.waitForFinished(120000)) << "make-sample.mjs --text-only did not finish";
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}
