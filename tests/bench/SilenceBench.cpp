// One silence-change report decoded, handled and drawn, with 128 monitored
// outputs: the decoder, the activity lines, the lamp pass, the relay
// command and the repaint of what changed.

#include "link/Decoder.h"
#include "link/Sending.h"
#include "monitor/frmMain.h"
#include "monitor/Lamp.h"
#include "records/AppFolder.h"
#include "records/Variables.h"
#include "support/FakeSwitcher.h"
#include "support/NullSocket.h"
#include "support/WindowProbe.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {


QByteArray Report(int output, bool silent)
{
    using namespace SwitcherFrames;
    return Frame(0xCB, QByteArray(1, char(10)) + Pair(1) + Pair(output) + char(silent ? 1 : 0));
}

void WriteConfig(const QString& folder, int outputs)
{
    QByteArray text = "[CONFIGURATION]\r\nServer IP Address=127.0.0.1\r\nServer IP Port=1\r\nAlarm Relay=2\r\n"
                      "Output Count=" + QByteArray::number(outputs) + "\r\n";
    for (int n = 1; n <= outputs; ++n)
        text += "[OUTPUT" + QByteArray::number(n) + "]\r\nOutput=" + QByteArray::number(n)
            + "\r\nDisplay Options=0\r\nCustom Label=None\r\nEvent Count=0\r\n";
    QFile f(folder + QStringLiteral("/zalconfig.ini"));
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
}

void SilenceReport(benchmark::State& state)
{
    QTemporaryDir dir;
    SetProgramFolder(dir.path());
    ResetVariables();
    WriteConfig(dir.path(), 128);
    frmMain w;
    w.Form_Load();
    Control<QTimer>(&w, "tmrPoll")->stop();
    NullSocket socket;
    SetSwitcherSocket(&socket);
    for (OutputSilenceRecord& s : V.OutputSilence)
        s.DetectFlags = 0x109;
    w.show();
    if (state.range(0) == 2)
        w.mnuToggle_Click();  // the Large view: no activity list
    w.UpdateStatus();
    QCoreApplication::processEvents();

    int k = 0;
    bool silent = true;
    for (auto _ : state) {
        V.RecvBuffer = Report(k, silent);
        ProcessReceiveBuffer();
        if (state.range(0))
            QCoreApplication::processEvents();  // the repaint of what changed
        if (!silent)
            k = (k + 1) % 128;
        silent = !silent;
    }
    if (Elements(&w, "frDisplay") != 128)
        state.SkipWithError("panels missing");
    SetSwitcherSocket(nullptr);
    SetProgramFolder(QString());
}
// Argument 0: decoded and handled; 1: also drawn; 2: drawn in the Large view.
BENCHMARK(SilenceReport)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
