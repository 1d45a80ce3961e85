/*
 * Checks how outputs are planned and how their timed events run. Plan stores one output and calls
 * GetNextEvent, which leaves the index of the coming event in NextEvent. A test then moves the
 * clock to that event and calls ExecuteEvent, which sends the crosspoint change, applies the
 * event's settings, writes the activity line and plans again. Everything passes through the global
 * V, so output, day and time must be set before planning. Results are read back from V, the
 * socket, the activity rows and the log files.
 */
#include "link/Sending.h"
#include "records/Logs.h"
#include "records/Variables.h"
#include "support/FakeSwitcher.h"
#include "support/SocketEnv.h"
#include "watch/PollTick.h"
#include "watch/Schedule.h"

#include <QObject>
#include <functional>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

// An event's days are a bit mask, one bit per weekday starting with Monday, so MonToFri is 1 + 2 +
// 4 + 8 + 16 = 31.
constexpr qint16 Mon = 1, Tue = 2, Wed = 4, Thu = 8, Sun = 64, MonToFri = 31;
// The current day is an index, not a mask: Wednesday is 2 here, while its mask Wed is 1 << 2 = 4.
// The two sets must not be mixed.
constexpr qint16 Monday = 0, Tuesday = 1, Wednesday = 2, Thursday = 3, Sunday = 6;

// TakeSource and DisplayOptions keep the record's defaults, and Source is none, so a test that
// wants a take has to set both TakeSource and Source.
EventRecord Ev(const char* time, qint16 days)
{
    EventRecord e;
    e.Time = QString::fromLatin1(time);
    e.Days = days;
    e.Active = FlagTrue;
    e.Label = u"None"_s;
    e.Source = UndefinedChannel;
    return e;
}

OutputRecord WithEvents(std::initializer_list<EventRecord> events, qint16 dest = 4)
{
    OutputRecord o;
    o.Dest = dest;
    o.Label = u"Old label"_s;
    o.Events = QVector<EventRecord>(events);
    // An output without events still holds one record while EventCount is 0, so planning has to
    // respect the count and cannot rely on the list being empty.
    if (o.Events.isEmpty())
        o.Events.resize(1);
    o.EventCount = qint16(events.size());
    return o;
}

// The crosspoint change as the switcher expects it, built by the test peer's
// own frame code: level 4, then source and destination from 0.
QByteArray Take(int dest, int source)
{
    using namespace SwitcherFrames;
    // Callers number from 1, the frame from 0: Take(4, 5) carries level 4, source 4 and
    // destination 3.
    return Frame(0xFE, Pair(4) + Pair(source - 1) + Pair(dest - 1));
}

class Schedule : public SocketEnv {
protected:
    void SetUp() override
    {
        SocketEnv::SetUp();
        SizeDefaultSwitcher();
        V.MaxDisplay = 100;
    }
    // Plans as of the given moment. Tests that run an event plan one second before it and move
    // V.CurrentTime afterwards, because an event at the planning second does not count as later
    // and would be passed over.
    void Plan(const OutputRecord& o, qint16 today, const QTime& now)
    {
        V.Outputs = { o };
        V.OutputCount = 1;
        V.Today = today;
        V.CurrentTime = now;
        GetNextEvent(0);
    }
    QStringList Rows() const { return ActivityRows().stringList(); }
    QString LastRowText() const
    {
        const QStringList rows = Rows();
        // Skips the first two fields and keeps the rest of the row whole, even if the text itself
        // contains the separator.
        return rows.isEmpty() ? QString() : rows.last().section(u" - "_s, 2);
    }
    bool ErrorLogged(const char* location) const
    {
        return ReadFile(u"Errorlog.txt"_s).contains(location);
    }
};

