#pragma once
// The schedule editor's decisions, apart from its widgets: the texts of its
// caption, list rows and source list, the source an event stores, and the
// keeping of an output's events in time order.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QVector>

struct EventRecord;

// "Scheduling for [" Dest "]" and the output's name; no name outside the table.
QString ScheduleCaption(qint16 Dest);

// The texts of one list row.
QString EventRowKey(int Index); // "Ch." and Index in "0000" form
QString EventStatusText(const EventRecord& Event); // "Active" or "Inactive"
// "None" for 0 and 16383, else "[" Source "] " and the input's name.
QString EventSourceText(qint16 Source);
// Two letters per day set, Monday first, with no separator: "MoWeFr".
QString EventDaysText(qint16 Days);

// "Undefined", then "[nnnn] " and the name of every switcher input.
QStringList SourceListTexts();

// The list position that shows Source: 0 for 16383 and for anything
// outside entries.
int SourcePosition(qint16 Source, int entries);

// The Source an event stores. position is the selected entry of the source
// list, -1 when typing left none selected; then a typed channel number
// 1..bound is taken, anything else is none.
qint16 SourceToStore(bool take, int position, const QString& typed, int entries, int bound);

// The event of an output without events, shown but neither listed nor counted.
void SetPlaceholderEvent(EventRecord& Event);

// Stores Event as event Current of the first Count, a new event at the end
// when Current is Count, then sorts them with Current following. False,
// with nothing changed, when a new event would pass the events' limit.
bool StoreEvent(QVector<EventRecord>& Events, qint16& Count, qint16& Current, const EventRecord& Event);

// Sorts the first Count events by time with an exchange sort; Current
// follows the event it indexes.
void SortEventsByTime(QVector<EventRecord>& Events, qint16 Count, qint16& Current);

// Removes event Current of the first Count, keeping entry 0. Current keeps
// its index, clamped to the events left (0 when none is left). False when
// Current is not one of the events.
bool RemoveEvent(QVector<EventRecord>& Events, qint16& Count, qint16& Current);
