#pragma once
// The one rule for the loss-alarm relay: it stays latched while anything is
// still in uncancelled alarm.

#include "records/Variables.h"

#include <QString>

// Monitoring of the output is on (any value but False).
inline bool Monitored(const OutputRecord& Output)
{
    return Output.Active != FlagFalse;
}

// The output lies on the switcher, has a silence detector, is silent, is
// monitored and its alarm is not cancelled.
bool OutputInAlarm(const OutputRecord& Output);

// True while a monitored output or an on-air show (downlink silent, alarm
// not cancelled) is in alarm. A show index beyond its table is logged at
// Location and counts as no alarm.
bool AnythingInAlarm(const QString& Location);
