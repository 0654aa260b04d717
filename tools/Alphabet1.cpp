/*
 * Drives the pinyin chart window. Combo2 picks a letter group, FillSyllableTable fills
 * SyllableTable and ChartCount for it, and Combo1 lists that group's syllables. ShowSyllable
 * splits the chosen entry into up to four tone labels. Resting on a tone label starts Timer2; when
 * it fires, the recording plays under ChartCode. The end of that playback reaches Common01, which
 * starts Timer1, and Timer1 replays the recording. A move onto the window surface or onto another
 * tone stops both timers. SyllableIndex, HoveredTone, PendingTone, FirstTone and FirstToneHovered
 * carry the state between these handlers.
 */
#include "tools/Alphabet1.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/Pinyin.h"
#include "core/ui/LessonMenus.h"
#include "core/ui/Sound.h"
#include "core/ui/SoundDispatch.h"
#include "platform/ui/MMControl.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "tools/SyllableTable.h"

namespace
{

// Completion code passed to PlaySound, ReplaySound and RegisterCompletionStep, which ties this
// window's playbacks to Common01.
constexpr qint16 ChartCode = 7;
constexpr quint32 Black = 0x0;
constexpr quint32 Red = 0xFF;
constexpr quint32 Grey = 0x808080;

struct EntryParts {
    QString lead;
    QString vowel;
    QString tail;
    QString flags;
};

// Lead before the bar, the marked vowel right after it, the tail, then the four tone flags.
EntryParts splitEntry(const QString& entry)
{
    EntryParts parts;
    // The last four characters are the tone flags. For "zh|ong1011": body is 6, flags "1011", bar
    // 2, lead "zh", vowel "o", tail "ng". An entry shorter than four characters becomes flags
    // only, with an empty lead.
    const qsizetype body = qMax<qsizetype>(0, entry.size() - 4);
    parts.flags = entry.mid(body);
    const qsizetype bar = entry.indexOf(QLatin1Char('|'));
    // With no bar, or a bar inside the flags, the whole body is the lead and the vowel and tail
    // stay empty.
    if (bar < 0 || bar >= body) {
        parts.lead = entry.left(body);
        return parts;
    }
    parts.lead = entry.left(bar);
    // A bar that is the last body character gives an empty vowel.
    parts.vowel = entry.mid(bar + 1, bar + 1 < body ? 1 : 0);
    parts.tail = entry.mid(bar + 2, qMax<qsizetype>(0, body - bar - 2));
    return parts;
}

// The course characters with a reading written exactly so, each once, in index order.
QString charactersReading(const QString& reading)
{
    QString characters;
    for (int i = 1; i <= CharacterCount; ++i) {
        const CharacterEntry& entry = CharacterIndex(i);
        for (int r = 1; r <= entry.ReadingCount; ++r) {
            const CharReading& candidate = entry.Readings(r);
            // The comparison needs the exact concatenation. The break stops at an entry's first
            // matching reading, and contains() keeps a character from being added twice.
            if (candidate.Dotted + candidate.SourceTone == reading) {
                if (!characters.contains(entry.Char))
                    characters += entry.Char;
                break;
            }
        }
    }
    return characters;
}

} // namespace

Alphabet1::Alphabet1()
    : Form(QStringLiteral("Alphabet1"))
{
    setupControls();
}

Alphabet1::~Alphabet1() = default;

