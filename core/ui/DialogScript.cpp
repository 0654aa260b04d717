/*
 * Loads the dialogue script from the application folder and parses it. Each problem the parser
 * reports becomes its own warning box before the script is returned.
 */
#include "core/ui/DialogScript.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/ui/DataFile.h"
#include "platform/base/Paths.h"
#include "platform/ui/MsgBox.h"

namespace
{

void warn(const QString& text)
{
    MsgBox(text, vbExclamation, QStringLiteral("Warning"));
}

} // namespace

DialogScript LoadDialogScript()
{
    const QString path = AppFolder + DialoguesFile();
    // Checked first so that a missing script gets its own named warning, then an empty script
    // without any reading.
    if (!FileExists(path)) {
        warn(QStringLiteral("Fail to find file 'Script.zem'."));
        return {};
    }
    const Array1<QString> read = ReadDataFileLines(path, QStringLiteral("SP"), 0);
    // Copied line by line into a QStringList, the type the parser takes.
    QStringList lines;
    lines.reserve(read.size());
    for (const QString& line : read)
        lines.append(line);
    const DialogScript script = ParseDialogScript(lines);
    for (int n : script.WithoutAnswers)
        warn(QStringLiteral("Error: Dialog ") + QString::number(n) + QStringLiteral(" has no answers."));
    if (script.SkippedLines > 0)
        warn(QStringLiteral("Error: ") + QString::number(script.SkippedLines)
            + QStringLiteral(" lines of 'Script.zem' belong to no dialogue and were skipped."));
    return script;
}
