/*
 * Runs the tutor chat window over a datagram socket bound to the configured port. Sending checks
 * the text for GBK, sends it with a "$" marker and disables Send for two seconds; the message
 * joins History only when a "#" acknowledgement whose text prefixes it arrives from the tutor's
 * address. Incoming messages are acknowledged, appended, scrolled into view and spoken through
 * Command4_Click. History, ChatMessageCount and the scroll bar's value together decide which entry
 * each of the 12 rows shows. Timer1 saves the history after its fifth tick, Timer2 finishes
 * loading, and Timer3 re-enables Send.
 */
#include "tools/Chat.h"

#include "core/Module1.h"
#include "core/Pinyin.h"
#include "core/ui/LessonMenus.h"
#include "core/ui/SettingsRecord.h"
#include "core/ui/Sound.h"
#include "core/ui/SpokenSentences.h"
#include "platform/base/Gbk.h"
#include "platform/base/Paths.h"
#include "platform/base/TextFile.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/SaveWarning.h"
#include "platform/ui/Services.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "reading/SelectionLookup.h"
#include "tools/SpeakerIcon.h"

namespace
{

// Rows matches the 0 to 11 indexes of Text1 and Command4. Row i's top is RowTop + i × RowPitch, so
// row 11 starts at 4515.
constexpr int Rows = 12;
constexpr quint32 ReceivedColor = 0xFFFFC0;
constexpr quint32 White = 0xFFFFFF;
constexpr quint32 DarkRed = 0xC0;
constexpr int RowTop = 720;
constexpr int RowPitch = 345;

} // namespace

Chat::Chat()
    : Form(QStringLiteral("Chat"))
    , Winsock1(CreateDatagramSocket(this, "Winsock1"))
{
    setupControls();
}

Chat::~Chat() = default;

void Chat::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 6300);
    setCaption(QStringLiteral("Intensive spoken training online"));
    KeyPreview = true;
    TakesEnter = true;

    Label1.Move(330, 90, 10800, 255);
    Label1.setCaption(QStringLiteral("Chat in Chinese with the chat engine on your teacher's computer: it answers "
                                     "every message you send, and every answer is read to you."));
    Label2.Move(330, 390, 10800, 255);
    Label2.setCaption(QStringLiteral("With the help of the dictionary above, you can easily understand the Chinese "
                                     "words of other party."));

    const QIcon speaker = SpeakerIcon();
    for (int i = 0; i < Rows; ++i) {
        TextBox& row = Text1(i);
        row.Move(330, RowTop + i * RowPitch, 9630, 330);
        row.setLocked(true);
        row.setBackColor(White);
        CommandButton& button = Command4(i);
        button.Move(10020, RowTop + i * RowPitch, 450, 330);
        button.setIcon(speaker);
        button.setToolTip(QStringLiteral(" Read it aloud "));
        // Speakers stay disabled until Timer2_Timer has run.
        button.setEnabled(false);
    }
    Text1.on(&TextBox::LostFocus, [this](int Index) { Text1_LostFocus(Index); });
    Text1.on(&TextBox::MouseUp,
        [this](int Index, int Button, int Shift, float X, float Y) { Text1_MouseUp(Index, Button, Shift, X, Y); });
    Command4.on(&CommandButton::Click, [this](int Index) { Command4_Click(Index); });
    // The bar spans the 12 rows: 12 × 345 − 15 = 4125.
    VScroll1.Move(10560, RowTop, 255, Rows * RowPitch - 15);
    VScroll1.setEnabled(false);
    VScroll1.Change = [this] { VScroll1_Change(); };

    Combo1.Move(330, 4965, 7335, 345);
    Command1.setCaption(QStringLiteral("Send"));
    Command1.Move(7800, 4965, 1335, 345);
    // Send, Clear history and Close stay disabled until loading finishes in Timer2_Timer.
    Command1.setEnabled(false);
    Command1.Click = [this] { Command1_Click(); };
    Command2.setCaption(QStringLiteral("Clear history"));
    Command2.Move(9270, 4965, 1545, 345);
    Command2.setEnabled(false);
    Command2.Click = [this] { Command2_Click(); };

    Label3.Move(330, 5415, 5400, 255);
    Label3.setForeColor(DarkRed);
    // Label3 stays hidden until Timer2_Timer, so a port message set in Form_Load appears only
    // then.
    Label3.setVisible(false);
    Label4.Move(5850, 5415, 4965, 255);
    Label4.setCaption(QStringLiteral("The selected text can be automatically copied to clipboard"));

    Command3.setCaption(QStringLiteral("Close"));
    Command3.Move(330, 5760, 1335, 330);
    Command3.setEnabled(false);
    Command3.Click = [this] { Command3_Click(); };
    FenPeiTiao1.Move(3870, 5910, 6765, 225);
    FenPeiTiao1.setVisible(false);

    Winsock1->DataArrival
        = [this](const QByteArray& data, const QHostAddress& sender, quint16) { Winsock1_DataArrival(data, sender); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    Timer3.onTimer = [this] { Timer3_Timer(); };
}

