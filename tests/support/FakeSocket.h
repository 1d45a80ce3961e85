/*
 * Stands in for the link's socket without any network. Writes land in written and writes, reads
 * are cut from the front of incoming, and a test steers both by filling writeLimits and incoming
 * beforehand. Failures are told through error, which keeps its last value until another call fails
 * or the test sets it.
 */
#pragma once
// A socket that records what the link writes and hands out scripted input.

#include "link/SocketWrench.h"

#include <QList>

class FakeSocket : public SocketWrench {
public:
    // Gives the scripted result and leaves connected as it is; a test that needs the flag to
    // change sets it.
    qint16 Connect() override
    {
        ++connects;
        return connectResult;
    }
    void Disconnect() override
    {
        ++disconnects;
        connected = false;
    }
    void Close() override
    {
        ++closes;
        connected = false;
    }
    bool IsConnected() const override { return connected; }
    qint32 Write(const QByteArray& bytes) override
    {
        // Each call uses up one limit. With limits 3 and 0, a 5-byte write takes 3 bytes, the next
        // takes none and sets WouldBlock, and the third is taken whole. Limited writes add to
        // written but not to writes.
        if (!writeLimits.isEmpty()) {
            const qint32 limit = writeLimits.takeFirst();
            if (limit < 1) {
                error = limit == 0 ? WouldBlock : qint16(10054);
                return 0;
            }
            written += bytes.first(qMin<qsizetype>(limit, bytes.size()));
            return qMin<qint32>(limit, qint32(bytes.size()));
        }
        written += bytes;
        writes << bytes;
        return qint32(bytes.size());
    }
    QByteArray Read(qint32 maxLength) override
    {
        if (incoming.isEmpty()) {
            error = WouldBlock;
            return {};
        }
        const QByteArray part = incoming.first(qMin<qsizetype>(maxLength, incoming.size()));
        incoming.remove(0, part.size());
        return part;
    }
    qint16 LastError() const override { return error; }

    // Everything written, and each whole write.
    QByteArray written;
    QList<QByteArray> writes;
    // Per write: bytes to take (0 = would block, below 0 = another error).
    QList<qint32> writeLimits;
    QByteArray incoming;
    bool connected = true;
    qint16 connectResult = 0;
    qint16 error = 0;
    int connects = 0, disconnects = 0, closes = 0;
};
