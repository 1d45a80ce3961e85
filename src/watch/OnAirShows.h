#pragma once
// Which shows of the live list are on air now, and what follows when that
// list changes.

#include <QString>
#include <QtGlobal>

struct ShowRecord;

// Judges every show by its days, times and dates against the clock of this
// tick and keeps the on-air list (ActiveShows, ascending). When the list
// changed: the shows gone off air free their pool outputs, then the shows
// gone on air get their monitors, both have their cancelled alarm cleared,
// and the window is asked to fit the show panels. MaxRequiredMonitors is
// raised on every pass. A record that cannot be read is off air and
// reported once; the later shows are judged all the same.
void GetActiveShows();

// The date of this tick lies within the show's start and end dates, both
// included. False for dates that cannot be read.
bool CheckDate(qint16 iShow);

// The show at position Position of the on-air list; null when the position
// or the show it names lies beyond its table. The second form writes that
// to the error log at Location.
ShowRecord* OnAirShow(int Position);
ShowRecord* OnAirShow(int Position, const QString& Location);
