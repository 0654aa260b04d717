/*
 * Sends and receives whole UDP datagrams through DatagramSocket, whose arrived() passes each one
 * to DataArrival with an IPv4-mapped sender turned into a plain IPv4 address. CreateDatagramSocket
 * builds a UdpDatagramSocket over QUdpSocket, unless a FakeDatagramSockets object has set the
 * shared factory. In that case it builds fakes that record what is sent and deliver what a test
 * passes to Receive. The factory is one function-local static: the FakeDatagramSockets constructor
 * sets it and its destructor clears it, after which real sockets are made again.
 */
#include "platform/ui/DatagramSocket.h"

#include "platform/ui/Handlers.h"

#include <QNetworkDatagram>
#include <QPointer>
#include <QUdpSocket>

namespace
{

QHostAddress asIPv4(const QHostAddress& address)
{
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    return ok ? QHostAddress(v4) : address;
}

std::function<std::unique_ptr<DatagramSocket>(QObject*, const char*)>& factory()
{
    // An empty function here means no fake factory is installed.
    static std::function<std::unique_ptr<DatagramSocket>(QObject*, const char*)> f;
    return f;
}

} // namespace

DatagramSocket::DatagramSocket(QObject* parent, const char* name)
    : QObject(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
}

void DatagramSocket::arrived(const QByteArray& data, const QHostAddress& sender, quint16 senderPort)
{
    if (DataArrival) {
        // The handler is copied, so it stays alive even if it reassigns DataArrival while it runs.
        const ArrivalHandler handler = DataArrival;
        RunHandler(this, "DataArrival", [&] { handler(data, asIPv4(sender), senderPort); });
    }
}

bool SameIPv4Address(const QHostAddress& a, const QHostAddress& b)
{
    bool okA = false;
    bool okB = false;
    const quint32 va = a.toIPv4Address(&okA);
    const quint32 vb = b.toIPv4Address(&okB);
    // Both addresses must convert, so two equal IPv6 addresses that are not IPv4-mapped still
    // compare false.
    return okA && okB && va == vb;
}

std::unique_ptr<DatagramSocket> CreateDatagramSocket(QObject* parent, const char* name)
{
    if (factory())
        return factory()(parent, name);
    return std::make_unique<UdpDatagramSocket>(parent, name);
}

// ---------------------------------------------------------------- UdpDatagramSocket

UdpDatagramSocket::UdpDatagramSocket(QObject* parent, const char* name)
    : DatagramSocket(parent, name)
    , m_socket(new QUdpSocket(this))
{
    QObject::connect(m_socket, &QUdpSocket::readyRead, this, [this] { readPending(); });
}

UdpDatagramSocket::~UdpDatagramSocket() = default;

bool UdpDatagramSocket::Bind(const QHostAddress& localAddress, quint16 port)
{
    // The socket is closed first, so a second Bind rebinds the socket instead of failing on a
    // socket that is already bound.
    Close();
    // Bound to every address, the port may still be bound on one of this computer's own
    // addresses by a program that asks to share it: a tutor on 127.0.0.2 beside the program.
    const bool everyAddress = localAddress == QHostAddress(QHostAddress::AnyIPv4);
    return m_socket->bind(localAddress, port,
        everyAddress ? QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint
                     : QAbstractSocket::DefaultForPlatform);
}

void UdpDatagramSocket::Close()
{
    m_socket->close();
}

bool UdpDatagramSocket::IsBound() const
{
    return m_socket->state() == QAbstractSocket::BoundState;
}

quint16 UdpDatagramSocket::LocalPort() const
{
    return IsBound() ? m_socket->localPort() : 0;
}

bool UdpDatagramSocket::SendTo(const QByteArray& data, const QHostAddress& address, quint16 port)
{
    // writeDatagram returns -1 on error, so both that and a short write give false.
    return m_socket->writeDatagram(data, address, port) == data.size();
}

void UdpDatagramSocket::readPending()
{
    // A handler may delete this socket; once the pointer goes null, the loop stops before it
    // touches m_socket again.
    const QPointer<UdpDatagramSocket> alive(this);
    while (alive && m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        // A datagram that could not be read is skipped, and the loop goes on with the rest.
        if (!datagram.isValid())
            continue;
        arrived(datagram.data(), datagram.senderAddress(), quint16(datagram.senderPort()));
    }
}

// ---------------------------------------------------------------- FakeDatagramSocket

FakeDatagramSocket::FakeDatagramSocket(QObject* parent, const char* name)
    : DatagramSocket(parent, name)
{
}

bool FakeDatagramSocket::Bind(const QHostAddress& localAddress, quint16 port)
{
    boundAddress = localAddress;
    boundPort = port;
    m_bound = true;
    return true;
}

void FakeDatagramSocket::Close()
{
    m_bound = false;
}

bool FakeDatagramSocket::SendTo(const QByteArray& data, const QHostAddress& address, quint16 port)
{
    // While sends fail, nothing is recorded in sent.
    if (m_sendFails)
        return false;
    sent.append({ data, address, port });
    return true;
}

void FakeDatagramSocket::Receive(const QByteArray& data, const QHostAddress& sender, quint16 senderPort)
{
    // An unbound fake drops the datagram silently.
    if (m_bound)
        arrived(data, sender, senderPort);
}

// ---------------------------------------------------------------- FakeDatagramSockets

struct FakeDatagramSockets::State {
    QList<QPointer<FakeDatagramSocket>> sockets;
};

FakeDatagramSockets::FakeDatagramSockets()
    : m_state(std::make_shared<State>())
{
    // The factory holds only a weak reference, so the static function does not keep State alive;
    // once State is gone, fakes are still made but no longer listed.
    std::weak_ptr<State> state = m_state;
    factory() = [state](QObject* parent, const char* name) -> std::unique_ptr<DatagramSocket> {
        auto socket = std::make_unique<FakeDatagramSocket>(parent, name);
        if (const auto s = state.lock())
            s->sockets.append(socket.get());
        return socket;
    };
}

FakeDatagramSockets::~FakeDatagramSockets()
{
    factory() = nullptr;
}

QList<FakeDatagramSocket*> FakeDatagramSockets::sockets() const
{
    QList<FakeDatagramSocket*> live;
    // The list only grows; a QPointer goes null when its fake is destroyed, and that entry is
    // skipped here.
    for (const auto& s : m_state->sockets) {
        if (s)
            live.append(s);
    }
    return live;
}

FakeDatagramSocket* FakeDatagramSockets::last() const
{
    const QList<FakeDatagramSocket*> live = sockets();
    // This is the last fake still alive, which is the last one made only if it has not been
    // destroyed.
    return live.isEmpty() ? nullptr : live.last();
}
