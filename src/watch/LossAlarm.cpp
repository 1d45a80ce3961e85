/*
 * Decides whether anything is in alarm and drives the loss-alarm relay to match. LatchAlarmRelay
 * and ReleaseAlarmRelay both go through Drive, which compares the wanted state with the reported
 * one and keeps its progress in V.AlarmRule. AlarmRelayTick and AlarmRelayReportArrived reopen
 * sending, so a command that had no effect is repeated.
 */
#include "watch/LossAlarm.h"

#include "link/Crosspoints.h"
#include "records/Logs.h"
#include "watch/OnAirShows.h"

namespace {

bool Agrees(quint8 want, qint16 reported)
{
    // Any reported value other than 1 counts as released.
    return want == AlarmRelayLatched ? reported == 1 : reported != 1;
}

// Asks for the relay r to be latched or released.
void Drive(int r, quint8 want, qint16 level, const QString& line)
{
    // A change of wanted state clears both flags, so the new command and its line go out at once.
    if (V.AlarmRule.want != want)
        V.AlarmRule = AlarmRelayRule { want };
    // Agreement rearms both flags for the next time the states differ.
    if (Agrees(want, V.RelayStates[r])) {
        V.AlarmRule.sent = V.AlarmRule.announced = false;
        return;
    }
    if (!V.AlarmRule.sent) {
        // V.AlarmRelay counts from 1, while r is the same relay counted from 0.
        SendCrosspoint(V.AlarmRelay, 1, level);
        V.AlarmRule.sent = true;
    }
    if (!V.AlarmRule.announced) {
        DisplayMessage(line);
        V.AlarmRule.announced = true;
    }
}

} // namespace

bool OutputInAlarm(const OutputRecord& Output)
{
    // Dest counts from 1 and OutputSilence from 0, so Dest 5 reads entry 4.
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
    // A bad position is only remembered, so a later show in alarm still counts. It is logged when
    // no alarm was found, at most once per call.
    int firstBad = -1;
    for (int p = 0; p < V.ActiveShowCount; ++p) {
        const ShowRecord* show = OnAirShow(p);
        if (show && ShowInAlarm(*show))
            return true;
        if (!show && firstBad < 0)
            firstBad = p;
    }
    if (firstBad >= 0)
        ReportError(Location, QStringLiteral("Alarm Error"),
            MakeError(ErrBadIndex, QStringLiteral("on-air show at position %1").arg(firstBad)));
    return false;
}

int AlarmRelayIndex(const QString& Location)
{
    if (AlarmRelayReported())
        return V.AlarmRelay - 1;
    if (V.AlarmRelay != UndefinedChannel)
        ReportError(Location, QStringLiteral("Status Error"),
            MakeError(ErrBadIndex, QStringLiteral("alarm relay %1").arg(V.AlarmRelay)));
    return -1;
}

bool AlarmRelayReported()
{
    return V.AlarmRelay != UndefinedChannel && V.AlarmRelay >= 1 && InRange(V.RelayStates, V.AlarmRelay - 1);
}

void LatchAlarmRelay(const QString& Location)
{
    const int r = AlarmRelayIndex(Location);
    if (r >= 0)
        Drive(r, AlarmRelayLatched, LevelLatchRelay, QStringLiteral("Loss Alarm Report On"));
}

void ReleaseAlarmRelay(const QString& Location)
{
    // Checked before the relay is looked up, so one remaining alarm keeps it latched.
    if (AnythingInAlarm(Location))
        return;
    const int r = AlarmRelayIndex(Location);
    if (r >= 0)
        Drive(r, AlarmRelayReleased, LevelReleaseRelay, QStringLiteral("Loss Alarm Report Off"));
}

void AlarmRelayTick()
{
    V.AlarmRule.sent = false;
}

void AlarmRelayReportArrived()
{
    V.AlarmRule.sent = false;
    // A report that still disagrees allows another send but leaves announced set, so the command
    // repeats without a second line.
    if (AlarmRelayReported() && V.AlarmRule.want != AlarmRelayNothing
        && Agrees(V.AlarmRule.want, V.RelayStates[V.AlarmRelay - 1]))
        V.AlarmRule.announced = false;
}

void ResetAlarmRelayRule()
{
    V.AlarmRule = AlarmRelayRule {};
}

void CancelLossAlarm()
{
    if (V.AlarmRelay == UndefinedChannel)
        return;
    SendCrosspoint(V.AlarmRelay, 1, LevelReleaseRelay);
    DisplayMessage(QStringLiteral("Loss Alarm Report Canceled"));
    // Both flags start as true, so a ReleaseAlarmRelay before the next tick or report sends
    // nothing more, and no "Off" line follows this one.
    V.AlarmRule = AlarmRelayRule { AlarmRelayReleased, true, true };  // its line stands for the release
    for (int k = 0; k < V.ActiveShowCount; ++k) {
        ShowRecord* show = OnAirShow(k, QStringLiteral("Error Canceling Alarm"));
        // The mark makes ShowInAlarm false, so this show no longer holds the relay latched.
        if (show && show->DownlinkAlarm == 1)
            show->AlarmCancelled = FlagTrue;
    }
}
