#pragma once

// The lesson's question file ("ogae.zem") as decoded lines: a line that reads as a number
// starts a question, the next line is its text, the lines after it its answers, a "#" as
// the very first character marking an answer right. Empty lines count nowhere.

#include "core/Arrays.h"

#include <QList>
#include <QString>
#include <QStringList>

struct QuestionRecord {
    qint16 Count = 0; // answers
    Array1<qint16> Flags; // 1..Count: 1 right, 0 wrong
    QStringList Texts; // 0 the question, 1..Count the answers
};

struct QuestionScript {
    Array1<QuestionRecord> Questions;
    // The numbers of the questions with fewer than two answers, in file order.
    QList<int> ShortQuestions;
};

// Blanks or tabs around an optional sign, digits with at most one point, and an optional
// exponent: the lines that start a question. Words such as "Infinity" do not.
bool ReadsAsNumber(const QString& line);

// Lines before the first question start, and a question start followed by no text
// before the next start or the end, make no question.
QuestionScript ParseQuestionScript(const QStringList& lines);
