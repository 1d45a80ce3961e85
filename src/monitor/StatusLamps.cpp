// Status lamps of the output panels and the loss-alarm relay.

#include "link/Crosspoints.h"
#include "monitor/frmMain.h"
#include "monitor/Lamp.h"
#include "records/Logs.h"
#include "records/LossAlarm.h"
#include "records/Variables.h"

#include <optional>

namespace {

const QString StatusError = QStringLiteral("Error updating status");

void ReportStatusError(const QString& detail)
{
    ReportError(StatusError, QStringLiteral("Status Error"), MakeError(ErrBadIndex, detail));
}

struct StatusMarks {
    bool NewAlarm = false;
    bool ReleaseCheck = false;
};

// Grey for an output that cannot be in alarm; a red lamp leaving runs the release check.
quint32 Grey(quint32 previous, StatusMarks& m)
{
    if (previous == LampRed)
        m.ReleaseCheck = true;
    return LampGrey;
}

// The lamp colour of output o by the first rule that applies; none leaves
// both lamps as they are.
std::optional<quint32> StatusColour(OutputRecord& o, quint32 previous, StatusMarks& m)
{
    if (o.Dest > V.SwitcherOutputCount)
        return Grey(previous, m);
    if (o.Dest < 1 || !InRange(V.OutputSilence, o.Dest - 1)) {
        ReportStatusError(QStringLiteral("destination %1").arg(o.Dest));
        return Grey(previous, m);
    }
    const OutputSilenceRecord& s = V.OutputSilence[o.Dest - 1];
    if (s.DetectFlags == 0)
        return Grey(previous, m);
    if (!Monitored(o)) {
        o.AlarmState = AlarmStateNormal;
        return Grey(previous, m);
    }
    if (o.AlarmState == AlarmStateCancelled) {
        if (previous != LampRed)
            return std::nullopt;
        m.ReleaseCheck = true;
        return LampYellow;
    }
    if (s.SilenceState == 1) {
        m.NewAlarm = m.NewAlarm || previous != LampRed;
        return LampRed;
    }
    if (s.SilenceState == 0) {
        m.ReleaseCheck = m.ReleaseCheck || previous != LampGreen;
        return LampGreen;
    }
    return LampCyan;
}

// RelayStates index of the alarm relay, -1 for none. A number beyond the
// relay table counts as none and is logged.
int AlarmRelayIndex()
{
    if (V.AlarmRelay == UndefinedChannel)
        return -1;
    if (V.AlarmRelay >= 1 && InRange(V.RelayStates, V.AlarmRelay - 1))
        return V.AlarmRelay - 1;
    ReportStatusError(QStringLiteral("alarm relay %1").arg(V.AlarmRelay));
    return -1;
}

} // namespace

void frmMain::SetAlarmLamp(quint32 bgr)
{
    shAlarm->SetFillColor(bgr);
}

quint32 frmMain::LampColour(int i) const
{
    if (i < SmallPanels.size())
        return SmallPanels[i].shStatus->FillColor();
    return InRange(lampRecord_, i) ? lampRecord_[i] : LampGrey;
}

void frmMain::SetLamps(int i, quint32 bgr)
{
    if (i < SmallPanels.size()) {
        SmallPanels[i].shStatus->SetFillColor(bgr);
    } else {
        if (lampRecord_.size() <= i)
            lampRecord_.resize(i + 1, LampGrey);
        lampRecord_[i] = bgr;
    }
    if (i < LargePanels.size())
        LargePanels[i].shAltStatus->SetFillColor(bgr);
}

void frmMain::LatchAlarm()
{
    const int r = AlarmRelayIndex();
    if (r < 0 || V.RelayStates[r] == 1)
        return;
    SendCrosspoint(V.AlarmRelay, 1, LevelLatchRelay);
    DisplayMessage(QStringLiteral("Loss Alarm Report On"));
}

void frmMain::ReleaseAlarm()
{
    if (AnythingInAlarm(StatusError))
        return;
    const int r = AlarmRelayIndex();
    if (r < 0 || V.RelayStates[r] != 1)
        return;
    SendCrosspoint(V.AlarmRelay, 1, LevelReleaseRelay);
    DisplayMessage(QStringLiteral("Loss Alarm Report Off"));
}

void frmMain::UpdateStatus()
{
    if (V.PendingReq4 != 0)
        return;
    StatusMarks m;
    const int n = qMin<int>(V.OutputCount, int(V.Outputs.size()));
    for (int i = 0; i < n; ++i) {
        if (const auto bgr = StatusColour(V.Outputs[i], LampColour(i), m))
            SetLamps(i, *bgr);
    }
    if (n < V.OutputCount)
        ReportStatusError(QStringLiteral("%1 outputs listed, %2 configured").arg(V.OutputCount).arg(n));
    if (m.NewAlarm)
        LatchAlarm();
    if (m.ReleaseCheck)
        ReleaseAlarm();
}

void frmMain::cmdCancel_Click()
{
    if (V.AlarmRelay == UndefinedChannel)
        return;
    SendCrosspoint(V.AlarmRelay, 1, LevelReleaseRelay);
    DisplayMessage(QStringLiteral("Loss Alarm Report Canceled"));
    for (int k = 0; k < V.ActiveShowCount; ++k) {
        const qint16 s = InRange(V.ActiveShows, k) ? V.ActiveShows[k] : qint16(-1);
        if (!InRange(V.Shows, s)) {
            ReportError(QStringLiteral("Error Canceling Alarm"), QStringLiteral("Alarm Error"),
                MakeError(ErrBadIndex, QStringLiteral("on-air show %1 at position %2").arg(s).arg(k)));
            continue;
        }
        if (V.Shows[s].DownlinkAlarm == 1)
            V.Shows[s].AlarmCancelled = FlagTrue;
    }
}
