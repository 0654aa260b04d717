// Flooded on loopback with thousands of hostile datagrams, the open chat keeps only the tutor's messages, keeps its
// history file well-formed and its memory bounded, and goes on talking with the tutor.
#include "ToolFixture.h"

#include "support/QtPrinters.h"

#include "core/Module1.h"
#include "platform/base/Gbk.h"
#include "tools/Chat.h"
#include "tools/ChatHistory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <optional>
#include <random>

namespace
{

// The largest payload of a UDP datagram over IPv4.
constexpr int UdpMaximum = 65507;

// The resident set of this process in KiB (0 where the system does not say).
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

} // namespace

class ChatFloodTest : public ToolFixture
{
protected:
    void SetUp() override
    {
        ToolFixture::SetUp();
        fakeSockets.reset();
        SpokenSentences.append(
            { QStringLiteral("n.i3 h.ao3 m.a0"), QStringLiteral("你好吗"), QStringLiteral("How are you?"), 1 });
        SpokenCount = 1;
        SpokenLoaded = true;
        // A free port the settings can hold (1 to 32767).
        const int start = 10000 + int(QCoreApplication::applicationPid() % 10000);
        for (int p = start; p < start + 500 && port == 0; ++p)
            if (tutor.Bind(QHostAddress(QStringLiteral("127.0.0.2")), quint16(p)))
                port = quint16(p);
        ASSERT_NE(port, 0);
        tutor.DataArrival = [this](const QByteArray& data, const QHostAddress&, quint16) { atTutor.append(data); };
        ASSERT_TRUE(tutorOtherPort.Bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
        ASSERT_TRUE(stranger.Bind(QHostAddress(QStringLiteral("127.0.0.3")), port));
        ASSERT_TRUE(strangerOtherPort.Bind(QHostAddress(QStringLiteral("127.0.0.4")), 0));
        for (UdpDatagramSocket* s : { &tutorOtherPort, &stranger, &strangerOtherPort })
            s->DataArrival = [this](const QByteArray&, const QHostAddress&, quint16) { ++atOthers; };
        QByteArray settings;
        for (const qint16 field : { qint16(0), qint16(127), qint16(0), qint16(0), qint16(2), qint16(port) }) {
            settings.append(char(field & 0xFF));
            settings.append(char((field >> 8) & 0xFF));
        }
        writeFile(QStringLiteral("Setting.zem"), settings);

        tools().Command5.click();
        ASSERT_TRUE(chat().Winsock1->IsBound()) << chat().Label3.Caption().toStdString();
        // Counts what reaches the chat's socket, whoever sent it, before the chat sees it.
        DatagramSocket::ArrivalHandler inner = chat().Winsock1->DataArrival;
        chat().Winsock1->DataArrival = [this, inner](const QByteArray& data, const QHostAddress& from, quint16 p) {
            ++arrived;
            inner(data, from, p);
        };
    }

    static Chat& chat() { return *Windows::Loaded<Chat>(); }

    // Sends to the chat on 127.0.0.1, waiting for the chat to take what is on its way before the socket's buffer
    // could overflow (a datagram lost on the way would prove nothing).
    void send(UdpDatagramSocket& from, const QByteArray& data)
    {
        if (inFlight + data.size() > 96 * 1024)
            drain();
        ASSERT_TRUE(from.SendTo(data, QHostAddress(QStringLiteral("127.0.0.1")), port));
        ++sent;
        inFlight += data.size() + 64;
    }

    void drain()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return arrived >= sent; }, 10000))
            << arrived << " of " << sent << " datagrams arrived";
        inFlight = 0;
    }

    // A datagram from the flood: random bytes, the largest a datagram holds, empty, invalid GBK, forged
    // acknowledgements, messages with line ends.
    QByteArray hostile(int i)
    {
        std::uniform_int_distribution<int> byte(0, 255);
        const auto bytes = [&](int n) {
            QByteArray out(n, '\0');
            for (char& c : out)
                c = char(byte(random));
            return out;
        };
        switch (i % 8) {
        case 0:
            return bytes(1 + int(random() % 512));
        case 1:
            return i % 80 == 1 ? bytes(UdpMaximum) : bytes(int(random() % 4096));
        case 2:
            return QByteArray();
        case 3:
            // Lead bytes without their trail, trail bytes alone, a character cut off at the end.
            return QByteArray("$\x81\x20\xFF\xFE\x80\x40\xC4", 9) + bytes(16) + QByteArray("\xC4", 1);
        case 4:
            return ToGbk(QStringLiteral("#假的"));
        case 5:
            return ToGbk(QStringLiteral("$line\r\n0forged own message\r\n1"));
        case 6:
            return QByteArray("$") + bytes(200).replace('\0', 'x');
        default:
            return ToGbk(QStringLiteral("$陌生人"));
        }
    }

    // What the tutor's datagram adds to the history: the text after its first character ("" for nothing).
    static std::optional<QString> entryOf(const QByteArray& datagram)
    {
        if (datagram.isEmpty())
            return std::nullopt;
        const QString text = FromGbk(datagram);
        if (text.startsWith(QLatin1Char('#')))
            return std::nullopt;
        return OneLineMessage(text.mid(1));
    }

    static QStringList historyTexts()
    {
        QStringList texts;
        for (const ChatEntry& e : chat().History)
            texts.append(e.Text);
        return texts;
    }

    UdpDatagramSocket tutor { nullptr, "Tutor" };
    UdpDatagramSocket tutorOtherPort { nullptr, "TutorOtherPort" };
    UdpDatagramSocket stranger { nullptr, "Stranger" };
    UdpDatagramSocket strangerOtherPort { nullptr, "StrangerOtherPort" };
    quint16 port = 0;
    QList<QByteArray> atTutor;
    int atOthers = 0;
    int arrived = 0;
    int sent = 0;
    qint64 inFlight = 0;
    std::mt19937 random { 23 };
};

