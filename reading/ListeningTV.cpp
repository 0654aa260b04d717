#include "reading/ListeningTV.h"

#include "core/Module1.h"
#include "core/Sound.h"
#include "platform/Windows.h"
#include "reading/ReadingReturn.h"
#include "reading/SelectionLookup.h"

ListeningTV::ListeningTV()
    : Form(QStringLiteral("ListeningTV"))
{
    setupControls();
}

void ListeningTV::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 4560);

    Label3.Move(240, 120, 2400, 255);
    Text1.setMultiLine(true);
    Text1.setLocked(true);
    Text1.setScrollBars(2);
    Text1.Move(240, 480, 11070, 3420);
    Command5.setCaption(QStringLiteral("Playback"));
    Command5.setEnabled(false);
    Command5.Move(240, 4080, 975, 285);
    Text1.MouseUp = [this](int b, int s, float x, float y) { Text1_MouseUp(b, s, x, y); };
    Timer6.onTimer = [this] { Timer6_Timer(); };
}

void ListeningTV::Form_Load()
{
    // The end of a syllable queue resumes the read-aloud walk here.
    RegisterQueueEndStep(*this, QueueEndListening, [this] {
        if (Command5.Caption() == QLatin1String("Stop"))
            Common05();
    });
}

void ListeningTV::Form_Unload(int& Cancel)
{
    LeaveReadingWindow(&MMControl1);
}

void ListeningTV::Common05()
{
    Timer6.setEnabled(true);
}

void ListeningTV::Timer6_Timer()
{
    Timer6.setEnabled(false);
}

void ListeningTV::Text1_MouseUp(int Button, int Shift, float X, float Y)
{
    SelectionLookup(*this, Text1, X, Y);
}
