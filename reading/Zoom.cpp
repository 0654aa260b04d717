/*
 * Fills, sizes and speaks the magnifier popup for one character. ChaZhao looks the character up in
 * CharacterIndex and loads one Label2 per reading, stacking each below the last and pushing Label1
 * down; ShowPinYin shows one given reading instead. ReadingsFromIndex records which of the two
 * built the popup. Label2_Click uses it to find the recording: from the stored entry's reading, or
 * from GivenSyllable. Hovering a reading recolours it and enables Timer1, whose tick speaks it;
 * moving onto Label1 or the form cancels that.
 */
#include "reading/Zoom.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/Pinyin.h"
#include "core/ui/Sound.h"

namespace
{

constexpr quint32 ReadingColour = 0xC00000;
constexpr quint32 HoverColour = 0xC0;

bool sharedPlayerPlaying()
{
    const MMControl* shared = SharedPlayer();
    return shared && shared->Mode() == mciModePlay;
}

} // namespace

Zoom::Zoom()
    : Form(QStringLiteral("Zoom"))
{
    setupControls();
}

void Zoom::setupControls()
{
    setBorderStyle(0);
    setBackColor(0xFFFFFF);

    Label1.setFont(QStringLiteral("Microsoft Sans Serif"), 72);
    Label1.setAlignment(Label::Center);
    Label1.Move(90, 0, 1440, 1620);
    Label1.MouseMove = [this](int b, int s, float x, float y) { Label1_MouseMove(b, s, x, y); };

    Label2(0).setVisible(false);
    Label2(0).setFont(QStringLiteral("Times New Roman"), 21.75);
    Label2(0).setForeColor(ReadingColour);
    Label2(0).Move(0, 45, 1620, 495);
    Label2.on(&Label::Click, [this](int Index) { Label2_Click(Index); });
    Label2.on(
        &Label::MouseMove, [this](int Index, int b, int s, float x, float y) { Label2_MouseMove(Index, b, s, x, y); });

    Shape1.setShape(Shape::Rectangle);
    Shape1.Move(0, 0, 1620, 1620);
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void Zoom::Form_Load()
{
    MMControl1.setUp(QStringLiteral("WaveAudio"));
    // Label1 sits under the template's height, and the client width leaves 90 twips on each side
    // of it.
    Label1.Move(90, Label2(0).Height());
    setClientSize(Label1.Width() + 180, Label2(0).Height() + Label1.Height());
}

void Zoom::Form_Unload(int& Cancel)
{
    Timer1.setEnabled(false);
    MMControl1.Close();
    // ShownReadings is cleared so no reading count outlives the popup.
    ShownReadings = 0;
}

// A click anywhere else hides the popup.
void Zoom::Form_Deactivate()
{
    Hide();
    MMControl1.Close();
}

void Zoom::sizeToLabel1()
{
    // The width repeats Label1's left margin on the right.
    setClientSize(2 * Label1.Left() + Label1.Width(), Label1.Top() + Label1.Height());
}

void Zoom::stretchFrame()
{
    Shape1.Move(0, 0, int(ScaleWidth()), int(ScaleHeight()));
}

void Zoom::clearReadings(const QString& hanzi)
{
    Timer1.setEnabled(false);
    for (int index : Label2.Indices())
        if (index != 0)
            Label2.Unload(index);
    Label1.setCaption(hanzi);
    // The hover state is cleared along with the readings, so no later move or tick refers to an
    // unloaded label.
    HoverReading = 0;
    Label2(0).setForeColor(ReadingColour);
}

void Zoom::addReading(int j, const QString& caption)
{
    // Reading 1 is not moved here; each later one goes directly under the one before it.
    Label& label = Label2.Load(j);
    label.setCaption(caption);
    if (j > 1) {
        const Label& above = Label2(j - 1);
        label.Move(above.Left(), above.Top() + above.Height());
    }
    // Label1 and the form size follow each new reading, so after the last one Label1 sits below
    // all of them.
    Label1.Move(90, label.Top() + label.Height());
    sizeToLabel1();
    label.setVisible(true);
}

int Zoom::ChaZhao(const QString& hanzi)
{
    if (HasNonHanzi(hanzi))
        return 0;
    clearReadings(hanzi);

    int k = 0;
    // Linear search over the entries that exist; the first match wins.
    const int entries = qMin(int(CharacterCount), CharacterIndex.size());
    for (int i = 1; i <= entries; ++i) {
        if (CharacterIndex(i).Char == hanzi) {
            k = i;
            break;
        }
    }
    // For a character missing from the index, the readings are gone and Label1 goes back up to the
    // top margin.
    if (k == 0) {
        ShownReadings = 0;
        Label1.Move(90, 90);
        sizeToLabel1();
        stretchFrame();
        return 2;
    }

    const CharacterEntry& entry = CharacterIndex(k);
    const int m = qMin(int(entry.ReadingCount), entry.Readings.size());
    for (int j = 1; j <= m; ++j) {
        const CharReading& r = entry.Readings(j);
        addReading(j, ToneMarks(r.Dotted + r.SourceTone));
    }
    // Label2_Click uses ShownEntry to find the reading's recording.
    ShownEntry = qint16(k);
    ShownReadings = qint16(m);
    stretchFrame();
    ReadingsFromIndex = true;
    // A lone reading is spoken at once; several wait for a click or a hover.
    if (m == 1)
        Label2_Click(1);
    return 1;
}

void Zoom::ShowPinYin(const QString& hanzi, const QString& pinyin)
{
    clearReadings(hanzi);
    addReading(1, ToneMarks(pinyin));
    ShownReadings = 1;
    stretchFrame();
    GivenSyllable = StripPunct(pinyin);
    ReadingsFromIndex = false;
    Label2_Click(1);
}

// Speaks reading Index on the popup's own player, unless the shared player is playing.
void Zoom::Label2_Click(int Index)
{
    if (sharedPlayerPlaying())
        return;
    Timer1.setEnabled(false);
    MMControl1.Close();

    QString file;
    if (ReadingsFromIndex) {
        // Guards the stored entry and the reading index against the table's range.
        if (ShownEntry < 1 || ShownEntry > CharacterIndex.size())
            return;
        const CharacterEntry& entry = CharacterIndex(ShownEntry);
        if (Index < 1 || Index > entry.Readings.size())
            return;
        const CharReading& r = entry.Readings(Index);
        PlayingTone = r.Tone;
        // The tone shown (Tone) and the tone in the file name (SoundTone) are separate fields and
        // may differ.
        file = SyllableRecording(r.Letter, r.Syllable + r.SoundTone);
    } else {
        const QString& s = GivenSyllable;
        // A reading given without any letter names no recording.
        if (s.isEmpty())
            return;
        // GivenSyllable ends in its tone digit. For ma0 the recording named by m and ma1 plays,
        // while PlayingTone stays 0, so the light tone is displayed.
        const QChar last = s.back();
        PlayingTone = QString(last);
        file = SyllableRecording(
            s.left(1), s.chopped(1) + (last == QLatin1Char('0') ? QStringLiteral("1") : QString(last)));
    }
    MMControl1.setFileName(AppFolder + file);
    MMControl1.Open();
    MMControl1.Play();
    ShowTone(PlayingTone);
}

void Zoom::Label2_MouseMove(int Index, int Button, int Shift, float X, float Y)
{
    // Further moves over the same reading change nothing, so the tick comes 400 ms after the
    // pointer entered it.
    if (Index == HoverReading)
        return;
    Timer1.setEnabled(false);
    // The reading left behind goes back to the plain colour if it is still loaded.
    if (HoverReading > 0 && Label2.Exists(HoverReading))
        Label2(HoverReading).setForeColor(ReadingColour);
    HoverReading = qint16(Index);
    Label2(Index).setForeColor(HoverColour);
    Timer1.setEnabled(true);
}

void Zoom::leaveReadings()
{
    if (HoverReading <= 0)
        return;
    Timer1.setEnabled(false);
    if (Label2.Exists(HoverReading))
        Label2(HoverReading).setForeColor(ReadingColour);
    HoverReading = 0;
}

void Zoom::Label1_MouseMove(int Button, int Shift, float X, float Y)
{
    leaveReadings();
}

void Zoom::Form_MouseMove(int Button, int Shift, float X, float Y)
{
    leaveReadings();
}

// 400 ms after the mouse came to rest on a reading.
void Zoom::Timer1_Timer()
{
    Timer1.setEnabled(false);
    // The timer turns itself off first, so a reading rested on is spoken once.
    if (HoverReading > 0)
        Label2_Click(HoverReading);
}