TEST_F(ChatFloodTest, OnlyTheTutorIsHeardAndTheHistoryStaysWellFormed)
{
    QElapsedTimer clock;
    clock.start();
    QStringList expected;
    int acknowledgements = 0;
    // 4,000 datagrams: most from strangers on the chat's port and on others, a tenth from the tutor's address (from
    // its port and from another), some of them hostile too.
    for (int i = 0; i < 4000; ++i) {
        QByteArray datagram = hostile(i);
        UdpDatagramSocket* from = i % 2 ? &stranger : &strangerOtherPort;
        if (i % 10 == 9) {
            from = i % 20 == 9 ? &tutor : &tutorOtherPort;
            if (i % 40 == 9)
                datagram = ToGbk(QStringLiteral("$你好吗 %1").arg(i));
            // Two of the largest, of random bytes: each is laid out again in every row it passes through (one in
            // the sanitized build, where that layout is many times slower).
            if (i % 2000 == 399 && (!Sanitized || i < 2000))
                datagram = QByteArray("$") + hostile(1).left(UdpMaximum - 1);
            if (const std::optional<QString> entry = entryOf(datagram)) {
                expected.append(*entry);
                ++acknowledgements;
            }
        }
        ASSERT_NO_FATAL_FAILURE(send(*from, datagram));
    }
    ASSERT_NO_FATAL_FAILURE(drain());
    // How long the flood took is a figure, not a rule: a busy machine takes longer.
    RecordProperty("flood_ms", QString::number(clock.elapsed()).toStdString());

    // Exactly the tutor's messages, in order, each acknowledged to the tutor's port; no one else hears anything.
    EXPECT_EQ(historyTexts(), expected);
    EXPECT_EQ(ChatMessageCount, expected.size());
    EXPECT_TRUE(QTest::qWaitFor([&] { return atTutor.size() >= acknowledgements; }, 5000));
    EXPECT_EQ(atTutor.size(), acknowledgements);
    for (const QByteArray& ack : atTutor)
        EXPECT_TRUE(ack.startsWith('#'));
    EXPECT_EQ(atOthers, 0);
    EXPECT_EQ(chat().Text1(11).Text(), expected.last());

    // The window still talks with the tutor.
    chat().Combo1.setText(QStringLiteral("我很好"));
    chat().Command1.click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return atTutor.size() > acknowledgements; }, 5000));
    EXPECT_EQ(FromGbk(atTutor.last()), QStringLiteral("$我很好"));
    ASSERT_NO_FATAL_FAILURE(send(tutor, ToGbk(QStringLiteral("#我很"))));
    ASSERT_NO_FATAL_FAILURE(drain());
    EXPECT_EQ(chat().Text1(11).Text(), QStringLiteral("我很好"));
    expected.append(QStringLiteral("我很好"));

    // Closing saves one line a message, each a digit and its text, and the file reads back as the history.
    chat().Command3.click();
    const QByteArray file = readFile(QStringLiteral("Chat.txt"));
    QList<QByteArray> lines = file.split('\n');
    ASSERT_TRUE(lines.last().isEmpty()) << "the last line is ended";
    lines.removeLast();
    ASSERT_EQ(lines.size(), expected.size());
    for (const QByteArray& line : lines) {
        ASSERT_TRUE(line.endsWith('\r'));
        EXPECT_FALSE(line.chopped(1).contains('\r'));
        EXPECT_TRUE(line.startsWith('0') || line.startsWith('1'));
    }
    QStringList kept;
    for (const QString& text : expected)
        if (!text.isEmpty())
            kept.append(text);
    QStringList readBack;
    for (const ChatEntry& e : ReadChatHistory(ChatHistoryPath()))
        readBack.append(e.Text);
    EXPECT_EQ(readBack, kept);
}

