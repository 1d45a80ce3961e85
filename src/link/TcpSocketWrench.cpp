/*
 * Turns QTcpSocket signals into the link's connect, disconnect and read callbacks. Every local way
 * of ending a connection runs through one abort under a flag, so the disconnect callback is kept
 * for drops that were not made here. Failing calls leave a code in lastError_; a later successful
 * read or write does not clear it, but a new connection attempt does.
 */
#include "link/TcpSocketWrench.h"

#include <QHostAddress>

TcpSocketWrench::TcpSocketWrench()
{
    QObject::connect(&socket_, &QTcpSocket::connected, &socket_, [this] {
        if (OnConnect)
            OnConnect();
    });
    QObject::connect(&socket_, &QTcpSocket::disconnected, &socket_, [this] { RaiseDisconnect(); });
    QObject::connect(&socket_, &QTcpSocket::readyRead, &socket_, [this] { RaiseRead(); });
}

TcpSocketWrench::~TcpSocketWrench()
{
    // Aborting while the flag and callbacks still exist keeps the socket's own destructor from
    // emitting disconnected into a half-destroyed object.
    DropSilently();
}

qint16 TcpSocketWrench::Connect()
{
    DropSilently();
    // Parses a literal address without any name lookup, so a host name fails the protocol test and
    // is refused.
    const QHostAddress address(HostAddress);
    if (address.protocol() != QAbstractSocket::IPv4Protocol || RemotePort < 1 || RemotePort > 65535) {
        lastError_ = SocketBadAddress;
        return lastError_;
    }
    lastError_ = 0;
    socket_.connectToHost(address, static_cast<quint16>(RemotePort));
    return 0;
}

void TcpSocketWrench::Disconnect()
{
    DropSilently();
}

void TcpSocketWrench::Close()
{
    DropSilently();
}

bool TcpSocketWrench::IsConnected() const
{
    return socket_.state() == QAbstractSocket::ConnectedState;
}

qint32 TcpSocketWrench::Write(const QByteArray& bytes)
{
    if (!IsConnected()) {
        lastError_ = SocketNotConnected;
        return 0;
    }
    const qint64 taken = socket_.write(bytes);
    if (taken < 1) {
        lastError_ = SocketFailed;
        return 0;
    }
    return static_cast<qint32>(taken);
}

QByteArray TcpSocketWrench::Read(qint32 maxLength)
{
    QByteArray bytes = maxLength > 0 ? socket_.read(maxLength) : QByteArray();
    if (bytes.isEmpty())
        lastError_ = IsConnected() ? WouldBlock : SocketNotConnected;
    return bytes;
}

qint16 TcpSocketWrench::LastError() const
{
    return lastError_;
}

// abort() emits disconnected() at once when a connection was up; the flag
// keeps that from reaching the link while it closes the socket itself. It
// also drops bytes of an earlier connection still waiting to be read.
void TcpSocketWrench::DropSilently()
{
    closingLocally_ = true;
    socket_.abort();
    closingLocally_ = false;
}

void TcpSocketWrench::RaiseDisconnect()
{
    if (!closingLocally_ && OnDisconnect)
        OnDisconnect();
}

void TcpSocketWrench::RaiseRead()
{
    // The event carries 16 bits: 40000 waiting bytes would turn into -25536, so the count is
    // capped at 32767.
    const qint64 waiting = socket_.bytesAvailable();
    if (OnRead)
        OnRead(static_cast<qint16>(qMin<qint64>(waiting, 32767)));
}
