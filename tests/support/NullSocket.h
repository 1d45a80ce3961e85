#pragma once
// A switcher socket that takes every write whole and keeps nothing.

#include "link/SocketWrench.h"

class NullSocket : public SocketWrench {
public:
    qint16 Connect() override { return 0; }
    void Disconnect() override { }
    void Close() override { }
    bool IsConnected() const override { return true; }
    qint32 Write(const QByteArray& bytes) override { return qint32(bytes.size()); }
    QByteArray Read(qint32) override { return {}; }
    qint16 LastError() const override { return WouldBlock; }
};
