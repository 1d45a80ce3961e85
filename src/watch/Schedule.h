#pragma once
// The weekly schedule of the monitored outputs: which event runs next, and
// carrying it out.

#include <QtGlobal>
#include <QTime>
#include <optional>

struct EventRecord;
struct OutputRecord;

// The event's time of day; none when its text is not a time.
std::optional<QTime> EventTime(const EventRecord& Event);

// The output's planned event; none when NextEvent is UndefinedChannel or
// lies beyond its events (the list was shortened under the plan).
const EventRecord* PlannedEvent(const OutputRecord& Output);

// Plans the next event of output iDisplay, or of every output with
// UndefinedChannel, from CurrentTime and Today. When nothing is left in
// the week, planning wraps into the next week.
void GetNextEvent(qint16 iDisplay);

// Applies the planned event of output iDisplay: monitoring, display option,
// label and source take, the activity line, a hold of 360 ticks, the next
// plan and the redraw. Nothing in Show Monitor mode.
void ExecuteEvent(qint16 iDisplay);
