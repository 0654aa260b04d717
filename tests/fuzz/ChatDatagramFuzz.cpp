// A datagram of any bytes at the open chat: only the tutor's address is heard, a message
// becomes one entry on one line (acknowledged with its second and third characters), an
// acknowledgement adds the pending message or nothing, and the history saved reads back.
//
// The first byte of the input picks the sender (bits 0-2: the tutor, the tutor as an
// IPv4-mapped IPv6 address, the tutor's address from another port, a stranger on the
// tutor's port, a stranger on another port) and the message waiting for its
// acknowledgement (bit 3: Chinese or English); the rest is the datagram. The chat stays
// open from input to input with its history emptied before each.
#include "core/Module1.h"
#include "core/ui/SettingsRecord.h"
#include "platform/base/Gbk.h"
#include "platform/ui/DatagramSocket.h"
#include "platform/ui/Windows.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/Chat.h"
#include "tools/ChatHistory.h"

#include <QApplication>

namespace
{

constexpr quint16 TutorPort = 5123;

struct Sender {
    QHostAddress address;
    quint16 port;
    bool tutor;
};

Sender sender(uint8_t pick)
{
    const QHostAddress tutor(QStringLiteral("127.0.0.2"));
    const QHostAddress stranger(QStringLiteral("127.0.0.3"));
    switch (pick & 7) {
    case 0:
        return { tutor, TutorPort, true };
    case 1:
        return { QHostAddress(QStringLiteral("::ffff:127.0.0.2")), TutorPort, true };
    case 2:
        return { tutor, quint16(TutorPort + 1), true };
    case 3:
        return { stranger, TutorPort, false };
    default:
        return { stranger, quint16(TutorPort + 1), false };
    }
}

FakeDatagramSockets* sockets = nullptr;

void check(const QByteArray& datagram, const Sender& from, const QString& pending)
{
    Chat& chat = Windows::Load<Chat>();
    FakeDatagramSocket* socket = sockets->last();
    if (!socket || !socket->IsBound())
        FuzzFailure("the chat has no socket");
    chat.History.clear();
    ChatMessageCount = 0;
    socket->sent.clear();
    // Send is back (as 2 s after a sending) and a message waits for its acknowledgement.
    chat.Timer3_Timer();
    chat.Combo1.setText(pending);
    chat.Command1_Click();
    if (socket->sent.size() != 1 || chat.PendingMessage != pending)
        FuzzFailure("the learner's message was not sent");
    socket->sent.clear();

    socket->Receive(datagram, from.address, from.port);

    const QString text = FromGbk(datagram);
    if (!from.tutor || datagram.isEmpty()) {
        if (!chat.History.isEmpty() || !socket->sent.isEmpty())
            FuzzFailure("a datagram not from the tutor was heard");
        return;
    }
    if (ChatMessageCount != chat.History.size() || chat.History.size() > 1)
        FuzzFailure("one datagram made more than one entry");
    if (text.startsWith(QLatin1Char('#'))) {
        if (!socket->sent.isEmpty())
            FuzzFailure("an acknowledgement was answered");
        const bool matches = (QStringLiteral("#") + pending).startsWith(text);
        if (chat.History.size() != (matches ? 1 : 0)
            || (matches && (chat.History[0].Received || chat.History[0].Text != pending)))
            FuzzFailure("an acknowledgement was taken wrongly");
    } else {
        if (chat.History.size() != 1 || !chat.History[0].Received)
            FuzzFailure("a message was not kept");
        if (socket->sent.size() != 1 || socket->sent[0].data != ToGbk(QStringLiteral("#") + text.mid(1, 2)))
            FuzzFailure("a message was not acknowledged with its second and third characters");
        if (chat.Text1(11).Text() != chat.History[0].Text)
            FuzzFailure("the newest row does not show the message");
    }
    for (const ChatEntry& entry : chat.History)
        if (entry.Text.contains(QLatin1Char('\r')) || entry.Text.contains(QLatin1Char('\n')))
            FuzzFailure("a line end inside a message");

    // The history file reads back as the same messages (an empty one is skipped).
    const QString path = PlaceInput(QStringLiteral("Chat.txt"), nullptr, 0);
    chat.SaveHistory();
    const QList<ChatEntry> back = ReadChatHistory(path);
    QList<ChatEntry> kept;
    for (const ChatEntry& entry : chat.History)
        if (!entry.Text.isEmpty())
            kept.append(entry);
    if (back.size() != kept.size())
        FuzzFailure("the saved history reads back as another count");
    for (qsizetype i = 0; i < back.size(); ++i)
        if (back[i].Received != kept[i].Received || back[i].Text != kept[i].Text)
            FuzzFailure("the saved history reads back as other messages");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int args = 1;
        static char name[] = "fuzz_chat_datagram";
        static char* arguments[] = { name, nullptr };
        new QApplication(args, arguments);
    }
    SetUpFuzzing();
    SetUpFuzzingBoxes();
    SettingsRecord settings;
    settings.TutorAddress = { 127, 0, 0, 2 };
    settings.TutorPort = qint16(TutorPort);
    if (!WriteSettingsRecord(settings))
        FuzzFailure("the settings could not be written");
    SpokenSentences.append(
        { QStringLiteral("n.i3 h.ao3 m.a0"), QStringLiteral("你好吗"), QStringLiteral("How are you?"), 1 });
    SpokenCount = 1;
    SpokenLoaded = true;
    static FakeDatagramSockets fakes;
    sockets = &fakes;
    // The chat opens once, and lays out a row so that the fonts are loaded before any input is timed or checked
    // for leaks.
    Windows::Load<Chat>().Text1(11).setText(QStringLiteral("你好 hello"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray datagram(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    check(datagram, sender(data[0]), (data[0] & 8) ? QStringLiteral("hi") : QStringLiteral("你好吗"));
    return 0;
}
