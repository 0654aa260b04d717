#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>

// A UDP socket as the tutor chat uses it: bound to a local address and port, it sends
// whole datagrams to an address and port and reports each datagram that arrives, with
// its sender, from the event loop. The program binds every IPv4 address of the machine;
// tests bind loopback addresses (127.0.0.1 for the learner, 127.0.0.2 for the tutor), so
// both ends can use the same port number on one machine.
class DatagramSocket : public QObject
{
public:
    using ArrivalHandler = std::function<void(const QByteArray& data, const QHostAddress& sender, quint16 senderPort)>;

    explicit DatagramSocket(QObject* parent = nullptr, const char* name = nullptr);

    // Runs for each datagram received, as a handler of the socket (see RunHandler). An IPv4
    // sender is given as an IPv4 address, also when it came as an IPv4-mapped IPv6 one.
    ArrivalHandler DataArrival;

    // Binds the local address and port; false when they cannot be had (the port taken).
    virtual bool Bind(const QHostAddress& localAddress, quint16 port) = 0;
    // Closes the socket; nothing arrives until it is bound again.
    virtual void Close() = 0;
    virtual bool IsBound() const = 0;
    // The local port bound (the one the system chose when bound with port 0); 0 unbound.
    virtual quint16 LocalPort() const = 0;
    // Sends one datagram; false when it could not be sent.
    virtual bool SendTo(const QByteArray& data, const QHostAddress& address, quint16 port) = 0;

protected:
    // Hands an arrived datagram to DataArrival.
    void arrived(const QByteArray& data, const QHostAddress& sender, quint16 senderPort);
};

// Two addresses are the same IPv4 address (either may be IPv4-mapped IPv6).
bool SameIPv4Address(const QHostAddress& a, const QHostAddress& b);

// The socket the program uses: the real one over QUdpSocket, or a fake while a test has
// installed FakeDatagramSockets.
std::unique_ptr<DatagramSocket> CreateDatagramSocket(QObject* parent = nullptr, const char* name = nullptr);

// The real socket.
class UdpDatagramSocket : public DatagramSocket
{
public:
    explicit UdpDatagramSocket(QObject* parent = nullptr, const char* name = nullptr);
    ~UdpDatagramSocket() override;

    bool Bind(const QHostAddress& localAddress, quint16 port) override;
    void Close() override;
    bool IsBound() const override;
    quint16 LocalPort() const override;
    bool SendTo(const QByteArray& data, const QHostAddress& address, quint16 port) override;

private:
    void readPending();

    class QUdpSocket* m_socket;
};

// A socket that touches no network: it records what is sent, and a test makes datagrams
// arrive with Receive.
class FakeDatagramSocket : public DatagramSocket
{
public:
    struct Sent {
        QByteArray data;
        QHostAddress address;
        quint16 port;
    };

    explicit FakeDatagramSocket(QObject* parent = nullptr, const char* name = nullptr);

    bool Bind(const QHostAddress& localAddress, quint16 port) override;
    void Close() override;
    bool IsBound() const override { return m_bound; }
    quint16 LocalPort() const override { return m_bound ? boundPort : 0; }
    bool SendTo(const QByteArray& data, const QHostAddress& address, quint16 port) override;

    // Delivers a datagram as if it had arrived (only while bound, as a real socket).
    void Receive(const QByteArray& data, const QHostAddress& sender, quint16 senderPort);
    // Makes the next sends fail.
    void setSendFails(bool fails) { m_sendFails = fails; }

    QList<Sent> sent;
    QHostAddress boundAddress;
    quint16 boundPort = 0;

private:
    bool m_bound = false;
    bool m_sendFails = false;
};

// While one lives, CreateDatagramSocket makes fakes, listed here in creation order.
class FakeDatagramSockets
{
public:
    FakeDatagramSockets();
    ~FakeDatagramSockets();
    FakeDatagramSockets(const FakeDatagramSockets&) = delete;
    FakeDatagramSockets& operator=(const FakeDatagramSockets&) = delete;

    // The live fakes.
    QList<FakeDatagramSocket*> sockets() const;
    // The fake made last (nullptr when none is alive).
    FakeDatagramSocket* last() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};
