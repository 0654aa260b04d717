#pragma once

// The text of the fill-in-the-blanks task and the drawing of its blanks and candidates.
// Positions count UTF-16 code units, a line break as CR LF (two), as the text box holds them.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// Lines of the lesson text put together, after the title padding (two blanks for each
// character the title is short of 28). A text lesson starts with its first line (its
// title) and runs its lines on, breaking only before a line that opens with two blanks;
// a listening lesson starts with the title and puts each line on a line of its own.
struct ClozeSource {
    QString Text;
    int Padding = 0;
};
ClozeSource ComposeClozeSource(const QStringList& lines, const QString& title, bool textLesson);

// The text with its blanks "(k)__": Answers(k - 1) is the character blank k took out and
// Positions(k - 1) where its "(" stands in Text (from 0).
struct Cloze {
    QString Text;
    QStringList Answers;
    QList<int> Positions;
};

// Cuts blanks from the source with the program's random generator: each blank 2 to 21
// characters after the one before (the first counted from the end of the padding), on
// Chinese characters only, until a draw passes the end of the text. A stretch of more than
// 20 characters without a Chinese character is stepped over to the next one.
Cloze PlaceBlanks(const QString& source, int padding);

// The answers in a random order, one draw for each.
QStringList DealAnswers(QStringList answers);

// Four candidates drawn without repetition from the pool; when the right answer is not
// among them it takes a random place.
std::array<QString, 4> DrawCandidates(QStringList pool, const QString& correct);

// The text of blank k as it stands in the cloze: "(k)".
QString BlankLabel(int k);
