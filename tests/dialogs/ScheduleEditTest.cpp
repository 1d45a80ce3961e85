// The schedule editor's decisions without its widgets: row and caption
// texts, the source an event stores, the sort and the removal of an event.

#include "dialogs/ScheduleEdit.h"
#include "records/FileLimits.h"
#include "records/Variables.h"
#include "ScheduleEnv.h"

using namespace Qt::StringLiterals;

namespace {

// Checks the schedule editor's functions on plain data: the texts they form, the source number an
// event stores, and the changes to an event list. The list functions take an array, a count and a
// current index, and keep the three in step. Entries past the count are unused, and a current
// index equal to the count stands for a new event. In this environment the switcher has eight
// named inputs, and source 16383 means none.
class ScheduleEdit : public ScheduleEnv { };

// The label tells events apart after a sort, as two of them may have the same time.
EventRecord At(const char* time, const char* label = "")
{
    EventRecord e;
    e.Time = QString::fromLatin1(time);
    e.Label = QString::fromLatin1(label);
    return e;
}

// Reads the first n entries only, so n must not exceed the size of the array.
QStringList Labels(const QVector<EventRecord>& events, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << events[i].Label;
    return out;
}

TEST_F(ScheduleEdit, RowAndCaptionTexts)
{
    // Days are bits from Monday = 1 to Sunday = 64, so 1 | 4 | 16 gives MoWeFr. Channel numbers
    // are padded to four digits, and the longer 16383 is not cut. A number without a name keeps
    // its brackets and has nothing after them.
    const struct {
        QString got, want;
    } rows[] = {
        { EventDaysText(0), u""_s },
        { EventDaysText(1 | 4 | 16), u"MoWeFr"_s },
        { EventDaysText(127), u"MoTuWeThFrSaSu"_s },
        { EventDaysText(64 | 128 | 256), u"Su"_s }, // bits above Sunday are not days
        { EventSourceText(0), u"None"_s },
        { EventSourceText(16383), u"None"_s },
        { EventSourceText(3), u"[0003] CD 3"_s },
        { EventSourceText(300), u"[0300] "_s }, // beyond the name table
        { EventRowKey(0), u"Ch.0000"_s },
        { EventRowKey(12), u"Ch.0012"_s },
        { ScheduleCaption(6), u"Scheduling for [0006]STUDIO B"_s },
        { ScheduleCaption(16383), u"Scheduling for [16383]"_s },
        { ScheduleCaption(0), u"Scheduling for [0000]"_s },
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.got, r.want);
    EventRecord e;
    e.Active = FlagTrue;
    EXPECT_EQ(EventStatusText(e), u"Active"_s);
    e.Active = FlagFalse;
    EXPECT_EQ(EventStatusText(e), u"Inactive"_s);
}

TEST_F(ScheduleEdit, SourceListHoldsUndefinedAndEveryInput)
{
    const QStringList texts = SourceListTexts();
    // Undefined plus eight inputs, so an input's number is also its position in the list.
    ASSERT_EQ(texts.size(), 9);
    EXPECT_EQ(texts[0], u"Undefined"_s);
    EXPECT_EQ(texts[1], u"[0001] MIC 1"_s);
    EXPECT_EQ(texts[8], u"[0008] LINE 8"_s);
    V.SwitcherInputCount = 10; // the count ahead of its table
    // Input 10 has no name in the table, so its text is the number alone. value() gives an empty
    // string if the entry is missing, which makes the check fail without reading past the end.
    EXPECT_EQ(SourceListTexts().value(10), u"[0010] "_s);
}

TEST_F(ScheduleEdit, SourcePositionAndSourceToStore)
{
    // The list has nine entries, so positions 1 to 8 are sources; anything outside that range
    // falls back to 0, Undefined.
    EXPECT_EQ(SourcePosition(5, 9), 5);
    EXPECT_EQ(SourcePosition(16383, 9), 0);
    EXPECT_EQ(SourcePosition(9, 9), 0);
    EXPECT_EQ(SourcePosition(-2, 9), 0);

    // With take false the result is 16383 whatever else is given. Otherwise a selected position
    // decides, and the typed text counts only at position -1, where it must be a number from 1 to
    // 8.
    const struct {
        bool take;
        int position;
        QString typed;
        qint16 want;
    } rows[] = {
        { true, 5, u"[0005] NEWS 5"_s, 5 },
        { true, 0, u"Undefined"_s, 16383 },
        { false, 5, u"[0005] NEWS 5"_s, 16383 },
        // Nothing selected: a typed channel number, else none.
        { true, -1, u"7"_s, 7 },
        { true, -1, u"8"_s, 8 },
        { true, -1, u"9"_s, 16383 },
        { true, -1, u"0"_s, 16383 },
        { true, -1, u"-3"_s, 16383 },
        { true, -1, u"NEWS"_s, 16383 },
        { true, -1, u""_s, 16383 },
        { false, -1, u"7"_s, 16383 },
    };
    for (const auto& r : rows)
        EXPECT_EQ(SourceToStore(r.take, r.position, r.typed, 9, 8), r.want) << r.typed.toStdString();
}

TEST_F(ScheduleEdit, ExchangeSortMovesTheCurrentEventAlong)
{
    // B, B, A: A, then the second B, then the first B.
    QVector<EventRecord> events { At("12:00:00", "B1"), At("12:00:00", "B2"), At("08:00:00", "A") };
    qint16 current = 2;
    // The sort swaps entries instead of shifting them: A changes places with B1, which lands
    // behind B2. Events with equal times therefore do not keep their order, and current follows
    // its event from 2 to 0.
    SortEventsByTime(events, 3, current);
    EXPECT_EQ(Labels(events, 3), (QStringList { u"A"_s, u"B2"_s, u"B1"_s }));
    EXPECT_EQ(current, 0);

    events = { At("12:00:00", "B1"), At("12:00:00", "B2"), At("08:00:00", "A") };
    current = 0;
    SortEventsByTime(events, 3, current);
    EXPECT_EQ(current, 2); // B1 went to the end

    // An edited event moved to the top; the unused entry beyond the count stays.
    events
        = { At("08:00:00", "08"), At("09:00:00", "09"), At("07:00:00", "edited"), At("00:00:00", "unused") };
    current = 2;
    // The unused entry has the earliest time of the four, so it would come first if the sort went
    // past the count of 3.
    SortEventsByTime(events, 3, current);
    EXPECT_EQ(Labels(events, 4), (QStringList { u"edited"_s, u"08"_s, u"09"_s, u"unused"_s }));
    EXPECT_EQ(current, 0);

    // A count beyond the array sorts what there is.
    events = { At("09:00:00", "09"), At("08:00:00", "08") };
    current = 1;
    SortEventsByTime(events, 5, current);
    EXPECT_EQ(Labels(events, 2), (QStringList { u"08"_s, u"09"_s }));
    EXPECT_EQ(current, 0);
}

TEST_F(ScheduleEdit, StoreEventAddsOrReplacesAndSorts)
{
    QVector<EventRecord> events { At("09:00:00", "nine"), At("17:00:00", "five") };
    qint16 count = 2;
    qint16 current = 2; // a new event
    // With current equal to the count of 2 the event is appended at index 2; the sort then moves
    // noon before five, and current follows to 1.
    ASSERT_TRUE(StoreEvent(events, count, current, At("12:00:00", "noon")));
    EXPECT_EQ(Labels(events, count), (QStringList { u"nine"_s, u"noon"_s, u"five"_s }));
    EXPECT_EQ(current, 1);
    // Index 2 is below the count, so six replaces five and the count stays at 3.
    current = 2;
    ASSERT_TRUE(StoreEvent(events, count, current, At("06:00:00", "six")));
    EXPECT_EQ(Labels(events, count), (QStringList { u"six"_s, u"nine"_s, u"noon"_s }));
    EXPECT_EQ(current, 0);
    EXPECT_EQ(count, 3);
    // Index 4 lies past the place for a new event, which is 3, so nothing is stored.
    EXPECT_FALSE(StoreEvent(events, count, current = 4, At("01:00:00", "beyond")));
    EXPECT_EQ(count, 3);

    // The first event of an empty list goes into entry 0.
    QVector<EventRecord> none(1);
    count = 0;
    current = 0;
    ASSERT_TRUE(StoreEvent(none, count, current, At("06:00:00", "first")));
    EXPECT_EQ(Labels(none, count), QStringList { u"first"_s });

    // No new event beyond the events' limit.
    QVector<EventRecord> full(MaxEventCount, At("00:00:00", "old"));
    // At the limit a current index equal to the count would append, so the call is refused and
    // leaves count, index and array as they were.
    count = MaxEventCount;
    current = MaxEventCount;
    EXPECT_FALSE(StoreEvent(full, count, current, At("23:00:00", "one more")));
    EXPECT_EQ(count, MaxEventCount);
    EXPECT_EQ(current, MaxEventCount);
    EXPECT_EQ(full.size(), MaxEventCount);
}

TEST_F(ScheduleEdit, RemoveEventKeepsOrderAndEntryZero)
{
    // After a removal current stays on the same index, which now holds the next event; only when
    // the last one goes does it step back, from 2 to 1. An index equal to the count is an event
    // not stored yet, so there is nothing to remove.
    const struct {
        qint16 count, current;
        bool removed;
        QStringList left;
        qint16 countAfter, currentAfter;
    } rows[] = {
        { 3, 1, true, { u"a"_s, u"c"_s }, 2, 1 },
        { 3, 2, true, { u"a"_s, u"b"_s }, 2, 1 },
        { 3, 0, true, { u"b"_s, u"c"_s }, 2, 0 },
        { 1, 0, true, {}, 0, 0 },
        { 3, 3, false, { u"a"_s, u"b"_s, u"c"_s }, 3, 3 },
        { 3, -1, false, { u"a"_s, u"b"_s, u"c"_s }, 3, -1 },
        { 0, 0, false, {}, 0, 0 },
    };
    for (const auto& r : rows) {
        QVector<EventRecord> events { At("01:00:00", "a"), At("02:00:00", "b"), At("03:00:00", "c") };
        // Leaves a single entry for the small counts, so the size check at the end proves that
        // removing the only event does not empty the array.
        if (r.count == 1 || r.count == 0)
            events.resize(1);
        // RemoveEvent changes both through references, so it works on copies and the table row
        // stays as written.
        qint16 count = r.count;
        qint16 current = r.current;
        EXPECT_EQ(RemoveEvent(events, count, current), r.removed) << r.count << " " << r.current;
        EXPECT_EQ(Labels(events, count), r.left);
        EXPECT_EQ(count, r.countAfter);
        EXPECT_EQ(current, r.currentAfter);
        EXPECT_GE(events.size(), 1);
    }
}

} // namespace
