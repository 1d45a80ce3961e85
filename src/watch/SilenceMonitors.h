#pragma once
// The silence-monitor pool: switcher outputs onto which an on-air show's
// downlink and the left channel of each studio source are routed, so that
// the switcher's silence detectors watch them.

#include <QtGlobal>
#include <optional>

struct ShowRecord;

// Where monitor output o (from 0) lies in the pool.
struct MonitorSlot {
    qint16 Entry = 16383;   // index into SilenceOuts; 16383 = o is in no entry
    bool Bad = false;       // o, or the entry the table names, lies beyond its table
};
// Changes nothing. An Entry it gives has an OutputSilence entry too.
MonitorSlot MonitorSlotOf(qint16 o);

// The silence state the switcher last reported for monitor output o,
// copied into its pool entry; none when o has no pool entry.
std::optional<quint8> FollowMonitor(qint16 o);

// Studio sources of the show that its lists hold (never more than
// StudioLeft has, never below 0).
int StudioSourcesHeld(const ShowRecord& Show);

// The first pool entry that carries input iChan (from 0) or is free,
// whichever comes first; 16383 when there is none. Changes nothing.
qint16 FindSilenceDetectMonitorOutput(qint16 iChan);

// Routes the downlink of show iShow and the left channel of each of its
// studio sources onto pool outputs and sets up their silence detectors. An
// undefined source gets no output (it counts as audio) and the others go
// on; a pool used up ends it with a trace line in the error log.
void CreateSilenceMonitors(qint16 iShow);

// Clears the pool outputs that show iShow holds and frees their entries,
// downlink first. An output that another on-air show still monitors stays
// routed and passes to that show.
void FreeSilenceOuts(qint16 iShow);