void Chat::Form_Load()
{
    SetSpokenBar(*this, ActivityChat, &FenPeiTiao1);

    const SettingsRecord settings = ReadSettingsRecord();
    bool octetsValid = true;
    bool allZero = true;
    // One octet outside 0 to 255 makes the whole address invalid.
    for (const qint16 octet : settings.TutorAddress) {
        octetsValid = octetsValid && octet >= 0 && octet <= 255;
        allZero = allZero && octet == 0;
    }
    m_port = TutorPortOrDefault(settings);
    // An unset address (0.0.0.0) would reach this very computer: it is no tutor.
    m_tutorValid = octetsValid && !allZero && m_port > 0;
    m_tutor = m_tutorValid ? QHostAddress(TutorAddressText(settings)) : QHostAddress();

    // Closed before binding so the socket starts unbound whenever the window loads.
    Winsock1->Close();
    // Binding is tried only for a positive port. When it fails, messages can still be sent but
    // none arrive.
    if (m_port > 0 && !Winsock1->Bind(Platform().chatAddress(), quint16(m_port)))
        Label3.setCaption(
            QStringLiteral("The port %1 is in use by another program: no message can arrive.").arg(m_port));

    History = ReadChatHistory(ChatHistoryPath());
    ChatMessageCount = int(History.size());

    VScroll1.setMin(0);
    VScroll1.setSingleStep(1);
    VScroll1.setPageStep(Rows);
    RefreshRows();

    // With the sentences already loaded, the final step runs at once; otherwise it waits 300 ms
    // behind "Please wait".
    if (SpokenLoaded) {
        Timer2_Timer();
    } else {
        Combo1.setText(QStringLiteral("Please wait"));
        Timer2.setEnabled(true);
    }
}

// Runs once, after the opener has shown the window (at once when the sentences are loaded).
void Chat::Timer2_Timer()
{
    Timer2.setEnabled(false);
    if (!SpokenLoaded)
        LoadSpokenScripts();
    Command1.setEnabled(true);
    Command2.setEnabled(true);
    Command3.setEnabled(true);
    // Every speaker is enabled, empty rows included; Command4_Click disables a speaker when its
    // row has no Chinese.
    for (CommandButton& button : Command4)
        button.setEnabled(true);
    Combo1.setText(QString());
    FenPeiTiao1.setVisible(false);
    Label3.setVisible(true);
}

int Chat::RowEntry(int i) const
{
    const int n = ChatMessageCount;
    // With 5 entries, row 11 shows entry 5, row 7 entry 1 and row 6 entry 0 (empty). With 20
    // entries scrolled to the bottom (value 8), row 0 shows entry 9 and row 11 entry 20.
    return n <= Rows ? n - (Rows - 1) + i : VScroll1.Value() + i + 1;
}

void Chat::showEntry(int row, int entry)
{
    const ChatEntry& e = History.at(entry - 1);
    Text1(row).setText(e.Text);
    Text1(row).setBackColor(e.Received ? ReceivedColor : White);
    // A script of "0" marks an entry with nothing to speak; an empty script has simply not been
    // built yet.
    Command4(row).setEnabled(e.Script != QLatin1String("0"));
}

