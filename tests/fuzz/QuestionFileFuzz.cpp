// A lesson's question file on any bytes: the questions are made without leaving their
// tables, each with as many flags as answers, and every short question is listed.
#include "core/ui/DataFile.h"
#include "drills/QuestionScript.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetUpFuzzing();
    SetUpFuzzingBoxes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = PlaceInput(QStringLiteral("Lessons/Script/Lesson_1/ogae.zem"), data, size);
    QStringList lines;
    for (const QString& line : ReadDataFileLines(path, QStringLiteral("RQ"), 0))
        lines.append(line);

    const QuestionScript script = ParseQuestionScript(lines);
    int shorts = 0;
    for (int q = 1; q <= script.Questions.size(); ++q) {
        const QuestionRecord& record = script.Questions(q);
        if (record.Count != record.Flags.size() || record.Texts.size() != record.Count + 1)
            FuzzFailure("answers and flags differ");
        for (int a = 1; a <= record.Count; ++a)
            if (record.Flags(a) != 0 && record.Flags(a) != 1)
                FuzzFailure("a flag neither right nor wrong");
        if (record.Count < 2) {
            if (shorts >= script.ShortQuestions.size() || script.ShortQuestions.at(shorts) != q)
                FuzzFailure("a short question not listed");
            ++shorts;
        }
    }
    if (shorts != script.ShortQuestions.size())
        FuzzFailure("a listed question that is not short");
    return 0;
}