TEST_F(Schedule, PlanningTable)
{
    const OutputRecord weekdays = WithEvents({ Ev("09:00:00", MonToFri), Ev("17:00:00", MonToFri) });
    const OutputRecord thursdayFirst = WithEvents({ Ev("09:00:00", Thu), Ev("10:00:00", Tue) });
    const OutputRecord mondayListedLast = WithEvents({ Ev("09:00:00", Tue), Ev("10:00:00", Mon) });
    const OutputRecord sundayThenMonday = WithEvents({ Ev("09:00:00", Sun), Ev("10:00:00", Mon) });
    const OutputRecord firstOnNoDay = WithEvents({ Ev("07:00:00", 0), Ev("08:00:00", Wed) });
    const OutputRecord unsetLast = WithEvents({ Ev("18:00:00", Mon), Ev("24:00:00", MonToFri) });
    struct Case {
        const char* name;
        // Only a reference is held, so the outputs above must be named locals that outlive the
        // table.
        const OutputRecord& output;
        qint16 today;
        QTime now;
        qint16 next;
    };
    // An event must be strictly later than now to count for today; otherwise the nearest following
    // day wins, whatever the list order. At Monday 17:00:00 the 17:00 event is already past, so
    // Tuesday's 09:00, index 0, is next. On Tuesday at 09:00 with events for Tuesday 09:00 and
    // Monday 10:00, Monday is six days off and Tuesday seven, so index 1 is next.
    const Case cases[] = {
        { "later today", weekdays, Monday, QTime(12, 0), 1 },
        { "a second before the later event", weekdays, Monday, QTime(16, 59, 59), 1 },
        { "the event of this second is not later", weekdays, Monday, QTime(17, 0), 0 },
        { "before the first of today", weekdays, Monday, QTime(8, 59, 59), 0 },
        { "Friday evening: Monday's first", weekdays, 4, QTime(17, 0), 0 },
        { "the nearer day before list order", thursdayFirst, Monday, QTime(12, 0), 1 },
        { "after Tuesday's: Thursday", thursdayFirst, Tuesday, QTime(10, 0, 1), 0 },
        { "Monday next week, listed last", mondayListedLast, Tuesday, QTime(9, 0), 1 },
        { "Monday next week from Sunday", mondayListedLast, Sunday, QTime(23, 59, 59), 1 },
        { "Sunday's later today", sundayThenMonday, Sunday, QTime(8, 0), 0 },
        { "Sunday's past: Monday next week", sundayThenMonday, Sunday, QTime(9, 0), 1 },
        { "an event on no day is never planned", firstOnNoDay, Wednesday, QTime(9, 0), 1 },
        { "an unset time is never planned", unsetLast, Wednesday, QTime(9, 0), 0 },
    };
    for (const Case& c : cases) {
        Plan(c.output, c.today, c.now);
        EXPECT_EQ(V.Outputs[0].NextEvent, c.next) << c.name;
    }
}

TEST_F(Schedule, OutputWithoutEventsHasNoPlan)
{
    OutputRecord none = WithEvents({});
    // A leftover plan has to be cleared, not just left alone.
    none.NextEvent = 0;
    Plan(none, Monday, QTime(12, 0));
    EXPECT_EQ(V.Outputs[0].NextEvent, UndefinedChannel);

    OutputRecord countBeyondList = WithEvents({});
    // The opposite mismatch: three events counted but none held. Planning must be bounded by the
    // list as well as by the count.
    countBeyondList.EventCount = 3;
    countBeyondList.Events.clear();
    Plan(countBeyondList, Monday, QTime(12, 0));
    EXPECT_EQ(V.Outputs[0].NextEvent, UndefinedChannel);
}

