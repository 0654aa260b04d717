#pragma once

#include "support/ChooserFixture.h"
#include "support/TextOnlyCourse.h"

#include "core/Module1.h"
#include "core/ui/CourseData.h"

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

    // The maker script's text-only mode into the program folder.
    void makeTextOnlyCourse() { MakeTextOnlyCourse(m_dir.path(), m_work); }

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
