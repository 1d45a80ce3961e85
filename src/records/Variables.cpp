/*
 * Holds the shared state V and fills parts of it with start values. BuildSilenceOutTable works
 * from the pool and the sized table, so it must run again after either changes.
 */
#include "records/Variables.h"

#include "records/Logs.h"

#include <algorithm>

Variables V;

void ResetVariables()
{
    V = Variables {};
    // The activity rows live outside V, so assigning a fresh Variables does not clear them.
    ActivityRows().setStringList({});
}

void SizeDefaultSwitcher()
{
    V.SwitcherOutputCount = V.SwitcherInputCount = 256;
    V.OutputAlphas = QVector<QString>(257);
    V.InputAlphas = QVector<QString>(257);
    V.RelayStates = QVector<qint16>(V.SwitcherOutputCount + 1, 0);
    V.OutputSilence = QVector<OutputSilenceRecord>(V.SwitcherOutputCount + 1);
    V.Crosspoints = QVector<CrosspointRecord>(V.SwitcherOutputCount);
    // Zero is also a valid pool position, so these entries mean nothing until BuildSilenceOutTable
    // has run.
    V.SilenceOutTable = QVector<qint16>(V.SwitcherOutputCount, 0);
    // Names are stored from index 0: output 1 puts "Out 0001" in entry 0, output 256 fills entry
    // 255, and entry 256 stays empty.
    for (int n = 1; n <= V.SwitcherOutputCount; ++n)
        V.OutputAlphas[n - 1] = QStringLiteral("Out ") + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

void InitNewShow(qint16& Index)
{
    if (!InRange(V.TempShows, Index)) {
        ReportError(QStringLiteral("Error Creating New Show"), QStringLiteral("Display Error"),
            MakeError(ErrBadIndex, QStringLiteral("show %1 of %2").arg(Index).arg(V.TempShows.size())));
        return;
    }
    ShowRecord& s = V.TempShows[Index];
    s.Title = QStringLiteral("New Show");
    s.StartTime = s.EndTime = QString::fromLatin1(UnsetTime);
    s.Days = 0;
    s.DownlinkSource = UndefinedChannel;
    s.DownlinkMonitorOutput = UndefinedChannel;
    s.ShowOutputCount = 1;
    s.OutputsLeft = s.OutputsRight = s.OutputsCue = {UndefinedChannel};
    s.StudioSourceCount = 1;
    const StudioChannel undefined{UndefinedChannel, UndefinedChannel, 0};
    s.StudioLeft = s.StudioRight = s.StudioCue = {undefined};
    s.Threshold = 824;
    s.DetectTime = 8;
    s.ReturnTime = 5;
    // The list holds one blank window while the count is 0, so the count tells how many are in
    // use.
    s.IgnoreWindowCount = 0;
    s.IgnoreWindows = {IgnoreWindow{}};
    s.StartDate = QStringLiteral("01/01/2025");
    s.EndDate = QStringLiteral("12/31/2025");
}

void BuildSilenceOutTable()
{
    // Bounding by both the count and the table size keeps the fill inside the table.
    const qsizetype n = qBound(qsizetype(0), qsizetype(V.SwitcherOutputCount), V.SilenceOutTable.size());
    std::fill_n(V.SilenceOutTable.data(), n, UndefinedChannel);
    bool reported = false;
    for (qint16 j = 0; j < V.SilenceOutCount && j < V.SilenceOuts.size(); ++j) {
        const qint16 out = V.SilenceOuts[j].Output;
        if (InRange(V.SilenceOutTable, out)) {
            // Maps an output back to its pool position: if entry 3 has Output 10,
            // SilenceOutTable[10] becomes 3. When two entries share an output, the later one wins.
            V.SilenceOutTable[out] = j;
        } else if (!reported) {
            reported = true;
            ReportError(QStringLiteral("Error Updating Silence Out Table"), QStringLiteral("Silence Error"),
                        MakeError(ErrBadIndex, QStringLiteral("pool output %1").arg(out)));
        }
    }
}
