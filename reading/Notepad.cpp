#include "reading/Notepad.h"

#include "core/Module1.h"
#include "platform/base/Paths.h"
#include "platform/base/TextFile.h"
#include "platform/ui/SaveWarning.h"
#include "platform/ui/Windows.h"
#include "reading/ListeningTV.h"
#include "reading/Text.h"

#include <QTimer>

namespace
{

const QString LineEnd = QStringLiteral("\r\n");

} // namespace

Notepad::Notepad()
    : Form(QStringLiteral("Notepad"))
{
    setupControls();
}

void Notepad::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 1200);
    setCaption(QStringLiteral("Translation"));

    Text1.setMultiLine(true);
    Text1.setScrollBars(2);
    Text1.Move(120, 120, 11310, 960);
    Text1.Change = [this] { Text1_Change(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

QString Notepad::TranslationPath() const
{
    return AppFolder + QStringLiteral("Translation_") + QString::number(m_lesson) + QStringLiteral(".txt");
}

void Notepad::Form_Load()
{
    m_lesson = OpenLesson;
    const QString path = TranslationPath();
    if (FileExists(path))
        Text1.setText(ReadTextLines(path).join(LineEnd));
    Changed = false;
}

void Notepad::Text1_Change()
{
    if (Changed)
        return;
    Changed = true;
    // A running count goes on: the save comes on the fifth minute from its start.
    Timer1.setEnabled(true);
}

void Notepad::Timer1_Timer()
{
    ++TickCount;
    if (TickCount < 5)
        return;
    TickCount = 0;
    Timer1.setEnabled(false);
    SaveTranslation();
}

void Notepad::SaveTranslation()
{
    if (!Changed)
        return;
    const QString path = TranslationPath();
    if (!WriteTextFile(path, Text1.Text() + LineEnd)) {
        WarnNotSaved(path);
        // The next minutes try again.
        Timer1.setEnabled(true);
        return;
    }
    Changed = false;
    m_keptAfterFailure = false;
}

void Notepad::Form_Unload(int& Cancel)
{
    // Closed alone while task 1 runs: the learner leaves the task, which asks as its own
    // close does and closes the panel in its close-up.
    Form* reading = nullptr;
    if (CurrentTask == 1) {
        if (Text* text = Windows::Loaded<Text>())
            reading = text;
        else if (ListeningTV* listening = Windows::Loaded<ListeningTV>())
            reading = listening;
    }
    if (reading && !Windows::IsUnloading(reading)) {
        Cancel = 1;
        QTimer::singleShot(0, reading, [reading] { Windows::Unload(reading); });
        return;
    }

    SaveTranslation();
    // A text that could not be saved stays on screen, so that the learner can keep it
    // elsewhere; a second close after the warning lets it go.
    if (Changed && !m_keptAfterFailure) {
        m_keptAfterFailure = true;
        Cancel = 1;
        return;
    }
    TickCount = 0;
}