TEST_F(Schedule, PlanningAllCoversEveryRecordThatExists)
{
    const OutputRecord o = WithEvents({ Ev("09:00:00", MonToFri), Ev("17:00:00", MonToFri) });
    V.Today = Monday;
    V.CurrentTime = QTime(12, 0);
    V.Outputs = { o, o, o };
    // 7 is a marker that planning cannot produce for two events, so a record still holding it was
    // not visited.
    for (OutputRecord& r : V.Outputs)
        r.NextEvent = 7;
    V.DisplaysLoaded = 1; // panels not built yet
    V.OutputCount = 2;
    // UndefinedChannel in place of an index plans the whole list, up to the smaller of OutputCount
    // and the records held.
    GetNextEvent(UndefinedChannel);
    EXPECT_EQ(V.Outputs[0].NextEvent, 1);
    EXPECT_EQ(V.Outputs[1].NextEvent, 1);
    EXPECT_EQ(V.Outputs[2].NextEvent, 7); // beyond OutputCount

    V.OutputCount = 5; // more than the list holds
    GetNextEvent(UndefinedChannel);
    EXPECT_EQ(V.Outputs[2].NextEvent, 1);
    EXPECT_FALSE(ErrorLogged("Error determining next event"));

    // A single index is checked against the three records held, not against OutputCount, which is
    // 5 here; index 3 is therefore logged as an error.
    GetNextEvent(3);
    EXPECT_TRUE(ErrorLogged("Error determining next event"));
}

TEST_F(Schedule, TakeGoesOutBeforeTheLineThatNamesTheInputRoutedBefore)
{
    EventRecord e = Ev("10:00:00", Mon);
    e.DisplayOptions = DisplayActiveSource;
    e.TakeSource = FlagTrue;
    e.Source = 5;
    Plan(WithEvents({ e, Ev("11:00:00", Mon) }), Monday, QTime(9, 59, 59));
    V.CurrentTime = QTime(10, 0);
    // Destination 4 is crosspoint index 3, and its routed source 1 is named by InputAlphas[1]. The
    // event takes source 5, index 4, so the two names tell the old input from the new one.
    V.Crosspoints[3].SourceCount = 1;
    V.Crosspoints[3].Sources[0] = 1;
    V.InputAlphas[1] = u"MIC 2"_s;
    V.InputAlphas[4] = u"CD 5"_s;
    QByteArray sentBeforeRow;
    // Copies what the socket holds at the moment the activity row appears. If the row were written
    // before the take, the copy would be empty.
    const QMetaObject::Connection watch = QObject::connect(
        &ActivityRows(), &QAbstractItemModel::rowsInserted, [&] { sentBeforeRow = socket.written; });

    ExecuteEvent(0);

    EXPECT_EQ(sentBeforeRow.toHex(' '), Take(4, 5).toHex(' '));
    EXPECT_EQ(LastRowText(), u"MIC 2 [0004] Monitoring enabled."_s);
    EXPECT_TRUE(ReadFile(u"EventLog.txt"_s).contains("MIC 2 [0004] Monitoring enabled."));
    const OutputRecord& o = V.Outputs[0];
    EXPECT_EQ(o.EventHold, 360);
    EXPECT_EQ(o.NextEvent, 1);
    EXPECT_EQ(recorder.calls, QStringList { u"UpdateOutputs"_s });
    // The lambda refers to a local, while the row model is shared with other tests, so the
    // connection must end before this function does.
    QObject::disconnect(watch);
}

