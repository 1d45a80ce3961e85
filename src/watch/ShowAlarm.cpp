#include "watch/ShowAlarm.h"

#include "records/Logs.h"
#include "records/Variables.h"
#include "watch/LossAlarm.h"

#include <exception>

namespace {

const QString AlarmError = QStringLiteral("Error updating show silence alarm");

void CountShowAlarms()
{
    V.ShowAlarmCount = 0;
    for (int p = 0; p < V.ActiveShowCount; ++p) {
        const qint16 s = InRange(V.ActiveShows, p) ? V.ActiveShows[p] : qint16(-1);
        if (!InRange(V.Shows, s)) {
            ReportError(AlarmError, QStringLiteral("Display Error"),
                MakeError(ErrBadIndex, QStringLiteral("on-air show %1 at position %2").arg(s).arg(p)));
            continue;
        }
        ShowRecord& show = V.Shows[s];
        if (show.DownlinkAlarm != show.ShowSilenceState)
            show.DownlinkAlarm = show.ShowSilenceState;
        if (show.DownlinkAlarm == 1 && show.AlarmCancelled == FlagFalse)
            ++V.ShowAlarmCount;
    }
}

} // namespace

void CheckSilenceAlarm()
{
    try {
        CountShowAlarms();
        if (!AlarmRelayReported())
            return;
        if (V.ShowAlarmCount > 0)
            LatchAlarmRelay(AlarmError);
        else
            ReleaseAlarmRelay(AlarmError);
    } catch (const std::exception& e) {
        ReportError(AlarmError, QStringLiteral("Display Error"), MakeError(ErrBadFormat, QString::fromLocal8Bit(e.what())));
    }
}
