#include "core/DialogFile.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/NumericText.h"

#include <stdexcept>

namespace
{

constexpr int MostDialogs = 32767;
constexpr int MostAnswers = 32767;

QString withoutTrailingBlanks(const QString& s)
{
    qsizetype end = s.size();
    while (end > 0 && s.at(end - 1) == QLatin1Char(' '))
        --end;
    return s.left(end);
}

QString withoutLeadingBlanks(const QString& s)
{
    qsizetype start = 0;
    while (start < s.size() && s.at(start) == QLatin1Char(' '))
        ++start;
    return s.mid(start);
}

} // namespace

QString DialogRecord::Texts(int row, int column) const
{
    const QStringList& parts = row == 1 ? Chinese : English;
    if ((row != 1 && row != 2) || column < 0 || column >= parts.size())
        throw std::out_of_range("no such sentence in the dialogue");
    return parts.at(column);
}

bool IsNumberLine(const QString& line)
{
    return NumericValue(line).has_value();
}

void SplitLine(const QString& line, QString& Part1, QString& Part2)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    Part1 = withoutTrailingBlanks(equals < 0 ? line : line.left(equals));
    Part2 = equals < 0 ? QString() : withoutLeadingBlanks(line.mid(equals + 1));
}

QString SoundName(const QString& english)
{
    QString name = english.left(1);
    int count = 1;
    for (qsizetype i = 0; i < english.size() && count < 5; ++i) {
        if (english.at(i) != QLatin1Char(' '))
            continue;
        const QString c = english.mid(i + 1, 1);
        if (c == QLatin1String(".") || c == QLatin1String(" ") || c == QLatin1String(",") || c == QLatin1String("?")
            || c == QLatin1String("!"))
            continue;
        name += c;
        ++count;
    }
    return (name + QStringLiteral(".wav")).toLower();
}

QString DialogSoundFile(const QString& english)
{
    return AppFolder + DialogueRecording(SoundName(english));
}

QString GoodbyeSoundFile()
{
    return AppFolder + GoodbyeRecording();
}

DialogScript ParseDialogScript(const QStringList& lines)
{
    DialogScript script;
    // A number line has been read and its question not yet.
    bool expectQuestion = false;
    // The dialogue whose answers are being read (0: none, before the first question).
    int open = 0;

    const auto closeDialog = [&] {
        if (open == 0)
            return;
        DialogRecord& record = script.Dialogs(open);
        record.AnswerCount = qint16(record.Chinese.size() - 1);
        if (record.AnswerCount == 0)
            script.WithoutAnswers.append(open);
        open = 0;
    };

    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        if (IsNumberLine(line)) {
            // The number line before this one started a dialogue that never got its question.
            if (expectQuestion)
                ++script.SkippedLines;
            closeDialog();
            expectQuestion = true;
            continue;
        }
        if (!line.contains(QLatin1Char('='))) {
            ++script.SkippedLines;
            continue;
        }
        QString Part1;
        QString Part2;
        SplitLine(line, Part1, Part2);
        if (expectQuestion) {
            expectQuestion = false;
            if (script.Dialogs.size() >= MostDialogs) {
                ++script.SkippedLines;
                continue;
            }
            DialogRecord record;
            record.Chinese.append(Part1);
            record.English.append(Part2);
            script.Dialogs.append(record);
            open = script.Dialogs.size();
        } else if (open != 0 && script.Dialogs(open).Chinese.size() <= MostAnswers) {
            script.Dialogs(open).Chinese.append(Part1);
            script.Dialogs(open).English.append(Part2);
        } else {
            // Before the first dialogue, or after a dialogue that could not be kept.
            ++script.SkippedLines;
        }
    }
    if (expectQuestion)
        ++script.SkippedLines;
    closeDialog();
    return script;
}
