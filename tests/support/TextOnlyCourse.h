#pragma once

#include "core/Module1.h"
#include "support/FakePlayer.h"
#include "support/TimingFiles.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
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
    // Only ends a hung run: a sanitized build on a machine busy several times over took more than two minutes.
    ASSERT_TRUE(process.waitForFinished(480000)) << "make-sample.mjs --text-only did not finish";
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// What the text-only course lacks for listening lesson n of the given number of sentences, stood in under folder: its
// recording (the fake player gives its length), its sentence timings (each sentence sentenceMs long after a gap of
// gapMs) and four pictures.
inline void StandInListeningLesson(
    const QString& folder, int n, int sentences, FakePlayer& player, qint32 sentenceMs = 2000, qint32 gapMs = 500)
{
    ASSERT_GT(sentences, 0);
    QList<std::pair<qint32, qint32>> spans;
    for (int k = 0; k < sentences; ++k)
        spans.append({ gapMs + k * (sentenceMs + gapMs), (k + 1) * (sentenceMs + gapMs) });
    const auto write = [&folder](const QString& relative, const QByteArray& bytes) {
        const QString file = folder + QLatin1Char('/') + relative;
        QDir().mkpath(file.section(QLatin1Char('/'), 0, -2));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
        out.write(bytes);
    };
    write(QStringLiteral("Lessons/Script/Lesson_%1/yeap.zem").arg(n), TimingBytes(spans));
    write(QStringLiteral("Lessons/Sound/%1.mp3").arg(n), QByteArray("ID3"));
    player.setLength(folder + QStringLiteral("/Lessons/Sound/%1.mp3").arg(n), spans.last().second + gapMs);
    const QString pictures = folder + QStringLiteral("/Lessons/Picture/Lesson_%1").arg(n);
    QDir().mkpath(pictures);
    for (int k = 1; k <= 4; ++k) {
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(60 * k, 180, 220));
        ASSERT_TRUE(image.save(pictures + QStringLiteral("/%1.jpg").arg(k), "JPG"));
    }
}

// A translation of the lesson open in the chooser that task 1 accepts for a text of textLength characters: every new
// word's meaning, then more until it is half as long as the text.
inline QString PassingTranslation(qsizetype textLength)
{
    QString translation;
    for (int i = 1; i <= WordCount; ++i)
        translation += WordTable(1, i) + QStringLiteral(". ");
    while (2 * translation.size() < textLength)
        translation += QStringLiteral("And so on. ");
    return translation;
}