TEST_F(Schedule, EventAppliesItsSettings)
{
    struct Case {
        qint16 dest;
        qint16 option;
        qint16 active;
        qint16 routed; // input from 0 on the output; -1 nothing routed
        const char* line;
        const char* labelAfter;
    };
    // The line's name follows the display option: destination name, routed input or custom label,
    // and an empty name for the unlisted option 7. Only the custom label replaces the output's
    // stored label. Destination 300 has no name to show, yet its event still applies and is
    // replanned.
    const Case cases[] = {
        { 12, DisplayDestinationLabel, FlagTrue, 0, "Out 0012 [0012] Monitoring enabled.", "Old label" },
        { 4, DisplayActiveSource, FlagFalse, 1, "MIC 2 [0004] Monitoring disabled.", "Old label" },
        { 4, DisplayActiveSource, FlagTrue, -1, "-Off- [0004] Monitoring enabled.", "Old label" },
        { 4, DisplayCustomLabel, FlagTrue, 0, "Studio A [0004] Monitoring enabled.", "Studio A" },
        { 4, 7, FlagTrue, 0, " [0004] Monitoring enabled.", "Old label" },
        { 300, DisplayDestinationLabel, FlagTrue, 0, "Uknown [0300] Monitoring enabled.", "Old label" },
        { 300, DisplayActiveSource, FlagFalse, 0, "Uknown [0300] Monitoring disabled.", "Old label" },
    };
    V.InputAlphas[1] = u"MIC 2"_s;
    for (const Case& c : cases) {
        EventRecord e = Ev("10:00:00", Mon);
        e.Active = c.active;
        e.DisplayOptions = c.option;
        e.Label = u"Studio A"_s;
        OutputRecord o = WithEvents({ e, Ev("11:00:00", Mon) }, c.dest);
        // Starts from the opposite state, so the check on Active fails if the event does not set
        // it.
        o.Active = c.active == FlagTrue ? FlagFalse : FlagTrue;
        Plan(o, Monday, QTime(9, 59, 59));
        V.CurrentTime = QTime(10, 0);
        // Routes the same input everywhere, so the case does not depend on its destination number.
        for (CrosspointRecord& x : V.Crosspoints) {
            x.SourceCount = c.routed < 0 ? 0 : 1;
            x.Sources[0] = qint16(qMax(c.routed, 0));
        }
        ExecuteEvent(0);
        const OutputRecord& r = V.Outputs[0];
        EXPECT_EQ(LastRowText(), QString::fromLatin1(c.line)) << c.line;
        EXPECT_EQ(r.Active, c.active) << c.line;
        EXPECT_EQ(r.DisplayOptions, c.option) << c.line;
        EXPECT_EQ(r.Label, QString::fromLatin1(c.labelAfter)) << c.line;
        EXPECT_EQ(r.EventHold, 360) << c.line;
        EXPECT_EQ(r.NextEvent, 1) << c.line; // replanned whatever the name
    }
    EXPECT_FALSE(ErrorLogged("Error determining next event"));
}

TEST_F(Schedule, NoTakeOfNone)
{
    struct Case {
        const char* name;
        qint16 inputs, outputs;
        qint16 take;
        qint16 source;
        qint16 dest;
        bool sent;
    };
    // Sources and destinations count from 1 and the last one is included: 256 is sent, 257 is not.
    // The two rows where the switcher's size equals UndefinedChannel show that a range check alone
    // is not enough, since none would then pass as the highest channel.
    const Case cases[] = {
        { "source on the switcher", 256, 256, FlagTrue, 5, 4, true },
        { "last input to last output", 256, 256, FlagTrue, 256, 256, true },
        { "take flag off", 256, 256, FlagFalse, 5, 4, false },
        { "source none", 256, 256, FlagTrue, UndefinedChannel, 4, false },
        { "source none on a switcher as large as it", UndefinedChannel, 256, FlagTrue, UndefinedChannel, 4, false },
        { "source 0", 256, 256, FlagTrue, 0, 4, false },
        { "source beyond the inputs", 256, 256, FlagTrue, 257, 4, false },
        { "destination none", 256, 256, FlagTrue, 5, UndefinedChannel, false },
        { "destination none on a switcher as large as it", 256, UndefinedChannel, FlagTrue, 5, UndefinedChannel, false },
        { "destination beyond the outputs", 256, 256, FlagTrue, 5, 257, false },
    };
    for (const Case& c : cases) {
        EventRecord e = Ev("10:00:00", Mon);
        e.Active = FlagFalse;
        e.TakeSource = c.take;
        e.Source = c.source;
        OutputRecord o = WithEvents({ e, Ev("11:00:00", Mon) }, c.dest);
        o.Active = FlagTrue;
        Plan(o, Monday, QTime(9, 59, 59));
        V.CurrentTime = QTime(10, 0);
        V.SwitcherInputCount = c.inputs;
        V.SwitcherOutputCount = c.outputs;
        // The socket and the rows accumulate over the cases, so the bytes are cleared here and the
        // rows are compared with a count taken before the run.
        socket.written.clear();
        const qsizetype rows = Rows().size();
        ExecuteEvent(0);
        EXPECT_EQ(socket.written.toHex(' '), c.sent ? Take(c.dest, c.source).toHex(' ') : QByteArray()) << c.name;
        // The rest of the event still applies.
        EXPECT_EQ(V.Outputs[0].Active, FlagFalse) << c.name;
        EXPECT_EQ(V.Outputs[0].EventHold, 360) << c.name;
        EXPECT_EQ(Rows().size(), rows + 1) << c.name;
    }
    EXPECT_FALSE(ErrorLogged("Error Sending Crosspoint Change"));
}

