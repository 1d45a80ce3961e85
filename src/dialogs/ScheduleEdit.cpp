/*
 * Turns channel numbers, day bits and flags into the texts the schedule editor shows, and keeps an
 * output's events ordered by time. The text functions read the name tables in the shared V and
 * change nothing. The list functions work on the caller's Events, Count and Current together: only
 * the first Count entries are events, so the vector may be longer, and Current is passed by
 * reference because sorting and removing move the events it points to.
 */
#include "dialogs/ScheduleEdit.h"

#include "dialogs/ChannelEntry.h"
#include "dialogs/ChannelLists.h"
#include "dialogs/EntryKeys.h"
#include "link/OutputNames.h"
#include "records/Constants.h"
#include "records/FileLimits.h"
#include "records/Variables.h"

#include <utility>

QString ScheduleCaption(qint16 Dest)
{
    // Dest counts from 1, so output 1 takes name 0; value() yields an empty name for an index
    // outside the table.
    return QStringLiteral("Scheduling for [") + Format0000(Dest) + QStringLiteral("]")
        + V.OutputAlphas.value(Dest - 1);
}

QString EventRowKey(int Index)
{
    return QStringLiteral("Ch.") + Format0000(Index);
}

QString EventStatusText(const EventRecord& Event)
{
    return Event.Active != FlagFalse ? QStringLiteral("Active") : QStringLiteral("Inactive");
}

QString EventSourceText(qint16 Source)
{
    if (Source == 0 || Source == UndefinedChannel)
        return QStringLiteral("None");
    return ChannelText(Source, V.InputAlphas.value(Source - 1));
}

QString EventDaysText(qint16 Days)
{
    static const char* const names[7] = { "Mo", "Tu", "We", "Th", "Fr", "Sa", "Su" };
    QString text;
    // Bit 0 is Monday and bit 6 Sunday: 21 is 1 + 4 + 16 and gives "MoWeFr".
    for (int d = 0; d < 7; ++d)
        if (Days & (1 << d))
            text += QString::fromLatin1(names[d]);
    return text;
}

QStringList SourceListTexts()
{
    return ChannelTexts(V.InputAlphas, V.SwitcherInputCount);
}

int SourcePosition(qint16 Source, int entries)
{
    return Source >= 0 && Source < entries ? Source : 0;
}

qint16 SourceToStore(bool take, int position, const QString& typed, int entries, int bound)
{
    if (!take)
        return UndefinedChannel;
    if (position < 0) {
        // Nothing selected: the number typed, as Enter in the box would take it.
        const ChannelKeyInput in {
            .entries = entries, .text = typed, .key = KeyEnter, .stored = 0, .bound = bound
        };
        position = ChannelEntryKey(in).target.value_or(0);
    }
    return position > 0 && position < entries ? qint16(position) : UndefinedChannel;
}

void SetPlaceholderEvent(EventRecord& Event)
{
    Event.Time = QString::fromLatin1(UnsetTime);
    Event.Active = FlagFalse;
    Event.TakeSource = FlagFalse;
    Event.Source = UndefinedChannel;
}

bool StoreEvent(QVector<EventRecord>& Events, qint16& Count, qint16& Current, const EventRecord& Event)
{
    if (Current < 0 || Current > Count)
        return false;
    if (Current == Count) {
        if (Count >= MaxEventCount)
            return false;
        ++Count;
    }
    if (Events.size() < Count)
        Events.resize(Count);
    Events[Current] = Event;
    SortEventsByTime(Events, Count, Current);
    return true;
}

void SortEventsByTime(QVector<EventRecord>& Events, qint16 Count, qint16& Current)
{
    const int n = qBound(0, int(Count), int(Events.size()));
    for (int i = 0; i < n - 1; ++i) {
        for (int j = i + 1; j < n; ++j) {
            // Times compare as text, which follows the clock only while they share one zero-padded
            // form: "9:00:00" would sort after "10:00:00".
            if (!(Events[i].Time > Events[j].Time))
                continue;
            std::swap(Events[i], Events[j]);
            // After entries 0 and 2 swap, a Current of 2 becomes 0 and one of 0 becomes 2.
            if (Current == i)
                Current = qint16(j);
            else if (Current == j)
                Current = qint16(i);
        }
    }
}

bool RemoveEvent(QVector<EventRecord>& Events, qint16& Count, qint16& Current)
{
    const int n = qBound(0, int(Count), int(Events.size()));
    if (Current < 0 || Current >= n)
        return false;
    Events.remove(Current);
    // Entry 0 has to exist even without events, so a default record takes its place while Count
    // drops to 0.
    if (Events.isEmpty())
        Events.resize(1);
    Count = qint16(n - 1);
    // Removing the last of 3 events, index 2, leaves Count at 2 and moves Current to 1.
    Current = qint16(qBound(0, int(Current), qMax(Count - 1, 0)));
    return true;
}
