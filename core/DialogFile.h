#pragma once

// The dialogues of the dialogues tool ("Spoken\Script.zem", tag "SP"), decoded line by
// line: a number line starts a dialogue, the first text line after it is the question,
// the text lines after that are its answers; each text line is "Chinese=English".

#include "core/Arrays.h"

#include <QList>
#include <QString>
#include <QStringList>

struct DialogRecord {
    qint16 AnswerCount = 0;
    // Row 1 the Chinese parts, row 2 the English parts; column 0 the question, column k
    // answer k. A row or column the dialogue does not have throws std::out_of_range.
    QString Texts(int row, int column) const;

    QStringList Chinese; // 0 the question, 1..AnswerCount the answers
    QStringList English;
};

struct DialogScript {
    Array1<DialogRecord> Dialogs;
    // The dialogues without answers, by their place in the file, in file order.
    QList<int> WithoutAnswers;
    // Lines that fit no dialogue, skipped: text before the first number line, a number
    // line with no question before the next number line or the end, a text line without
    // "=".
    int SkippedLines = 0;
};

// A line that starts a dialogue: a number, blanks around it allowed.
bool IsNumberLine(const QString& line);

// Cuts a text line at its first "=": the Chinese part before it without its trailing
// blanks, the English part after it without its leading blanks.
void SplitLine(const QString& line, QString& Part1, QString& Part2);

// The file name of a sentence's recording, without folder: the first character of the
// English and the characters after its blanks (none after a blank followed by a blank or
// by . , ? !), five at most, in lower case, with ".wav".
QString SoundName(const QString& english);

QString DialogSoundFile(const QString& english);
// The goodbye's recording.
QString GoodbyeSoundFile();

DialogScript ParseDialogScript(const QStringList& lines);
