#include "drills/QuestionScript.h"

#include <QRegularExpression>

bool ReadsAsNumber(const QString& line)
{
    static const QRegularExpression number(
        QStringLiteral("^[ \\t]*[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?[ \\t]*$"));
    return number.match(line).hasMatch();
}

QuestionScript ParseQuestionScript(const QStringList& lines)
{
    QuestionScript script;
    bool started = false; // a question start has been read
    bool textDue = false; // its text has not come yet
    const auto close = [&] {
        if (!started || textDue)
            return;
        QuestionRecord& q = script.Questions(script.Questions.size());
        q.Count = qint16(q.Flags.size());
        if (q.Count < 2)
            script.ShortQuestions.append(script.Questions.size());
    };
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        if (ReadsAsNumber(line)) {
            close();
            started = true;
            textDue = true;
        } else if (!started) {
            continue;
        } else if (textDue) {
            QuestionRecord q;
            q.Texts.append(line);
            script.Questions.append(q);
            textDue = false;
        } else {
            QuestionRecord& q = script.Questions(script.Questions.size());
            if (q.Flags.size() >= MaxCount)
                continue;
            const bool right = line.startsWith(QLatin1Char('#'));
            q.Flags.append(right ? 1 : 0);
            q.Texts.append(right ? line.mid(1) : line);
        }
    }
    close();
    return script;
}
