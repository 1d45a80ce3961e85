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

// The show's downlink is silent and its alarm is not cancelled.
inline bool ShowInAlarm(const ShowRecord& Show)
{
    return Show.DownlinkAlarm == 1 && Show.AlarmCancelled == FlagFalse;
}

// The output lies on the switcher, has a silence detector, is silent, is
// monitored and its alarm is not cancelled.
bool OutputInAlarm(const OutputRecord& Output);

// True while a monitored output or an on-air show (downlink silent, alarm
// not cancelled) is in alarm. A show index beyond its table is logged at
// Location and counts as no alarm.
bool AnythingInAlarm(const QString& Location);

// RelayStates index of the alarm relay, -1 for none. A number beyond the
// relay table counts as none and is logged at Location.
int AlarmRelayIndex(const QString& Location);

// An alarm relay is configured and the switcher's relay table holds it
// (quiet: the show alarm asks on every tick).
bool AlarmRelayReported();

// Latches the alarm relay unless the switcher reports it latched, with
// "Loss Alarm Report On".
void LatchAlarmRelay(const QString& Location);
// Releases the alarm relay when nothing is left in alarm and the switcher
// reports it latched, with "Loss Alarm Report Off".
void ReleaseAlarmRelay(const QString& Location);

// Bursts: a latch or release already sent goes out again only after the
// next poll tick or a relay report that still disagrees, and its line is
// written once each time the reported state starts to differ from the one
// wanted.
void AlarmRelayTick();       // a poll tick begins
void AlarmRelayReportArrived(); // the switcher has reported its relays
void ResetAlarmRelayRule();  // nothing sent, nothing wanted (start-up)

// The operator's "Cancel": releases the relay whatever is reported and
// cancels the alarm of every on-air show whose downlink is silent.
void CancelLossAlarm();