TEST_F(Schedule, ShowMonitorModeChangesNothing)
{
    EventRecord e = Ev("10:00:00", Mon);
    e.Active = FlagFalse;
    e.DisplayOptions = DisplayCustomLabel;
    e.Label = u"Studio A"_s;
    e.TakeSource = FlagTrue;
    e.Source = 5;
    OutputRecord o = WithEvents({ e, Ev("11:00:00", Mon) });
    o.Active = FlagTrue;
    Plan(o, Monday, QTime(9, 59, 59));
    V.CurrentTime = QTime(10, 0);
    // Switched only after planning, so a due event is waiting. Each of its settings differs from
    // the output's, which makes any change visible; NextEvent staying 0 shows that it is not even
    // replanned.
    V.ProgramMode = ProgramModeShow;

    ExecuteEvent(0);

    const OutputRecord& r = V.Outputs[0];
    EXPECT_EQ(r.Active, FlagTrue);
    EXPECT_EQ(r.DisplayOptions, DisplayDestinationLabel);
    EXPECT_EQ(r.Label, u"Old label"_s);
    EXPECT_EQ(r.EventHold, 0);
    EXPECT_EQ(r.NextEvent, 0);
    EXPECT_TRUE(socket.written.isEmpty());
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_TRUE(recorder.calls.isEmpty());
    EXPECT_TRUE(ReadFile(u"EventLog.txt"_s).isEmpty());
}

TEST_F(Schedule, PlanBeyondTheListIsReplannedNotRun)
{
    struct Case {
        qint16 count;
        int held;
        qint16 next;
    };
    const Case cases[] = {
        { 2, 2, 2 }, // the list was shortened under the plan
        { 2, 2, -1 },
        { 2, 1, 1 }, // a count beyond the entries held
    };
    // Both entry points must guard against a stale plan. 9 * 60 is 540, which is 09:00 in minutes
    // from midnight.
    const std::function<void()> ways[] = { [] { ExecuteEvent(0); }, [] { RunDueEvents(9 * 60); } };
    for (const auto& run : ways) {
        for (const Case& c : cases) {
            EventRecord e = Ev("09:00:00", Mon);
            e.TakeSource = FlagTrue;
            e.Source = 5;
            OutputRecord o = WithEvents({ e, Ev("10:00:00", Mon) });
            o.Events.resize(c.held);
            o.EventCount = c.count;
            V.Outputs = { o };
            V.OutputCount = 1;
            V.Today = Monday;
            V.CurrentTime = QTime(9, 0);
            // Set by hand, without Plan, because planning would replace the bad index with a valid
            // one.
            V.Outputs[0].NextEvent = c.next;
            run();
            // At Monday 09:00 the first event is no longer later. With two entries the 10:00 one
            // follows, index 1; with one entry it is the same event a week on, index 0.
            EXPECT_EQ(V.Outputs[0].NextEvent, c.held == 2 ? 1 : 0) << c.next;
            EXPECT_EQ(V.Outputs[0].EventHold, 0) << c.next;
            EXPECT_TRUE(socket.written.isEmpty()) << c.next;
            EXPECT_TRUE(Rows().isEmpty()) << c.next;
        }
    }
}

} // namespace
