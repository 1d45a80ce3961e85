/*
 * Decides whether anything still holds the loss alarm, reading the shared tables in V and changing
 * none of them. Outputs are asked first, then the shows on air, and the first alarm found ends the
 * search.
 */
#include "records/LossAlarm.h"

#include "records/Logs.h"

namespace {

// -1 when the position or the show it names lies beyond its table.
int ShowInAlarm(int position)
{
    // Two lookups: the position gives a show index, and that index gives the show. Either may
    // fail.
    const qint16 s = InRange(V.ActiveShows, position) ? V.ActiveShows[position] : qint16(-1);
    if (!InRange(V.Shows, s))
        return -1;
    const ShowRecord& show = V.Shows[s];
    return show.DownlinkAlarm == 1 && show.AlarmCancelled == FlagFalse ? 1 : 0;
}

} // namespace

bool OutputInAlarm(const OutputRecord& Output)
{
    // Dest counts from 1, so Dest 3 uses row 2 of OutputSilence.
    if (Output.Dest < 1 || Output.Dest > V.SwitcherOutputCount || !InRange(V.OutputSilence, Output.Dest - 1))
        return false;
    const OutputSilenceRecord& s = V.OutputSilence[Output.Dest - 1];
    return s.DetectFlags != 0 && s.SilenceState == 1 && Output.AlarmState == AlarmStateNormal
        && Monitored(Output);
}

bool AnythingInAlarm(const QString& Location)
{
    const int outputs = qMin<int>(V.OutputCount, int(V.Outputs.size()));
    for (int j = 0; j < outputs; ++j) {
        if (OutputInAlarm(V.Outputs[j]))
            return true;
    }
    int firstBad = -1;
    for (int p = 0; p < V.ActiveShowCount; ++p) {
        const int inAlarm = ShowInAlarm(p);
        if (inAlarm == 1)
            return true;
        if (inAlarm < 0 && firstBad < 0)
            firstBad = p;
    }
    // Reached only when nothing is in alarm; of several bad positions just the first is logged.
    if (firstBad >= 0)
        ReportError(Location, QStringLiteral("Alarm Error"),
            MakeError(ErrBadIndex, QStringLiteral("on-air show at position %1").arg(firstBad)));
    return false;
}
