// Datagrams go whole between two sockets bound to their own loopback addresses on one port
// number, each arrival naming its sender; the fake records sends and delivers on demand.
#include "platform/ui/DatagramSocket.h"
#include "support/EventLoop.h"
#include "support/QtPrinters.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// One datagram as a DataArrival callback reports it: the bytes, the sender's address and the
// sender's port.
struct Arrival {
    QByteArray data;
    QHostAddress sender;
    quint16 port;
};

TEST(UdpDatagramSocket, LearnerAndTutorOnTwoLoopbackAddressesShareAPortNumber)
{
    UdpDatagramSocket tutor(nullptr, "Tutor");
    ASSERT_TRUE(tutor.Bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
    const quint16 port = tutor.LocalPort();
    ASSERT_NE(port, 0);
    UdpDatagramSocket learner(nullptr, "Winsock1");
    ASSERT_TRUE(learner.Bind(QHostAddress(QStringLiteral("127.0.0.1")), port));
    EXPECT_EQ(learner.LocalPort(), port);

    QList<Arrival> atTutor;
    QList<Arrival> atLearner;
    // The callbacks append into lists owned by this test, so each arrival can be read straight
    // from them.
    tutor.DataArrival = [&](const QByteArray& d, const QHostAddress& s, quint16 p) { atTutor.append({ d, s, p }); };
    learner.DataArrival = [&](const QByteArray& d, const QHostAddress& s, quint16 p) { atLearner.append({ d, s, p }); };

    const QByteArray message = QByteArrayLiteral("$ni hao \xc4\xe3\xba\xc3");
    ASSERT_TRUE(learner.SendTo(message, QHostAddress(QStringLiteral("127.0.0.2")), port));
    // Delivery needs the event loop to run, so the check waits up to 5000 ms instead of reading at
    // once.
    ASSERT_EVENTUALLY_EQ(atTutor.size(), 1, 5000);
    EXPECT_EQ(atTutor[0].data, message);
    EXPECT_EQ(atTutor[0].sender, QHostAddress(QStringLiteral("127.0.0.1")));
    EXPECT_EQ(atTutor[0].port, port);

    // The reply goes to the address and port the arrival named, the way the learner is reached.
    ASSERT_TRUE(tutor.SendTo(QByteArrayLiteral("#ni"), atTutor[0].sender, atTutor[0].port));
    ASSERT_EVENTUALLY_EQ(atLearner.size(), 1, 5000);
    EXPECT_EQ(atLearner[0].data, QByteArrayLiteral("#ni"));
    // SameIPv4Address accepts the tutor's address in plain or IPv4-mapped form, as the test below
    // shows.
    EXPECT_TRUE(SameIPv4Address(atLearner[0].sender, QHostAddress(QStringLiteral("127.0.0.2"))));

    // A port taken on the same address cannot be bound again; a closed socket hears nothing.
    UdpDatagramSocket second;
    // This bind fails because the learner already holds this port on 127.0.0.1.
    EXPECT_FALSE(second.Bind(QHostAddress(QStringLiteral("127.0.0.1")), port));
    learner.Close();
    // After Close the socket is unbound and LocalPort reads 0.
    EXPECT_FALSE(learner.IsBound());
    EXPECT_EQ(learner.LocalPort(), 0);
}

TEST(DatagramAddresses, AnIPv4AddressMatchesItsMappedForm)
{
    // Addresses match only when they name the same IPv4 address; the IPv6 loopback ::1 does not
    // match 127.0.0.1.
    struct {
        const char* a;
        const char* b;
        bool same;
    } const cases[] = {
        { "127.0.0.2", "127.0.0.2", true },
        { "127.0.0.2", "::ffff:127.0.0.2", true },
        { "127.0.0.2", "127.0.0.3", false },
        { "127.0.0.1", "::1", false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            SameIPv4Address(QHostAddress(QString::fromLatin1(c.a)), QHostAddress(QString::fromLatin1(c.b))), c.same)
            << c.a << " " << c.b;
    }
}

TEST(FakeDatagramSocket, RecordsSendsAndDeliversWhileBound)
{
    // While this registry lives, CreateDatagramSocket makes fakes and records each one; destroying
    // a socket removes it from the list.
    FakeDatagramSockets fakes;
    std::unique_ptr<DatagramSocket> socket = CreateDatagramSocket(nullptr, "Winsock1");
    ASSERT_EQ(fakes.sockets().size(), 1);
    FakeDatagramSocket* fake = fakes.last();
    ASSERT_EQ(fake, socket.get());

    QList<Arrival> arrivals;
    socket->DataArrival = [&](const QByteArray& d, const QHostAddress& s, quint16 p) { arrivals.append({ d, s, p }); };
    // A fake that is not yet bound drops what it receives, so the callback sees nothing.
    fake->Receive(QByteArrayLiteral("$early"), QHostAddress(QStringLiteral("127.0.0.2")), 1980);
    EXPECT_TRUE(arrivals.isEmpty()) << "nothing arrives before the bind";

    // The fake reports the bound port, 1980, back through LocalPort.
    ASSERT_TRUE(socket->Bind(QHostAddress(QHostAddress::AnyIPv4), 1980));
    EXPECT_EQ(socket->LocalPort(), 1980);
    // Sends are recorded in sent with their bytes and address.
    ASSERT_TRUE(socket->SendTo(QByteArrayLiteral("$hi"), QHostAddress(QStringLiteral("127.0.0.2")), 1980));
    ASSERT_EQ(fake->sent.size(), 1);
    EXPECT_EQ(fake->sent[0].data, QByteArrayLiteral("$hi"));
    EXPECT_EQ(fake->sent[0].address, QHostAddress(QStringLiteral("127.0.0.2")));

    // A sender given in IPv4-mapped form reaches DataArrival as plain 127.0.0.2.
    fake->Receive(QByteArrayLiteral("#hi"), QHostAddress(QStringLiteral("::ffff:127.0.0.2")), 1980);
    ASSERT_EQ(arrivals.size(), 1);
    EXPECT_EQ(arrivals[0].sender, QHostAddress(QStringLiteral("127.0.0.2"))) << "given as IPv4";

    // From here on SendTo returns false.
    fake->setSendFails(true);
    EXPECT_FALSE(socket->SendTo(QByteArrayLiteral("$x"), QHostAddress(QStringLiteral("127.0.0.2")), 1980));
    socket.reset();
    EXPECT_TRUE(fakes.sockets().isEmpty());
}

} // namespace
