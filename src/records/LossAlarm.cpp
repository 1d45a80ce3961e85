#include "LossAlarm.h"

#include "FileAccess.h"

namespace {

bool ShowInAlarm(int position, const QString& Location)
{
    const qint16 s = InRange(V.ActiveShows, position) ? V.ActiveShows[position] : qint16(-1);
    if (!InRange(V.Shows, s)) {
        ReportError(Location, QStringLiteral("Alarm Error"),
            MakeError(ErrBadIndex, QStringLiteral("on-air show %1 at position %2").arg(s).arg(position)));
        return false;
    }
    const ShowRecord& show = V.Shows[s];
    return show.DownlinkAlarm == 1 && show.AlarmCancelled == FlagFalse;
}

} // namespace

bool OutputInAlarm(const OutputRecord& Output)
{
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
    for (int p = 0; p < V.ActiveShowCount; ++p) {
        if (ShowInAlarm(p, Location))
            return true;
    }
    return false;
}
