// Cost of one decode call per message, on a short buffer and on a long
// backlog: the two per-message figures must stay close (no cost that grows
// with what is left in the buffer).

#include "link/Decoder.h"
#include "link/Sending.h"
#include "records/Variables.h"
#include "support/FakeSwitcher.h"
#include "support/NullSocket.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {


using SwitcherFrames::Frame;

// A mix like a busy link: polls and answers, handshakes, requests, a
// password reply, and the name-table, silence, relay and crosspoint frames.
QList<QByteArray> Mix()
{
    QByteArray name(8, 'A');
    return {
        QByteArray(1, char(0xF5)),
        QByteArray(1, char(0xF4)),
        Frame(0x81, QByteArray(1, char(0x64))),
        Frame(0xF2, QByteArray(14, '\0')),
        Frame(0x80, QByteArray(1, '\0') + char(4) + QByteArray("abcd")),
        Frame(0xFC, QByteArray("\x14\x00\x01\x00", 4) + name),
        Frame(0xCB, QByteArray("\x0B\x00\x05\x00\x01", 5)),
        Frame(0xF7, QByteArray("\x00\x00\x10\x00\x01\x00\x00", 7)),
        Frame(0xF6, QByteArray("\x03\x00\x01\x02\x00\x05\x00", 7)),
        QByteArray(1, char(0xF5)),
    };
}

QByteArray Backlog(qint64 messages)
{
    const QList<QByteArray> mix = Mix();
    QByteArray all;
    for (qint64 i = 0; i < messages; ++i)
        all += mix[i % mix.size()];
    return all;
}

void DecodeBacklog(benchmark::State& state)
{
    QTemporaryDir dir;
    V.AppPath = dir.path() + QLatin1Char('/');
    NullSocket sink;
    SetSwitcherSocket(&sink);
    const qint64 messages = state.range(0);
    const QByteArray backlog = Backlog(messages);
    qint64 calls = 0;
    for (auto _ : state) {
        V.RecvBuffer = backlog;
        V.RecvBuffer.detach();
        while (!V.RecvBuffer.isEmpty()) {
            ProcessReceiveBuffer();
            ++calls;
        }
    }
    state.SetItemsProcessed(calls);
    state.counters["calls_per_message"] = double(calls) / double(messages * state.iterations());
    SetSwitcherSocket(nullptr);
}

} // namespace

BENCHMARK(DecodeBacklog)->Arg(100)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