void Chat::RefreshRows()
{
    const int n = ChatMessageCount;
    // With more entries than rows, the last twelve are shown and the thumb sits at its maximum, n
    // − 12.
    if (n > Rows) {
        for (int i = 0; i < Rows; ++i)
            showEntry(i, n - (Rows - 1) + i);
        VScroll1.setEnabled(true);
        VScroll1.setMax(n - Rows);
        VScroll1.setValue(n - Rows);
    } else {
        // Rows above the first entry are left as they are.
        for (int i = Rows - 1; i >= Rows - n; --i)
            showEntry(i, n - (Rows - 1) + i);
        VScroll1.setEnabled(false);
    }
}

void Chat::VScroll1_Change()
{
    const int n = ChatMessageCount;
    if (n <= Rows)
        return;
    for (int i = 0; i < Rows; ++i) {
        // With 20 entries and value 3, rows 0 to 11 show entries 4 to 15.
        const int k = VScroll1.Value() + i + 1;
        if (k >= 1 && k <= n)
            showEntry(i, k);
    }
}

void Chat::append(bool received, const QString& text)
{
    // The script starts empty and is built the first time the row's speaker is clicked; past
    // MaxChatEntries the oldest entry is dropped.
    History.append({ received, OneLineMessage(text), QString() });
    if (History.size() > MaxChatEntries)
        History.removeFirst();
    ChatMessageCount = int(History.size());
}

void Chat::Form_KeyDown(int& KeyCode, int Shift)
{
    // Enter goes through Command1_Click's enabled check, so it sends nothing while loading or
    // during the two-second wait.
    if (KeyCode == vbKeyReturn)
        Command1_Click();
}

// Send (also Enter): the message goes out at once and is shown when it is acknowledged.
void Chat::Command1_Click()
{
    if (!Command1.Enabled())
        return;
    const QString text = Combo1.Text();
    if (TrimBlanks(text).isEmpty()) {
        Combo1.setText(QString());
        Combo1.SetFocus();
        return;
    }
    // The tutor's side reads GBK: a character it lacks would arrive as "?".
    const QStringList missing = NotInGbk(text);
    if (!missing.isEmpty()) {
        MsgBox(QStringLiteral("The message holds characters that the tutor's side cannot receive: ")
                + missing.join(QLatin1Char(' ')) + QStringLiteral(". Nothing was sent."),
            vbExclamation, QStringLiteral("Warning"));
        Combo1.SetFocus();
        return;
    }
    // A failed send or an unusable tutor setting only shows the message and leaves Send enabled.
    if (!m_tutorValid || !Winsock1->SendTo(ToGbk(QStringLiteral("$") + text), m_tutor, quint16(m_port))) {
        Label3.setCaption(QStringLiteral("The IP or port is not correct."));
        return;
    }
    // The message is not added here; it is added when its acknowledgement arrives.
    Command1.setEnabled(false);
    PendingMessage = text;
    m_sent = true;
    Timer3.setEnabled(true);
}

void Chat::Timer3_Timer()
{
    Timer3.setEnabled(false);
    Command1.setEnabled(true);
}

void Chat::Winsock1_DataArrival(const QByteArray& data, const QHostAddress& sender)
{
    // Only the tutor is heard; an empty datagram carries no message.
    if (!m_tutorValid || !SameIPv4Address(sender, m_tutor) || data.isEmpty())
        return;
    const QString text = FromGbk(data);

    if (text.startsWith(QLatin1Char('#'))) {
        // An acknowledgement counts only once a message has been sent.
        if (m_sent && (QStringLiteral("#") + PendingMessage).startsWith(text)) {
            // Received false marks the learner's own message, drawn on white.
            append(false, PendingMessage);
            Combo1.setText(QString());
            RefreshRows();
            VScroll1.setValue(VScroll1.Max());
            Label3.setCaption(QString());
            Timer1.setEnabled(true);
        } else {
            Label3.setCaption(QStringLiteral("The message was not delivered successfully."));
        }
        return;
    }

    // The first character, the sender's marker, is dropped. The reply is "#" plus the next two
    // characters, the form the acknowledgement check above accepts as a prefix.
    append(true, text.mid(1));
    Winsock1->SendTo(ToGbk(QStringLiteral("#") + text.mid(1, 2)), m_tutor, quint16(m_port));
    RefreshRows();
    VScroll1.setValue(VScroll1.Max());
    // After scrolling to the end, row 11 holds the newest entry, so the new message is read aloud
    // at once.
    Command4_Click(Rows - 1);
    // Starts the autosave clock after each new entry.
    Timer1.setEnabled(true);
}

