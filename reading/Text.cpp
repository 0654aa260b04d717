#include "reading/Text.h"

#include "core/Module1.h"
#include "core/Sound.h"
#include "platform/Windows.h"
#include "reading/ReadingReturn.h"
#include "reading/SelectionLookup.h"

Text::Text()
    : Form(QStringLiteral("Text"))
{
    setupControls();
}

void Text::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 4560);
    KeyPreview = true;

    Label2.Move(240, 120, 2400, 255);
    Text1.setMultiLine(true);
    Text1.setLocked(true);
    Text1.setScrollBars(2);
    Text1.Move(240, 480, 11070, 3420);
    Command5.setCaption(QStringLiteral("Start"));
    Command5.Move(240, 4080, 975, 285);
    Text1.MouseUp = [this](int b, int s, float x, float y) { Text1_MouseUp(b, s, x, y); };
    Timer5.onTimer = [this] { Timer5_Timer(); };
}

void Text::Form_Load()
{
    // The end of a syllable queue resumes the read-aloud walk here.
    RegisterQueueEndStep(*this, QueueEndText, [this] {
        if (Command5.Caption() == QLatin1String("Stop"))
            Timer5.setEnabled(true);
    });
}

void Text::Form_Unload(int& Cancel)
{
    LeaveReadingWindow(SharedPlayer());
}

void Text::Form_KeyUp(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyEscape)
        Windows::Unload(this);
}

void Text::Timer5_Timer()
{
    Timer5.setEnabled(false);
}

void Text::Text1_MouseUp(int Button, int Shift, float X, float Y)
{
    SelectionLookup(*this, Text1, X, Y);
}
