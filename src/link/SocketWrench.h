#pragma once
// The socket of the switcher link: a TCP client that never blocks and
// reports three events. TcpSocketWrench is the real one; tests use fakes.

#include <QByteArray>
#include <QString>
#include <functional>

inline constexpr qint16 WouldBlock = 24035;

class SocketWrench {
public:
    virtual ~SocketWrench() = default;

    // Settings made before each connect.
    QString HostAddress;
    qint32 RemotePort = 0;

    // 0: attempt under way (the connected event follows); otherwise failed.
    virtual qint16 Connect() = 0;
    // Ends the connection or attempt; harmless when there is none. Raises no event.
    virtual void Disconnect() = 0;
    // Closes the socket at once. Raises no event.
    virtual void Close() = 0;
    virtual bool IsConnected() const = 0;
    // Bytes taken, or below 1 with LastError() set.
    virtual qint32 Write(const QByteArray& bytes) = 0;
    // Up to maxLength bytes; an empty result leaves LastError() set
    // (WouldBlock when nothing more is waiting).
    virtual QByteArray Read(qint32 maxLength) = 0;
    virtual qint16 LastError() const = 0;

    // Events.
    std::function<void()> OnConnect;
    std::function<void()> OnDisconnect;
    std::function<void(qint16 count)> OnRead;
};
