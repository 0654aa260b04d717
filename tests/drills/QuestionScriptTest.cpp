// The question file: a number starts a question, then its text, then its answers, "#" as the
// very first character marking a right one; broken files make fewer questions, never a crash.
#include "drills/QuestionScript.h"

#include <gtest/gtest.h>

namespace
{

QStringList lines(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* l : list)
        result.append(QString::fromUtf8(l));
    return result;
}

// "question|answer|#right answer" per question.
QStringList shape(const QuestionScript& s)
{
    QStringList result;
    for (const QuestionRecord& q : s.Questions) {
        QStringList parts { q.Texts.value(0) };
        EXPECT_EQ(q.Count, q.Flags.size());
        EXPECT_EQ(q.Texts.size(), q.Count + 1);
        for (int a = 1; a <= q.Count; ++a)
            parts.append((q.Flags(a) ? QStringLiteral("#") : QString()) + q.Texts.value(a));
        result.append(parts.join(QLatin1Char('|')));
    }
    return result;
}

} // namespace

TEST(QuestionScriptTest, NumbersStartQuestions)
{
    struct Case {
        const char* text;
        bool number;
    } cases[] = {
        { "1", true },
        { "  12  ", true },
        { "\t3", true },
        { "-2", true },
        { "+4", true },
        { "2.5", true },
        { ".5", true },
        { "7.", true },
        { "1e3", true },
        { "1E-3", true },
        { "2008", true },
        { "", false },
        { "   ", false },
        { "Infinity", false },
        { "NaN", false },
        { "inf", false },
        { "0x10", false },
        { "&H10", false },
        { "1,000", false },
        { "1 2", false },
        { "e5", false },
        { "1e", false },
        { "Question 1", false },
        { "１", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadsAsNumber(QString::fromUtf8(c.text)), c.number) << c.text;
}

TEST(QuestionScriptTest, ParsesQuestionsWithTheirMarkedAnswers)
{
    struct Case {
        const char* name;
        QStringList file;
        QStringList questions;
        QList<int> shortQuestions;
    } cases[] = {
        { "two answers, the first marked", lines({ "1", "What?", "#Yes", "No" }), { "What?|#Yes|No" }, {} },
        { "six answers kept whole", lines({ "1", "Q", "a", "#b", "c", "d", "#e", "#f" }), { "Q|a|#b|c|d|#e|#f" }, {} },
        { "blank lines anywhere", lines({ "", "1", "", "Q", "", "#a", "", "b", "", "2", "R", "x", "#y", "" }),
            { "Q|#a|b", "R|x|#y" }, {} },
        { "a mark after a blank is text", lines({ "1", "Q", " #a", "#b" }), { "Q| #a|#b" }, {} },
        { "only the first # goes", lines({ "1", "Q", "##a", "b" }), { "Q|##a|b" }, {} },
        { "a numeric answer starts a question", lines({ "1", "When?", "#In", "2008", "Next", "x", "#y" }),
            { "When?|#In", "Next|x|#y" }, { 1 } },
        { "the last question short", lines({ "1", "Q", "#a", "b", "2", "R", "#c" }), { "Q|#a|b", "R|#c" }, { 2 } },
        { "a question without answers", lines({ "1", "Q", "2", "R", "#a", "b" }), { "Q", "R|#a|b" }, { 1 } },
        { "a line of blanks is an answer", lines({ "1", "Q", "#a", "   " }), { "Q|#a|   " }, {} },
        { "lines before the first number", lines({ "Q0", "stray", "1", "Q", "#a", "b" }), { "Q|#a|b" }, {} },
        { "a start without text", lines({ "1", "2", "Q", "#a", "b", "3" }), { "Q|#a|b" }, {} },
        { "no question at all", lines({ "just", "words" }), {}, {} },
        { "empty file", QStringList(), {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QuestionScript script = ParseQuestionScript(c.file);
        EXPECT_EQ(shape(script), c.questions);
        EXPECT_EQ(script.ShortQuestions, c.shortQuestions);
    }
}