void Alphabet1::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 6300);
    setCaption(QStringLiteral("Chinese phonetic symbols"));
    KeyPreview = true;

    const struct {
        const char* text;
        int left, top, width;
        bool grey;
    } texts[] = {
        { "Pinyin: Chinese phonetic symbols", 330, 300, 4400, false },
        { "the 1st tone", 5160, 1020, 1500, true },
        { "the 2nd tone", 8010, 1020, 1500, true },
        { "the 3rd tone", 5160, 2130, 1500, true },
        { "the 4th tone", 8010, 2130, 1500, true },
        { "Characters sharing the phonetic symbol", 5160, 3600, 5000, false },
        { "Click on them and you will see some related words and phrases on the dictionary.", 5160, 4800, 6000, false },
        { "You have to place the cursor over the first tone in the first place.", 330, 5160, 7000, true },
    };
    // k runs from 0 to 7 in array order, matching Label6's indexes, and every label gets height
    // 255.
    int k = 0;
    for (const auto& t : texts) {
        Label& label = Label6(k++);
        label.Move(t.left, t.top, t.width, 255);
        label.setCaption(QString::fromLatin1(t.text));
        if (t.grey)
            label.setForeColor(Grey);
    }
    // Set after the loop, so the heading's font and auto-size override the shared settings.
    Label6(0).setFont(QStringLiteral("Times New Roman"), 15.75, true);
    Label6(0).setAutoSize(true);

    Combo2.Move(330, 1320, 2100, 315);
    Combo2.Click = [this] { Combo2_Click(); };
    Command4.setCaption(QStringLiteral("<<"));
    Command4.setToolTip(QStringLiteral(" Previous "));
    Command4.Move(2550, 1320, 615, 315);
    Command4.Click = [this] { Command4_Click(); };
    Command5.setCaption(QStringLiteral(">>"));
    Command5.setToolTip(QStringLiteral(" Next "));
    Command5.Move(3240, 1320, 615, 315);
    Command5.Click = [this] { Command5_Click(); };

    Combo1.Move(330, 2130, 2100, 315);
    Combo1.Click = [this] { Combo1_Click(); };
    Command3.setCaption(QStringLiteral("<<"));
    Command3.setToolTip(QStringLiteral(" Previous "));
    Command3.Move(2550, 2130, 615, 315);
    Command3.Click = [this] { Command3_Click(); };
    Command2.setCaption(QStringLiteral(">>"));
    Command2.setToolTip(QStringLiteral(" Next "));
    Command2.Move(3240, 2130, 615, 315);
    Command2.Click = [this] { Command2_Click(); };
    Label2.Move(330, 2640, 2100, 255);

    // Index 0 is unused so both arrays are read by tone number. Tones 1 and 2 sit in the upper
    // row, tones 3 and 4 in the lower row, under their names at tops 1020 and 2130.
    const int toneLeft[5] = { 0, 5160, 8010, 5160, 8010 };
    const int toneTop[5] = { 0, 1320, 1350, 2430, 2430 };
    for (int t = 1; t <= 4; ++t) {
        Label& label = Label4(t);
        label.setFont(QStringLiteral("Times New Roman"), 36);
        label.Move(toneLeft[t], toneTop[t], 1500, 840);
        label.setAlignment(Label::Center);
        label.setBackStyle(0);
        label.setAutoSize(true);
    }
    // The index the handlers receive is the tone number, 1 to 4.
    Label4.on(&Label::MouseMove, [this](int Index, int, int, float, float) { Label4_MouseMove(Index); });
    Label4.on(&Label::Click, [this](int Index) { Label4_Click(Index); });

    Label5.setFont(QStringLiteral("SimSun"), 21.75);
    Label5.Move(5160, 3960, 6000, 600);

    Command1.setCaption(QStringLiteral("Close"));
    Command1.Move(330, 5760, 1335, 330);
    Command1.Click = [this] { Command1_Click(); };

    Timer2.onTimer = [this] { Timer2_Timer(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void Alphabet1::Form_Load()
{
    // This registration is what turns the end of a chart playback into a pause and a repeat
    // through Timer1.
    RegisterCompletionStep(*this, ChartCode, [this] { Common01(); });
    for (const SyllableGroup& group : SyllableGroups())
        Combo2.AddItem(QStringLiteral("Group ") + group.Letter);
    Combo2.setListIndex(0);
}

void Alphabet1::Form_Unload(int& Cancel)
{
    CurrentTask = ActivityToolClosed;
    CloseSharedPlayer();
    HideDictionary();
    ShowToolsMenu();
}

void Alphabet1::Form_KeyUp(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyEscape)
        Command1_Click();
}

void Alphabet1::Form_MouseMove(int Button, int Shift, float X, float Y)
{
    // HoveredTone 0 means no tone is hovered, so there is nothing to end.
    if (HoveredTone <= 0)
        return;
    // Both the pending first playback (Timer2) and a pending repeat (Timer1) are cancelled.
    // Resetting HoveredTone lets a return to the same label start again.
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    CloseSharedPlayer();
    Label4(HoveredTone).setForeColor(Black);
    HoveredTone = 0;
}

void Alphabet1::Common01()
{
    Timer1.setEnabled(true);
}

void Alphabet1::Combo2_Click()
{
    const int last = Combo2.ListCount() - 1;
    Command4.setEnabled(Combo2.ListIndex() != 0);
    Command5.setEnabled(Combo2.ListIndex() != last);

    const QString text = Combo2.Text();
    // The group letter is the last character of the "Group X" text; empty text gives an empty
    // letter.
    ChartLetter = text.isEmpty() ? QString() : text.right(1);
    // Must run before ChartCount and SyllableTable are read below.
    FillSyllableTable();

    SyllableIndex = 1;
    Label2.setCaption(QStringLiteral("1 / ") + QString::number(ChartCount));
    ShowSyllable(1);

    Combo1.Clear();
    // Each item reads "k)" plus the bare syllable, for example "2)zhong".
    for (int k = 1; k <= ChartCount; ++k)
        Combo1.AddItem(QString::number(k) + QLatin1Char(')') + StripBar(SyllableTable(k)), k - 1);
    Combo1.setListIndex(0);
}

void Alphabet1::Combo1_Click()
{
    if (Combo1.ListIndex() < 0)
        return;
    // The list index counts from 0 and SyllableIndex from 1.
    SyllableIndex = qint16(Combo1.ListIndex() + 1);
    Command3.setEnabled(SyllableIndex != 1);
    showPosition(QString());
    Label5.setCaption(QString());
    // Each newly shown syllable locks the later tones again until its first shown tone has been
    // hovered.
    FirstToneHovered = false;
    ShowSyllable(SyllableIndex);
    if (Visible())
        Command2.SetFocus();
}

void Alphabet1::Command2_Click()
{
    ++SyllableIndex;
    // Wraps from the last syllable to the first, so nothing here disables Command2.
    if (SyllableIndex > ChartCount)
        SyllableIndex = 1;
    Command3.setEnabled(SyllableIndex != 1);
    showPosition(QStringLiteral(" "));
    // Changing Combo1's selection is the step meant to show the syllable; this method itself never
    // calls ShowSyllable.
    Combo1.setListIndex(SyllableIndex - 1);
}

void Alphabet1::Command3_Click()
{
    // The first syllable has no predecessor.
    if (SyllableIndex <= 1)
        return;
    --SyllableIndex;
    if (SyllableIndex == 1)
        Command3.setEnabled(false);
    showPosition(QStringLiteral(" "));
    Combo1.setListIndex(SyllableIndex - 1);
}

void Alphabet1::Command4_Click()
{
    if (Combo2.ListIndex() > 0)
        Combo2.setListIndex(Combo2.ListIndex() - 1);
}

void Alphabet1::Command5_Click()
{
    if (Combo2.ListIndex() < Combo2.ListCount() - 1)
        Combo2.setListIndex(Combo2.ListIndex() + 1);
}

void Alphabet1::Command1_Click()
{
    CloseSharedPlayer();
    Windows::Unload(this);
}

void Alphabet1::showPosition(const QString& trailer)
{
    Label2.setCaption(QString::number(SyllableIndex) + QStringLiteral(" / ") + QString::number(ChartCount) + trailer);
}

void Alphabet1::ShowSyllable(int idx)
{
    // Bounded by the table's size, not by ChartCount.
    if (idx < 1 || idx > SyllableTable.size())
        return;
    const EntryParts parts = splitEntry(SyllableTable(idx));
    for (int t = 1; t <= 4; ++t) {
        // For "zh|ong1011", tones 1, 3 and 4 get captions with the marked vowel. The tooltip is
        // the plain "zhong1" used for the dictionary lookup, and the tag lookup compares
        // "zh.ong1".
        if (parts.flags.size() == 4 && parts.flags.at(t - 1) == QLatin1Char('1')) {
            Label4(t).setCaption(VToU(parts.lead) + ToneVowel(parts.vowel, qint16(t)) + parts.tail);
            Label4(t).setToolTip(parts.lead + parts.vowel + parts.tail + QString::number(t));
            m_label4Tag[std::size_t(t)]
                = charactersReading(parts.lead + QLatin1Char('.') + parts.vowel + parts.tail + QString::number(t));
        } else {
            // Tooltip and tag stay: an empty label answers neither hover nor click.
            Label4(t).setCaption(QString());
        }
    }
    // FirstTone is the lowest tone with a caption: 1 for flags "1011", 2 for "0110", and it stays
    // 0 when no flag is set.
    FirstTone = 0;
    for (int t = 1; t <= 4; ++t) {
        if (!Label4(t).Caption().isEmpty()) {
            FirstTone = qint16(t);
            break;
        }
    }
}

QString Alphabet1::StripBar(const QString& entry)
{
    // For example, "m|a1101" has body "m|a", which gives "ma".
    QString stem = entry.left(qMax<qsizetype>(0, entry.size() - 4));
    stem.remove(QLatin1Char('|'));
    return stem;
}

void Alphabet1::Label4_MouseMove(int Index)
{
    // Skipping the tone already hovered keeps small moves within the label from restarting the 300
    // ms delay.
    if (Label4(Index).Caption().isEmpty() || HoveredTone == Index)
        return;
    // The learner rests on the first tone shown before the others answer.
    if (Index > FirstTone && !FirstToneHovered)
        return;
    HoveredTone = qint16(Index);
    PlayingTone = QString::number(Index);
    // Stops the previous tone's pending playback and repeat before this tone's delay starts.
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Label5.setCaption(QString());
    // Timer2 reads PendingTone when the delay ends.
    PendingTone = qint16(Index);
    Timer2.setEnabled(true);
    for (int t = 1; t <= 4; ++t)
        Label4(t).setForeColor(t == Index ? Red : Black);
    // Resting on the first shown tone unlocks the other tones for this syllable.
    if (Index == FirstTone)
        FirstToneHovered = true;
}

void Alphabet1::Label4_Click(int Index)
{
    // Same gate as for hovering, so clicking a later tone first does nothing.
    if (Index > FirstTone && !FirstToneHovered)
        return;
    if (Label4(Index).Caption().isEmpty())
        return;
    // The tooltip holds the bare syllable with its tone number, for example "zhong3".
    LookUpInDictionary(Label4(Index).toolTip());
}

void Alphabet1::Timer2_Timer()
{
    // One-shot: the delay runs once per hover.
    Timer2.setEnabled(false);
    PlayingTone = QString::number(PendingTone);
    if (SyllableIndex >= 1 && SyllableIndex <= SyllableTable.size()) {
        // Played under ChartCode, so the end of the recording reaches Common01 and the repeat
        // cycle.
        PlaySound(AppFolder
                + SyllableRecording(ChartLetter, StripBar(SyllableTable(SyllableIndex)) + QString::number(PendingTone)),
            ChartCode);
    }
    if (HoveredTone >= 1 && HoveredTone <= 4)
        Label5.setCaption(Label4Tag(HoveredTone));
}

void Alphabet1::Timer1_Timer()
{
    // One-shot as well; ReplaySound uses the same code, which lets the completion step start the
    // next pause.
    Timer1.setEnabled(false);
    ReplaySound(ChartCode);
}
