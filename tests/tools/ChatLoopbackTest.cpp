// Over real datagrams on loopback the chat holds a conversation with the tutor both ways in GBK, and hears no one else.
#include "ToolFixture.h"

#include "support/QtPrinters.h"

#include "core/Module1.h"
#include "platform/base/Gbk.h"
#include "tools/Chat.h"

#include <QCoreApplication>
#include <QTest>

namespace
{

struct Arrival {
    QByteArray data;
    QHostAddress sender;
    quint16 port;
};

} // namespace

class ChatLoopbackTest : public ToolFixture
{
protected:
    void SetUp() override
    {
        ToolFixture::SetUp();
        // Real sockets from here on.
        fakeSockets.reset();
        SpokenLoaded = true;
        // A free port the settings can hold (1 to 32767), away from other test programs' ports.
        const int start = 20000 + int(QCoreApplication::applicationPid() % 10000);
        for (int p = start; p < start + 500 && port == 0; ++p) {
            if (tutor.Bind(QHostAddress(QStringLiteral("127.0.0.2")), quint16(p)))
                port = quint16(p);
        }
        ASSERT_NE(port, 0);
        tutor.DataArrival = [this](const QByteArray& data, const QHostAddress& sender, quint16 senderPort) {
            atTutor.append({ data, sender, senderPort });
        };
        QByteArray settings;
        for (const qint16 field : { qint16(0), qint16(127), qint16(0), qint16(0), qint16(2), qint16(port) }) {
            settings.append(char(field & 0xFF));
            settings.append(char((field >> 8) & 0xFF));
        }
        writeFile(QStringLiteral("Setting.zem"), settings);
    }

    static Chat& chat() { return *Windows::Loaded<Chat>(); }

    // Sends to the chat on 127.0.0.1.
    void tell(UdpDatagramSocket& from, const QByteArray& data)
    {
        ASSERT_TRUE(from.SendTo(data, QHostAddress(QStringLiteral("127.0.0.1")), port));
    }

    bool tutorHears(int count) const
    {
        return QTest::qWaitFor([&] { return atTutor.size() >= count; }, 5000);
    }

    bool historyReaches(int count) const
    {
        return QTest::qWaitFor([&] { return ChatMessageCount >= count; }, 5000);
    }

    UdpDatagramSocket tutor { nullptr, "Tutor" };
    quint16 port = 0;
    QList<Arrival> atTutor;
};

TEST_F(ChatLoopbackTest, AConversationWithTheTutorOnly)
{
    tools().Command5.click();
    ASSERT_TRUE(chat().Winsock1->IsBound());
    EXPECT_EQ(chat().Winsock1->LocalPort(), port);
    EXPECT_EQ(chat().Label3.Caption(), QString());

    // The tutor speaks first; the chat acknowledges from its port.
    tell(tutor, ToGbk(QStringLiteral("$你好吗")));
    ASSERT_TRUE(tutorHears(1));
    EXPECT_EQ(atTutor[0].data, ToGbk(QStringLiteral("#你好")));
    EXPECT_EQ(atTutor[0].sender, QHostAddress(QStringLiteral("127.0.0.1")));
    EXPECT_EQ(atTutor[0].port, port);
    EXPECT_EQ(chat().Text1(11).Text(), QStringLiteral("你好吗"));

    // The learner answers; the tutor acknowledges.
    chat().Combo1.setText(QStringLiteral("我很好"));
    chat().Command1.click();
    ASSERT_TRUE(tutorHears(2));
    EXPECT_EQ(FromGbk(atTutor[1].data), QStringLiteral("$我很好"));
    tell(tutor, ToGbk(QStringLiteral("#我很")));
    ASSERT_TRUE(historyReaches(2));
    EXPECT_EQ(chat().Text1(11).Text(), QStringLiteral("我很好"));
    EXPECT_FALSE(chat().History.last().Received);

    // A stranger on another loopback address is not heard, nor are an empty datagram and a forged acknowledgement;
    // what comes after them from the tutor is.
    UdpDatagramSocket stranger(nullptr, "Stranger");
    ASSERT_TRUE(stranger.Bind(QHostAddress(QStringLiteral("127.0.0.3")), port));
    tell(stranger, ToGbk(QStringLiteral("$假的")));
    tell(stranger, ToGbk(QStringLiteral("#我很")));
    tell(tutor, QByteArray());
    tell(tutor, QByteArray("$\xC4\xE3\xFF"));
    ASSERT_TRUE(historyReaches(3));
    EXPECT_EQ(chat().Text1(11).Text(), QStringLiteral("你\uFFFD"));
    EXPECT_EQ(ChatMessageCount, 3);
    ASSERT_TRUE(tutorHears(3));
    EXPECT_EQ(atTutor.size(), 3);

    // The biggest message a datagram can carry.
    QString longText;
    for (int i = 0; i < 32000; ++i)
        longText += QChar(0x4E00 + (i % 300));
    tell(tutor, ToGbk(QStringLiteral("$") + longText));
    ASSERT_TRUE(historyReaches(4));
    EXPECT_EQ(chat().Text1(11).Text(), longText);
    ASSERT_TRUE(tutorHears(4));
    EXPECT_EQ(FromGbk(atTutor[3].data), QStringLiteral("#") + longText.left(2));

    chat().Command3.click();
    EXPECT_TRUE(readFile(QStringLiteral("Chat.txt"))
                    .startsWith(QStringLiteral("1你好吗\r\n0我很好\r\n1你\uFFFD\r\n1一丁").toUtf8()));
}

TEST_F(ChatLoopbackTest, APortHeldByAnotherProgramIsReportedAndTheWindowStaysUsable)
{
    UdpDatagramSocket holder(nullptr, "Holder");
    ASSERT_TRUE(holder.Bind(QHostAddress(QStringLiteral("127.0.0.1")), port));
    tools().Command5.click();
    EXPECT_FALSE(chat().Winsock1->IsBound());
    EXPECT_EQ(chat().Label3.Caption(),
        QStringLiteral("The port %1 is in use by another program: no message can arrive.").arg(port));
    EXPECT_TRUE(chat().Label3.isVisible());
    chat().Combo1.setText(QStringLiteral("hi"));
    chat().Command1.click();
    ASSERT_TRUE(tutorHears(1));
    EXPECT_EQ(atTutor[0].data, QByteArray("$hi"));
    chat().Command3.click();
    EXPECT_EQ(Windows::Loaded<Chat>(), nullptr);
}
