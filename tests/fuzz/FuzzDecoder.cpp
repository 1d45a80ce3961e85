// Feeds arbitrary bytes to the receive decoder and every handler behind it,
// in two parts as two data arrivals, decoding until the buffer is empty or
// stops shrinking.

#include "link/Decoder.h"
#include "link/Sending.h"
#include "records/Clock.h"
#include "records/Variables.h"
#include "support/NullSocket.h"

#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {


// The state after start-up: a default switcher of 256 inputs and outputs.
Variables StartState(const QString& folder)
{
    // A fixed clock: reading the real one, time zone and all, for every log
    // line would cost more than the decoding.
    Clock::SetFixed(QDateTime(QDate(2026, 12, 18), QTime(19, 25, 54)));
    V = Variables{};
    SizeDefaultSwitcher();
    Variables v = V;
    v.AppPath = folder;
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
    AppendReceived(QByteArray(bytes, half));
    DecodeAll();
    AppendReceived(QByteArray(bytes + half, qsizetype(size) - half));
    DecodeAll();
    return 0;
}
