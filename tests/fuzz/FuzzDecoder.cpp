// Feeds arbitrary bytes to the receive decoder and every handler behind it,
// in two parts as two data arrivals, decoding until the buffer is empty or
// stops shrinking.

#include "SocketWrench.h"
#include "Variables.h"
#include "tcpComm.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// Takes every write whole and keeps nothing.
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

// The state after start-up: a default switcher of 256 inputs and outputs.
Variables StartState(const QString& folder)
{
    Variables v;
    v.AppPath = folder;
    v.MaxLogFileSize = 512;
    v.SwitcherOutputCount = v.SwitcherInputCount = 256;
    v.OutputAlphas = QVector<QString>(257);
    v.InputAlphas = QVector<QString>(257);
    v.RelayStates = QVector<qint16>(257, 0);
    v.OutputSilence = QVector<OutputSilenceRecord>(257);
    v.Crosspoints = QVector<CrosspointRecord>(256);
    v.SilenceOutTable = QVector<qint16>(256, 0);
    v.OutputCount = 1;
    v.Outputs = QVector<OutputRecord>(1);
    v.Shows = QVector<ShowRecord>(1);
    v.MaxDisplay = 100;
    v.Connected = FlagTrue;
    return v;
}

void DecodeAll()
{
    while (!V.RecvBuffer.isEmpty()) {
        const qsizetype before = V.RecvBuffer.size();
        ProcessReceiveBuffer();
        if (V.RecvBuffer.size() >= before)
            return; // an unfinished frame waits for more bytes
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static NullSocket sink;
    static const Variables start = StartState(dir.path() + QLatin1Char('/'));
    V = start; // shares the arrays until a handler writes to one
    SetSwitcherSocket(&sink);
    const auto* bytes = reinterpret_cast<const char*>(data);
    const qsizetype half = qsizetype(size / 2);
    V.RecvBuffer.append(bytes, half);
    DecodeAll();
    V.RecvBuffer.append(bytes + half, qsizetype(size) - half);
    DecodeAll();
    return 0;
}
