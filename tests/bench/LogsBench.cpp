// One line in each log at operator speed: the activity row with its log
// line, an error-log line, and a line that rotates a full log.

#include "records/Logs.h"
#include "records/Variables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A fresh program folder with logs that never rotate.
struct LogFolder {
    LogFolder()
    {
        ResetVariables();
        V.AppPath = QDir::toNativeSeparators(dir.path()) + QDir::separator();
        V.MaxLogFileSize = 5000;
        V.MaxDisplay = 100;
    }
    ~LogFolder() { ResetVariables(); }
    QTemporaryDir dir;
};

void ActivityMessage(benchmark::State& state)
{
    LogFolder folder;
    const QString text = QStringLiteral("Out 0012 [0012] Silence Detected");
    for (auto _ : state) {
        DisplayMessage(text);
    }
}
BENCHMARK(ActivityMessage)->Unit(benchmark::kMicrosecond);

void ErrorLine(benchmark::State& state)
{
    LogFolder folder;
    const QString text = QStringLiteral("Invalid Data 3 bytes");
    for (auto _ : state) {
        WriteErrorLog(text, QString());
    }
}
BENCHMARK(ErrorLine)->Unit(benchmark::kMicrosecond);

// Each line finds the log at its limit of 64 KB: rotation, header, line.
void RotatingLine(benchmark::State& state)
{
    LogFolder folder;
    V.MaxLogFileSize = 64;
    const QString log = V.AppPath + QStringLiteral("EventLog.txt");
    const QByteArray full(64 * 1024, 'x');
    for (auto _ : state) {
        state.PauseTiming();
        QFile f(log);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(full);
        f.close();
        state.ResumeTiming();
        WriteActivityLog(QStringLiteral("next"), QString());
    }
}
BENCHMARK(RotatingLine)->Unit(benchmark::kMicrosecond);

} // namespace
