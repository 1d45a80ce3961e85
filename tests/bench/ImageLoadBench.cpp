// The full image load of a switcher, from its type request to the last
// reply, through the real decoder, handlers and main window.
//
// The switcher answers on a loopback socket of its own: what the link
// writes is answered at once and arrives before the next decode tick. Time
// is counted as the program's timers would pass it: one decode tick every
// 10 ms while bytes wait, a poll tick every 500 ms, and a tick whose work
// takes longer than 10 ms holds the next one back by the difference.
//
// Reported: the load time so counted, the floor (messages x 10 ms), their
// ratio, the longest time one decode tick took and the command byte of
// the message it handled. The first load runs in fresh memory, as after
// start-up; the longest tick is that of all loads.

#include "link/Decoder.h"
#include "link/Sending.h"
#include "link/SocketWrench.h"
#include "monitor/frmMain.h"
#include "records/AppFolder.h"
#include "records/Variables.h"
#include "support/SimulatedSwitcher.h"
#include "support/WindowProbe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <utility>

namespace {

constexpr qint64 DecodeTickNs = 10'000'000;
constexpr qint64 PollTickNs = 500'000'000;
constexpr qint64 GiveUpNs = 120'000'000'000;  // two minutes of timer time
constexpr int Panels = 32;

// A socket whose peer is the simulated switcher's data: each request is
// answered with the frames that switcher sends for it.
class LoopbackSwitcher : public SocketWrench {
public:
    LoopbackSwitcher(int inputs, int outputs, int relays) : sim_(inputs, outputs, relays) {}

    qint16 Connect() override { return 0; }
    void Disconnect() override {}
    void Close() override {}
    bool IsConnected() const override { return true; }
    // Kept for TakeWire: the switcher's own work is not the program's time.
    qint32 Write(const QByteArray& bytes) override
    {
        requests_ << bytes;
        return qint32(bytes.size());
    }
    QByteArray Read(qint32) override { return {}; }
    qint16 LastError() const override { return WouldBlock; }

    // What the switcher has sent since the last call, in answer to what
    // it was sent.
    QByteArray TakeWire()
    {
        for (const QByteArray& m : std::as_const(requests_)) {
            if (m == QByteArray(1, char(0xF5))) {
                wire_ += char(0xF4);
                continue;
            }
            QList<int> types = SimulatedSwitcher::RequestedTypes(m);
            if (MapLast && types.removeOne(7))
                types << 7;
            for (int t : types)
                wire_ += sim_.Answer(t);
        }
        requests_.clear();
        QByteArray w;
        w.swap(wire_);
        return w;
    }
    void SendTypeRequest() { wire_ += SwitcherFrames::TypeRequest(); }
    const SimulatedSwitcher& Sim() const { return sim_; }

