#pragma once
// What the operator's clicks on an output panel do to the shared state.

#include <QtGlobal>

struct OutputRecord;

// Output Index of the list of monitored outputs; null when there is none.
OutputRecord* MonitoredOutput(int Index);

// A left click on a panel: cancels the output's alarm and writes the
// line. False when the click does nothing (monitoring off, already
// cancelled, no destination).
bool CancelOutputAlarm(qint16 Index);

// The popup's Disable/Enable: switches monitoring of the selected output
// and writes the line. False for an output without destination.
bool SwitchMonitoring(qint16 Index);
