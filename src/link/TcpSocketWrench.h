#pragma once
// The switcher link's socket over QTcpSocket: connects without blocking and
// raises the connected, disconnected and data-arrival events from Qt's
// signals. Closing it locally raises no event.

#include "link/SocketWrench.h"

#include <QTcpSocket>

// Last-error codes besides WouldBlock.
inline constexpr qint16 SocketNotConnected = 24057;
inline constexpr qint16 SocketFailed = 24054;
inline constexpr qint16 SocketBadAddress = 24049;

class TcpSocketWrench : public SocketWrench {
public:
    TcpSocketWrench();
    ~TcpSocketWrench() override;

    qint16 Connect() override;
    void Disconnect() override;
    void Close() override;
    bool IsConnected() const override;
    qint32 Write(const QByteArray& bytes) override;
    QByteArray Read(qint32 maxLength) override;
    qint16 LastError() const override;

private:
    void DropSilently();
    void RaiseDisconnect();
    void RaiseRead();

    QTcpSocket socket_;
    bool closingLocally_ = false;
    qint16 lastError_ = 0;
};
