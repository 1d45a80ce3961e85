/*
 * Sets each output's RuleColour from its silence record and drives the alarm relay from the
 * changes. StatusColour judges one output at a time and gathers NewAlarm and ReleaseCheck in a
 * shared StatusMarks, so DecideOutputStatus latches and releases at most once per pass, after the
 * loop. The RuleColour left by the last pass is what tells a new alarm from a lasting one.
 */
#include "watch/OutputStatus.h"

#include "records/Logs.h"
#include "records/Variables.h"
#include "watch/LossAlarm.h"

#include <optional>

namespace {

const QString StatusError = QStringLiteral("Error updating status");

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

// The colour of output o by the first rule that applies; none keeps it.
std::optional<quint32> StatusColour(OutputRecord& o, StatusMarks& m)
{
    const quint32 previous = o.RuleColour;
    // Dest counts from 1. With 32 switcher outputs, 40 turns grey silently here, while 0 fails the
    // next test and is logged.
    if (o.Dest > V.SwitcherOutputCount)
        return Grey(previous, m);
    if (o.Dest < 1 || !InRange(V.OutputSilence, o.Dest - 1)) {
        ReportError(StatusError, QStringLiteral("Status Error"),
            MakeError(ErrBadIndex, QStringLiteral("destination %1").arg(o.Dest)));
        return Grey(previous, m);
    }
    const OutputSilenceRecord& s = V.OutputSilence[o.Dest - 1];
    if (s.DetectFlags == 0)
        return Grey(previous, m);
    // Resetting AlarmState here means that a cancelled alarm does not survive until monitoring is
    // switched on again.
    if (!Monitored(o)) {
        o.AlarmState = AlarmStateNormal;
        return Grey(previous, m);
    }
    // Red turns yellow once; later passes keep the colour whatever SilenceState says, until
    // AlarmState changes or an earlier rule applies.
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

} // namespace

StatusPass DecideOutputStatus()
{
    StatusPass pass;
    if (V.PendingReq4 != 0)
        return pass;
    pass.Ran = true;
    StatusMarks m;
    const int n = qMin<int>(V.OutputCount, int(V.Outputs.size()));
    for (int i = 0; i < n; ++i) {
        OutputRecord& o = V.Outputs[i];
        const std::optional<quint32> bgr = StatusColour(o, m);
        // Only real changes are listed, so an output whose rule gives the same colour again causes
        // no repaint.
        if (bgr && *bgr != o.RuleColour) {
            o.RuleColour = *bgr;
            pass.Changed << qint16(i);
        }
    }
    if (n < V.OutputCount)
        ReportError(StatusError, QStringLiteral("Status Error"),
            MakeError(ErrBadIndex, QStringLiteral("%1 outputs listed, %2 configured").arg(V.OutputCount).arg(n)));
    if (m.NewAlarm)
        LatchAlarmRelay(StatusError);
    if (m.ReleaseCheck)
        ReleaseAlarmRelay(StatusError);
    return pass;
}
