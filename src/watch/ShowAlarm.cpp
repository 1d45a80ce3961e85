/*
 * Sums up the on-air shows' silence into V.ShowAlarmCount and sets the alarm relay accordingly. It
 * relies on the ShowSilenceState and the on-air list left by the earlier steps of the tick, and
 * asks for the relay on every pass, not just on a change.
 */
#include "watch/ShowAlarm.h"

#include "records/Logs.h"
#include "records/Variables.h"
#include "watch/LossAlarm.h"
#include "watch/OnAirShows.h"

#include <exception>

namespace {

const QString AlarmError = QStringLiteral("Error updating show silence alarm");

void CountShowAlarms()
{
    V.ShowAlarmCount = 0;
    for (int p = 0; p < V.ActiveShowCount; ++p) {
        ShowRecord* show = OnAirShow(p, AlarmError);
        if (!show)
            continue;
        // Must precede ShowInAlarm, so that the show is judged by its present state.
        show->DownlinkAlarm = show->ShowSilenceState;
        if (ShowInAlarm(*show))
            ++V.ShowAlarmCount;
    }
}

} // namespace

void CheckSilenceAlarm()
{
    try {
        // Counted before the relay test, so ShowAlarmCount stays current even where no relay can
        // be driven.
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