    // Answer the crosspoint map after the name tables (the simulated
    // switcher answers in the order of the request types: the map first).
    bool MapLast = false;

private:
    SimulatedSwitcher sim_;
    QList<QByteArray> requests_;
    QByteArray wire_;
};

// 32 panels spread over the switcher's outputs, every other one showing
// its routed source.
void WriteConfig(const QString& folder, int outputs)
{
    QByteArray text = "[CONFIGURATION]\r\nServer IP Address=127.0.0.1\r\nServer IP Port=1\r\nAlarm Relay=1\r\n";
    text += "Output Count=" + QByteArray::number(Panels) + "\r\n";
    for (int k = 0; k < Panels; ++k) {
        const int dest = 1 + k * (outputs - 1) / (Panels - 1);
        text += "[OUTPUT" + QByteArray::number(k + 1) + "]\r\nOutput=" + QByteArray::number(dest)
            + "\r\nDisplay Options=" + QByteArray::number(k % 2)
            + "\r\nCustom Label=None\r\nEvent Count=0\r\n";
    }
    QFile f(folder + QStringLiteral("/zalconfig.ini"));
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
}

bool AllAnswered()
{
    return V.PendingReq1 == 0 && V.PendingReq2 == 0 && V.PendingReq3 == 0 && V.PendingReq4 == 0;
}

// The image the switcher described, in the program's state.
bool ImageComplete(const SimulatedSwitcher& sim)
{
    const int outputs = int(sim.Routes.size());
    if (V.SwitcherOutputCount != outputs || V.SwitcherInputCount != sim.InputNames.size())
        return false;
    for (int o : { 0, outputs / 2, outputs - 1 }) {
        if (o >= V.Crosspoints.size() || V.Crosspoints[o].SourceCount != 1
            || V.Crosspoints[o].Sources[0] != sim.Routes[o])
            return false;
        if (o >= V.OutputSilence.size() || V.OutputSilence[o].DetectFlags != 0x109)
            return false;
    }
    return true;
}

struct LoadFigures {
    qint64 loadNs = 0;
    qint64 longestTickNs = 0;
    int longestCommand = 0; // command byte of the message of that tick
    int messages = 0;
    bool complete = false;
};

LoadFigures LoadImage(frmMain& w, LoopbackSwitcher& peer)
{
    LoadFigures f;
    qint64 now = 0;
    qint64 nextPoll = PollTickNs;
    qint64 nextDecode = -1;  // -1: the decode timer is not armed
    const auto deliver = [&] {
        const QByteArray bytes = peer.TakeWire();
        if (bytes.isEmpty())
            return;
        AppendReceived(bytes);
        if (nextDecode < 0)
            nextDecode = now + DecodeTickNs;
    };
    peer.SendTypeRequest();
    deliver();
    while (now < GiveUpNs) {
        if (nextDecode >= 0 && nextDecode <= nextPoll) {
            now = nextDecode;
            if (V.RecvBuffer.isEmpty()) {
                nextDecode = -1;
                continue;
            }
            const qsizetype before = V.RecvBuffer.size();
            const int command = quint8(V.RecvBuffer[0]);
            QElapsedTimer t;
            t.start();
            w.tmrDecode_Timer();
            QCoreApplication::processEvents();
            const qint64 spent = t.nsecsElapsed();
            if (V.RecvBuffer.size() < before)
                ++f.messages;
            if (spent > f.longestTickNs) {
                f.longestTickNs = spent;
                f.longestCommand = command;
            }
            nextDecode = now + qMax(DecodeTickNs, spent);
            now += spent;
            deliver();
            if (V.RecvBuffer.isEmpty() && AllAnswered()) {
                f.loadNs = now;
                f.complete = ImageComplete(peer.Sim());
                return f;
            }
        } else {
            now = nextPoll;
            nextPoll += PollTickNs;
            w.tmrPoll_Timer();
            deliver();
        }
    }
    return f;
}

void ImageLoad(benchmark::State& state)
{
    const int outputs = int(state.range(0));
    QTemporaryDir dir;
    LoadFigures last;
    LoadFigures longest;
    for (auto _ : state) {
        SetProgramFolder(dir.path());
        QFile::remove(dir.path() + QStringLiteral("/Errorlog.txt"));
        ResetVariables();
        WriteConfig(dir.path(), outputs);
        frmMain w;
        w.Form_Load();
        Control<QTimer>(&w, "tmrPoll")->stop();
        w.show();
        QCoreApplication::processEvents();
        LoopbackSwitcher peer(outputs, outputs, 32);
        peer.MapLast = state.range(1) != 0;
        SetSwitcherSocket(&peer);
        V.Connected = FlagTrue;
        last = LoadImage(w, peer);
        SetSwitcherSocket(nullptr);
        if (!last.complete) {
            state.SkipWithError("the image did not load");
            break;
        }
        if (last.longestTickNs > longest.longestTickNs)
            longest = last;
        state.SetIterationTime(double(last.loadNs) / 1e9);
        w.Form_Unload();
    }
    SetProgramFolder(QString());
    const double floorMs = last.messages * double(DecodeTickNs) / 1e6;
    state.counters["messages"] = last.messages;
    state.counters["floor_ms"] = floorMs;
    state.counters["load_ms"] = double(last.loadNs) / 1e6;
    state.counters["of_floor"] = floorMs > 0 ? double(last.loadNs) / 1e6 / floorMs : 0;
    state.counters["longest_tick_ms"] = double(longest.longestTickNs) / 1e6;
    state.counters["longest_tick_cmd"] = longest.longestCommand;
}
// Arguments: the switcher's outputs (and inputs); 1 when it sends its map
// after its names.
BENCHMARK(ImageLoad)
    ->Args({ 256, 0 })
    ->Args({ 16383, 0 })
    ->Args({ 16383, 1 })
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
