/*
 * Applies the operator's clicks to the shared output records: both actions find the output through
 * MonitoredOutput, change one field and write a line. The lamp and the relay are left to
 * DecideOutputStatus, which works from these records.
 */
#include "watch/PanelActions.h"

#include "link/OutputNames.h"
#include "records/Logs.h"
#include "records/Variables.h"
#include "watch/LossAlarm.h"

OutputRecord* MonitoredOutput(int Index)
{
    if (Index < 0 || Index >= V.OutputCount || !InRange(V.Outputs, Index))
        return nullptr;
    return &V.Outputs[Index];
}

bool CancelOutputAlarm(qint16 Index)
{
    OutputRecord* o = MonitoredOutput(Index);
    // The null test must stay first, since the others read through o. The lamp colour is not
    // asked, so an output need not be red to be cancelled.
    if (!o || !Monitored(*o) || o->AlarmState == AlarmStateCancelled || o->Dest < 1 || o->Dest == UndefinedChannel)
        return false;
    o->AlarmState = AlarmStateCancelled;
    DisplayMessage(OutputLogName(*o) + QStringLiteral(" Loss Alarm Canceled - User"));
    return true;
}

bool SwitchMonitoring(qint16 Index)
{
    OutputRecord* o = MonitoredOutput(Index);
    if (!o || o->Dest == UndefinedChannel)
        return false;
    const bool enable = !Monitored(*o);
    o->Active = enable ? FlagTrue : FlagFalse;
    const QString line = enable ? QStringLiteral(" Monitoring enabled - User") : QStringLiteral(" Monitoring disabled - User");
    DisplayMessage(OutputLogName(*o) + line);
    return true;
}
