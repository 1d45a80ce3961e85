// Cost of one decode call per message, on a short buffer and on a long
// backlog: the two per-message figures must stay close (no cost that grows
// with what is left in the buffer).

#include "link/Decoder.h"
#include "link/Sending.h"
#include "records/Variables.h"
#include "support/FakeSwitcher.h"
#include "support/NullSocket.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {


using SwitcherFrames::Frame;
using SwitcherFrames::Pair;

// A mix like a busy link: polls and answers, handshakes, requests, a
// password reply, and the name-table, silence, relay and crosspoint frames.
// Every frame is one its handler takes, so the figures are those of
// decoding and handling, not of error lines.
QList<QByteArray> Mix()
{
    QByteArray inputs = QByteArray(1, char(10)) + char(8) + Pair(4) + Pair(0);
    for (int i = 0; i < 4; ++i)
        inputs += QByteArray("Input ") + char('1' + i) + ' ' + Pair(i);
    return {
        QByteArray(1, char(0xF5)),
        QByteArray(1, char(0xF4)),
        SwitcherFrames::TypeRequest(),
        Frame(0xF2, QByteArray(14, '\0')),
        SwitcherFrames::PasswordReply("abcd"),
        Frame(0xFC, inputs),
        Frame(0xCB, QByteArray(1, char(11)) + Pair(5) + Pair(0) + QByteArray(5, '\1')),
        Frame(0xCB, QByteArray(1, char(10)) + Pair(1) + Pair(3) + char(1)),
        Frame(0xF7, QByteArray(1, char(0x28)) + Pair(2) + Pair(0) + char(1) + Pair(1) + char(0)),
        Frame(0xF6, QByteArray(1, char(4)) + Pair(1) + Pair(5) + Pair(1) + char(0) + Pair(2) + Pair(0)),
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
    ResetVariables();
    SizeDefaultSwitcher();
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
    if (QFileInfo(V.AppPath + QStringLiteral("Errorlog.txt")).size() > 0)
        state.SkipWithError("a frame of the mix was refused (see the error log)");
    SetSwitcherSocket(nullptr);
}

} // namespace

BENCHMARK(DecodeBacklog)->Arg(100)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
