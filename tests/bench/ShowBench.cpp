// The show step of the poll tick with 200 shows in the list, 24 of them on
// air and a pool of 128 outputs: a tick without change, and the tick on
// which all 24 go on air at once (120 takes and 120 detector set-ups).

#include "link/Sending.h"
#include "records/Clock.h"
#include "records/Variables.h"
#include "support/NullSocket.h"
#include "watch/OnAirShows.h"
#include "watch/PollTick.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int ShowTotal = 200;
constexpr int OnAirCount = 24;
constexpr int StudiosEach = 4; // 24 x (1 + 4) = 120 of the 128 pool outputs
constexpr int PoolSize = 128;

// Lies inside the 08:00 to 12:00 window of the on-air shows, and outside both the 14:00 to 15:00
// window of the others and the ignore window at 20:00.
const QDateTime OnAirMoment(QDate(2025, 6, 2), QTime(10, 0, 0)); // a Monday

ShowRecord BenchShow(int k)
{
    ShowRecord s;
    s.Title = QStringLiteral("Show %1").arg(k);
    // The step is 200 / 24 = 8 in whole numbers, so shows 0, 8, 16 and so on up to 184 are on air.
    // The second test is needed because 192 is a multiple of 8 too: 192 / 8 = 24 is not below 24,
    // which keeps the count at 24.
    const bool onAir = k % (ShowTotal / OnAirCount) == 0 && k / (ShowTotal / OnAirCount) < OnAirCount;
    s.StartTime = onAir ? QStringLiteral("08:00:00") : QStringLiteral("14:00:00");
    s.EndTime = onAir ? QStringLiteral("12:00:00") : QStringLiteral("15:00:00");
    s.StartDate = QStringLiteral("01/01/2025");
    s.EndDate = QStringLiteral("12/31/2025");
    s.Days = 0x7F;
    s.DownlinkSource = qint16(k % 200);
    s.DownlinkMonitorOutput = UndefinedChannel;
    s.ShowOutputCount = 1;
    s.OutputsLeft = s.OutputsRight = s.OutputsCue = { qint16(k % 256) };
    s.StudioSourceCount = StudiosEach;
    for (int j = 0; j < StudiosEach; ++j)
        s.StudioLeft << StudioChannel { qint16((k * 5 + j + 1) % 256), UndefinedChannel, 0 };
    s.StudioRight = s.StudioCue = s.StudioLeft;
    s.IgnoreWindowCount = 1;
    s.IgnoreWindows = { { QStringLiteral("20:00:00"), QStringLiteral("21:00:00") } };
    s.Threshold = 824;
    s.DetectTime = 8;
    s.ReturnTime = 5;
    return s;
}

// Every show off air and holding nothing; the pool free.
void AllOffAir()
{
    for (ShowRecord& s : V.Shows) {
        s.Active = s.WasActive = 0;
        s.DownlinkMonitorOutput = UndefinedChannel;
        for (StudioChannel& c : s.StudioLeft)
            c.MonitorOutput = UndefinedChannel;
    }
    for (SilenceOutRecord& e : V.SilenceOuts) {
        e.MonitoredSource = UndefinedChannel;
        e.ShowIndex = UndefinedChannel;
        e.Role = RoleFree;
    }
    // The list and its count are separate fields, so both go back to empty together.
    V.ActiveShows.clear();
    V.ActiveShowCount = 0;
}

// Fills the global V for one benchmark call and resets it afterwards. The library may call a
// benchmark function several times to settle its iteration count, so each call has to start from
// the same state.
struct Fixture {
    QTemporaryDir dir;
    NullSocket socket;
    Fixture()
    {
        ResetVariables();
        V.AppPath = QDir::toNativeSeparators(dir.path()) + QDir::separator();
        SizeDefaultSwitcher();
        V.Connected = FlagTrue;
        V.AlarmRelay = 2;
        V.RelayCount = 4;
        V.RelayStates = QVector<qint16>(4, 0);
        for (int k = 0; k < ShowTotal; ++k)
            V.Shows << BenchShow(k);
        V.ShowCount = ShowTotal;
        for (int j = 0; j < PoolSize; ++j) {
            SilenceOutRecord e;
            // Gives the pool outputs 100 to 227.
            e.Output = qint16(100 + j);
            V.SilenceOuts << e;
        }
        V.SilenceOutCount = PoolSize;
        BuildSilenceOutTable();
        AllOffAir();
        Clock::SetFixed(OnAirMoment);
        Clock::TakeClock();
        SetSwitcherSocket(&socket);
    }
    ~Fixture()
    {
        // A destructor's body runs before its members are destroyed, so the socket is unhooked
        // while it still exists.
        SetSwitcherSocket(nullptr);
        Clock::Reset();
        ResetVariables();
    }
};

void ShowStepSteady(benchmark::State& state)
{
    Fixture f;
    V.ShowDisplaysLoaded = OnAirCount;
    // Takes the shows on air before the timed loop, so the calls inside it find nothing to change.
    MonitorShows();
    if (V.ActiveShowCount != OnAirCount)
        state.SkipWithError("shows not on air");
    for (auto _ : state)
        MonitorShows();
}
BENCHMARK(ShowStepSteady)->Unit(benchmark::kMicrosecond);

void ShowsGoOnAir(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        state.PauseTiming();
        // Without this reset the second iteration would find the shows already on air and time a
        // tick without change. It runs with the timer paused.
        AllOffAir();
        state.ResumeTiming();
        GetActiveShows();
    }
    // Index 119 is the 120th pool record, so a pool used from the front reaches it only when all
    // 24 x 5 monitors are made. The check sees what the last iteration left.
    if (V.ActiveShowCount != OnAirCount || V.SilenceOuts[PoolSize - 9].MonitoredSource == UndefinedChannel)
        state.SkipWithError("monitors not made");
}
BENCHMARK(ShowsGoOnAir)->Unit(benchmark::kMicrosecond);

} // namespace