TEST_F(ChatFloodTest, StrangersFloodingTheChatCostItNoMemory)
{
    const auto flood = [&] {
        for (int i = 0; i < 2000; ++i) {
            ASSERT_NO_FATAL_FAILURE(send(i % 2 ? stranger : strangerOtherPort, hostile(i)));
            if (i % 100 == 0) {
                ASSERT_NO_FATAL_FAILURE(send(stranger, QByteArray(UdpMaximum, '$')));
            }
        }
        ASSERT_NO_FATAL_FAILURE(drain());
    };
    // A first flood settles the allocator and the socket's buffers; a second may not add to them.
    ASSERT_NO_FATAL_FAILURE(flood());
    const qint64 before = residentKiB();
    ASSERT_NO_FATAL_FAILURE(flood());
    const qint64 after = residentKiB();
    EXPECT_EQ(ChatMessageCount, 0);
    EXPECT_TRUE(chat().History.isEmpty());
    EXPECT_EQ(atTutor.size(), 0);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(chat().Text1(i).Text(), QString());
    // The sanitizer keeps freed memory aside for a while: its build checks the chat's own tables only.
    if (!Sanitized) {
        EXPECT_LT(after - before, 8 * 1024) << "resident set grew from " << before << " KiB to " << after << " KiB";
    }
}

TEST_F(ChatFloodTest, ATutorFloodingTheChatIsHeldToTheNewestMessages)
{
    // Past the most messages the history holds, each new one pushes the oldest out; the rows and the file follow.
    for (int i = 1; i <= MaxChatEntries; ++i)
        chat().History.append({ true, QStringLiteral("old %1").arg(i), QStringLiteral("0") });
    ChatMessageCount = MaxChatEntries;
    for (int i = 0; i < 300; ++i)
        ASSERT_NO_FATAL_FAILURE(
            send(tutor, QByteArray("$") + QByteArray(i % (Sanitized ? 100 : 30) == 0 ? UdpMaximum - 1 : 40, 'a')));
    ASSERT_NO_FATAL_FAILURE(send(tutor, ToGbk(QStringLiteral("$最后"))));
    ASSERT_NO_FATAL_FAILURE(drain());
    EXPECT_EQ(chat().History.size(), MaxChatEntries);
    EXPECT_EQ(ChatMessageCount, MaxChatEntries);
    EXPECT_EQ(chat().History.first().Text, QStringLiteral("old 302"));
    EXPECT_EQ(chat().Text1(11).Text(), QStringLiteral("最后"));
    EXPECT_EQ(chat().VScroll1.Max(), MaxChatEntries - 12);
    chat().Command3.click();
    const QByteArray file = readFile(QStringLiteral("Chat.txt"));
    EXPECT_EQ(file.count("\r\n"), MaxChatEntries);
    EXPECT_TRUE(file.startsWith("1old 302\r\n"));
    EXPECT_EQ(ReadChatHistory(ChatHistoryPath()).size(), MaxChatEntries);
}
