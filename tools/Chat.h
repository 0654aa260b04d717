#pragma once

#include "platform/ui/ControlArray.h"
#include "platform/ui/DatagramSocket.h"
#include "platform/ui/FenPeiTiao.h"
#include "platform/ui/Form.h"
#include "tools/ChatHistory.h"

#include <QHostAddress>
#include <QList>
#include <memory>

// The tutor chat (activity 16): short messages to and from the chat engine on the
// tutor's computer, as datagrams to and from the address and port of the settings. A
// message that arrives is acknowledged, shown and spoken; an own message is shown once
// the other side has acknowledged it. The 12 rows show the last messages, the scroll bar
// the older ones; the history is kept in "Chat.txt".
class Chat : public Form
{
public:
    Chat();
    ~Chat() override;

    Label Label1 { this, "Label1" };
    Label Label2 { this, "Label2" };
    // The message rows, top to bottom; row 11 is the newest.
    ControlArray<TextBox> Text1 { this, "Text1", 0, 11 };
    // The speaker beside each row.
    ControlArray<CommandButton> Command4 { this, "Command4", 0, 11 };
    VScrollBar VScroll1 { this, "VScroll1" };
    // The message input: used as a text box, its list stays empty.
    ComboBox Combo1 { this, "Combo1", 0 };
    CommandButton Command1 { this, "Command1" };
    CommandButton Command2 { this, "Command2" };
    Label Label3 { this, "Label3" };
    Label Label4 { this, "Label4" };
    CommandButton Command3 { this, "Command3" };
    FenPeiTiao FenPeiTiao1 { this, "FenPeiTiao1" };
    std::unique_ptr<DatagramSocket> Winsock1;
    // The deferred loading step, so that the window is on screen while the sentences load.
    Timer Timer2 { this, "Timer2", 300, false };
    // Send is enabled again 2 s after a sending.
    Timer Timer3 { this, "Timer3", 2000, false };
    // The autosave clock: the history is saved on its fifth tick.
    Timer Timer1 { this, "Timer1", 60000, false };

    // The text of the last message handed to the socket without error.
    QString PendingMessage;
    // Entries 1 to ChatMessageCount are History[0] to History[ChatMessageCount - 1].
    QList<ChatEntry> History;
    int AutosaveTicks = 0;

    // The history entry row i shows (1 to ChatMessageCount; outside for an empty row).
    int RowEntry(int i) const;
    void RefreshRows();
    // Rewrites "Chat.txt" from the history; an empty history leaves the file as it is.
    void SaveHistory();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    // Send.
    void Command1_Click();
    // Clear history.
    void Command2_Click();
    // Close.
    void Command3_Click();
    // A row's speaker: speaks the row's Chinese characters.
    void Command4_Click(int Index);
    void Text1_LostFocus(int Index);
    void Text1_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void VScroll1_Change();
    void Winsock1_DataArrival(const QByteArray& data, const QHostAddress& sender);
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

private:
    void setupControls();
    void showEntry(int row, int entry);
    void append(bool received, const QString& text);

    QHostAddress m_tutor;
    int m_port = 0;
    // The tutor's address and port are usable: four parts 0-255, not all 0, a port above 0.
    bool m_tutorValid = false;
    // A message has been handed to the socket: acknowledgements count from then on.
    bool m_sent = false;
};
