// The dialogue file of any bytes: the dialogues are made without leaving their tables, each with its question and
// answers in both languages, and every recording it names stays in the dialogues' sound folder.
#include "core/CourseFile.h"
#include "core/DialogFile.h"
#include "core/Module1.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QDir>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetUpFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input is placed as the dialogue file and then read through the course reader under the
    // tag "SP", so the parser sees only the lines that reader yields.
    PlaceInput(QStringLiteral("Spoken/Script.zem"), data, size);
    // The reader's lines are copied one by one into a QStringList, the form ParseDialogScript
    // takes.
    QStringList lines;
    for (const QString& line :
        ReadCourseFile(AppFolder + QStringLiteral("Spoken/Script.zem"), QStringLiteral("SP"), 0).lines)
        lines.append(line);
    const DialogScript script = ParseDialogScript(lines);
    const QString soundFolder = QDir::cleanPath(AppFolder + QStringLiteral("Spoken/Sound")) + QLatin1Char('/');

    // Counts the answerless dialogues met so far and also indexes the next entry expected in
    // WithoutAnswers, so that list must hold exactly their numbers, in rising order.
    int withoutAnswers = 0;
    for (int d = 1; d <= script.Dialogs.size(); ++d) {
        const DialogRecord& dialog = script.Dialogs(d);
        // Each dialogue holds AnswerCount + 1 texts in each language, column 0 and then one per
        // answer; with 2 answers there are 3 Chinese and 3 English texts.
        if (dialog.AnswerCount < 0 || dialog.Chinese.size() != dialog.AnswerCount + 1
            || dialog.English.size() != dialog.AnswerCount + 1)
            FuzzFailure("answers and texts differ");
        for (int column = 0; column <= dialog.AnswerCount; ++column) {
            // Row 1 of Texts is the Chinese text and row 2 the English, column for column.
            if (dialog.Texts(1, column) != dialog.Chinese.at(column)
                || dialog.Texts(2, column) != dialog.English.at(column))
                FuzzFailure("a text not where its row and column say");
            // cleanPath folds away any ".." a text could add, and soundFolder ends in "/", so
            // neither an escaping path nor a sibling such as "Sound2" passes the prefix check.
            const QString sound = QDir::cleanPath(DialogSoundFile(dialog.English.at(column)));
            if (!sound.startsWith(soundFolder))
                FuzzFailure("a recording outside the sound folder");
        }
        if (dialog.AnswerCount == 0) {
            if (withoutAnswers >= script.WithoutAnswers.size() || script.WithoutAnswers.at(withoutAnswers) != d)
                FuzzFailure("a dialogue without answers not listed");
            ++withoutAnswers;
        }
    }
    // Entries left over in WithoutAnswers name dialogues that have answers or do not exist.
    if (withoutAnswers != script.WithoutAnswers.size())
        FuzzFailure("a listed dialogue that has answers");
    if (script.SkippedLines < 0)
        FuzzFailure("a negative count of skipped lines");
    return 0;
}
