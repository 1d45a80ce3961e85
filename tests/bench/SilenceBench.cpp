// One silence-change report decoded, handled and drawn, with 128 monitored
// outputs, on a link whose image has been read: the decoder, the lamp
// pass, the activity line and its log line, and the repaint of what
// changed. One output stays silent, so the relay, latched and confirmed
// at the start, is left alone by every report.

#include "link/Decoder.h"
#include "link/Sending.h"
#include "monitor/frmMain.h"
#include "monitor/Lamp.h"
#include "records/AppFolder.h"
#include "records/Logs.h"
#include "records/Variables.h"
#include "support/FakeSwitcher.h"
#include "support/NullSocket.h"
#include "support/SimulatedSwitcher.h"
#include "support/WindowProbe.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Outputs = 128;
constexpr int HeldSilent = Outputs - 1;

QByteArray Report(int output, bool silent)
{
    using namespace SwitcherFrames;
    return Frame(0xCB, QByteArray(1, char(10)) + Pair(1) + Pair(output) + char(silent ? 1 : 0));
}

void WriteConfig(const QString& folder, int outputs)
{
    QByteArray text = "[CONFIGURATION]\r\nServer IP Address=127.0.0.1\r\nServer IP Port=1\r\n"
                      "Maximum Log File Size=5000\r\nAlarm Relay=2\r\n"
                      "Output Count=" + QByteArray::number(outputs) + "\r\n";
    for (int n = 1; n <= outputs; ++n)
        text += "[OUTPUT" + QByteArray::number(n) + "]\r\nOutput=" + QByteArray::number(n)
            + "\r\nDisplay Options=0\r\nCustom Label=None\r\nEvent Count=0\r\n";
    QFile f(folder + QStringLiteral("/zalconfig.ini"));
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
}

// Takes every write; a relay command is answered with the relay report,
// as the switcher does.
class ConfirmingSocket : public NullSocket {
public:
    explicit ConfirmingSocket(SimulatedSwitcher& sim) : sim_(sim) { }
    qint32 Write(const QByteArray& bytes) override
    {
        if (bytes.size() == 9 && quint8(bytes[0]) == 0xFE) {
            const int level = quint8(bytes[1]) | quint8(bytes[2]) << 7;
            const int relay = quint8(bytes[5]) | quint8(bytes[6]) << 7;
            if ((level == LevelLatchRelay || level == LevelReleaseRelay) && relay < sim_.RelayStates.size()) {
                ++relayCommands;
                sim_.RelayStates[relay] = level == LevelLatchRelay ? 1 : 0;
                answers += sim_.RelayReport();
            }
        }
        return qint32(bytes.size());
    }
    QByteArray answers;
    int relayCommands = 0;

private:
    SimulatedSwitcher& sim_;
};

// Decodes the buffer and the socket's answers to the end.
void DecodeAll(ConfirmingSocket& socket)
{
    while (!V.RecvBuffer.isEmpty() || !socket.answers.isEmpty()) {
        V.RecvBuffer += socket.answers;
        socket.answers.clear();
        while (!V.RecvBuffer.isEmpty())
            ProcessReceiveBuffer();
    }
}

// The handshake of a new connection: the switcher's type request, then
// its answers to the requests.
void ReadImage(frmMain& w, SimulatedSwitcher& sim, ConfirmingSocket& socket)
{
    w.sckSwitcher_Connect();
    sim.States[HeldSilent] = 1;
    V.RecvBuffer = SwitcherFrames::TypeRequest();
    DecodeAll(socket);
    V.RecvBuffer = sim.AlphaTable(10, sim.InputNames) + sim.AlphaTable(20, sim.OutputNames)
        + sim.AlphaTable(40, sim.RelayNames) + sim.RelayReport() + sim.CrosspointMap(0, 256)
        + sim.SilenceConfig(0, 256) + sim.SilenceStates(0, 256);
    DecodeAll(socket);
}

// One report through the whole path (a function of its own for profilers).
[[gnu::noinline]] void OneReport(int output, bool silent, bool drawn, ConfirmingSocket& socket)
{
    V.RecvBuffer = Report(output, silent);
    ProcessReceiveBuffer();
    if (!socket.answers.isEmpty())
        DecodeAll(socket);
    if (drawn)
        QCoreApplication::processEvents();  // the repaint of what changed
}

void SilenceReport(benchmark::State& state)
{
    QTemporaryDir dir;
    SetProgramFolder(dir.path());
    ResetVariables();
    WriteConfig(dir.path(), Outputs);
    frmMain w;
    w.Form_Load();
    Control<QTimer>(&w, "tmrPoll")->stop();
    SimulatedSwitcher sim(256, 256, 8);
    ConfirmingSocket socket(sim);
    SetSwitcherSocket(&socket);
    w.show();
    if (state.range(0) == 2)
        w.mnuToggle_Click();  // the Large view: no activity list
    ReadImage(w, sim, socket);
    QCoreApplication::processEvents();
    if (V.RelayStates[1] != 1 || Control<Lamp>(&w, "shStatus0")->ShownColor() != LampGreen)
        state.SkipWithError("image not read");
    socket.relayCommands = 0;

    int k = 0;
    bool silent = true;
    for (auto _ : state) {
        OneReport(k, silent, state.range(0) != 0, socket);
        if (!silent)
            k = (k + 1) % HeldSilent;
        silent = !silent;
    }
    if (Elements(&w, "frDisplay") != Outputs)
        state.SkipWithError("panels missing");
    if (socket.relayCommands != 0)
        state.SkipWithError("relay commands sent");
    SetSwitcherSocket(nullptr);
    SetProgramFolder(QString());
}
// Argument 0: decoded and handled; 1: also drawn; 2: drawn in the Large view.
BENCHMARK(SilenceReport)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The log line of a report alone, as the report writes it.
void ActivityLogLine(benchmark::State& state)
{
    QTemporaryDir dir;
    SetProgramFolder(dir.path());
    ResetVariables();
    V.AppPath = dir.path() + QStringLiteral("/");
    V.MaxLogFileSize = 5000;
    const QString line = QStringLiteral("Out 17   [0017] Silence Alarm Status ON!");
    for (auto _ : state)
        WriteActivityLog(line, QString());
    SetProgramFolder(QString());
}
BENCHMARK(ActivityLogLine)->Unit(benchmark::kMicrosecond);

} // namespace