void Chat::Command4_Click(int Index)
{
    // Only the Chinese characters of the trimmed row text are spoken.
    const QString text = KeepHanzi(TrimBlanks(Text1(Index).Text()));
    const int k = RowEntry(Index);
    ChatEntry* entry = (k >= 1 && k <= History.size()) ? &History[k - 1] : nullptr;
    if (text.isEmpty()) {
        // Caching "0" keeps the speaker disabled when the entry is shown again.
        if (entry)
            entry->Script = QStringLiteral("0");
        Command4(Index).setEnabled(false);
        return;
    }
    QString script = entry ? entry->Script : QString();
    // The script is built once per entry and then reused; BuildScript returns "0" when no
    // syllables are found.
    if (script.isEmpty()) {
        script = BuildScript(text);
        if (entry)
            entry->Script = script;
    }
    if (script == QLatin1String("0")) {
        Command4(Index).setEnabled(false);
        return;
    }
    QueueSyllables(script);
    StopWithWindow(*this);
}

void Chat::Text1_LostFocus(int Index)
{
    // Moves the caret back to the start of the row.
    Text1(Index).setSelStart(0);
}

// Every selection goes to the clipboard; up to six Chinese characters are looked up whole.
void Chat::Text1_MouseUp(int Index, int Button, int Shift, float X, float Y)
{
    ChatSelectionLookup(Text1(Index));
}

void Chat::Command2_Click()
{
    // The second button, No, is the default answer.
    if (MsgBox(QStringLiteral("Do you really want to clear your training history?"),
            vbYesNo + vbInformation + vbDefaultButton2, QStringLiteral("Attention"))
        != vbYes)
        return;
    for (int i = 0; i < Rows; ++i) {
        Text1(i).setText(QString());
        Text1(i).setBackColor(White);
    }
    History.clear();
    ChatMessageCount = 0;
    Timer1.setEnabled(false);
    // Cleared for good: the old history does not come back at the next opening.
    const QString path = ChatHistoryPath();
    // Only an existing file is emptied. SaveHistory skips an empty history, so this is the step
    // that clears the file.
    if (FileExists(path) && !WriteTextFile(path, QString()))
        WarnNotSaved(path);
    Combo1.SetFocus();
    VScroll1.setEnabled(false);
}

void Chat::Timer1_Timer()
{
    // A tick comes every 60 000 ms, so the save happens about five minutes after the clock starts;
    // afterwards it stays off until the next message.
    ++AutosaveTicks;
    if (AutosaveTicks >= 5) {
        AutosaveTicks = 0;
        Timer1.setEnabled(false);
        SaveHistory();
    }
}

void Chat::SaveHistory()
{
    if (History.isEmpty())
        return;
    const QString path = ChatHistoryPath();
    if (!WriteTextFile(path, ChatHistoryText(History)))
        WarnNotSaved(path);
}

void Chat::Command3_Click()
{
    Windows::Unload(this);
}

void Chat::Form_Unload(int& Cancel)
{
    StopWindowSound(*this);
    Timer2.setEnabled(false);
    Timer3.setEnabled(false);
    CurrentTask = ActivityToolClosed;
    // A running autosave clock means entries may be unsaved, so they are written before the
    // history is cleared below.
    if (Timer1.Enabled())
        SaveHistory();
    Timer1.setEnabled(false);
    History.clear();
    ChatMessageCount = 0;
    HideDictionary();
    ShowToolsMenu();
    // The socket is closed last, after History is cleared and the dictionary hidden.
    Winsock1->Close();
}
