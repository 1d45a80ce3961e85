/*
 * Checks the timer tick, PollTick, from single rules up to two weeks of running schedule. Within a
 * tick the take of a due event goes out first, then the keep-alive poll, then pending requests
 * that are sent again. PollTimer holds the tests of single rules, while Tick runs the whole loop
 * over a fake socket with the link up. What lasts from tick to tick lies in the shared records V,
 * so tests preset counters and plans there instead of running up to them.
 */
#include "link/Sending.h"
#include "records/Clock.h"
#include "records/Logs.h"
#include "records/Variables.h"
#include "support/FakeSocket.h"
#include "support/FakeSwitcher.h"
#include "support/SocketEnv.h"
#include "support/TestEnv.h"
#include "watch/PollTick.h"
#include "watch/Schedule.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

class PollTimer : public TestEnv { };

TEST_F(PollTimer, ClockJumpTable)
{
    struct Case {
        qint16 oldMinute, newMinute;
        bool replan;
    };
    // Minutes count through the week from Monday 00:00 = 0 to Sunday 23:59 = 10079. Progress of up
    // to 4 minutes is ordinary. Over the week's end the number falls, which is accepted only from
    // 10074 or later to 5 or earlier: 10074 to 5 passes though it spans 11 minutes, while 10078 to
    // 6 spans 8 and counts as a jump.
    const Case cases[] = {
        { 600, 600, false }, // same minute
        { 600, 601, false }, // ordinary progress
        { 600, 604, false }, // forward by 4
        { 600, 605, true }, // forward by 5
        { 600, 599, true }, // back by one
        { 10078, 0, false }, // Sunday 23:58 to Monday 00:00
        { 10078, 6, true }, // Sunday 23:58 to Monday 00:06
        { 10074, 5, false }, // the widest passage into Monday
        { 10073, 5, true }, { 10074, 6, true }, { 0, 10079, true }, // Monday 00:00 back to Sunday night
        { 10079, 0, false }, // Sunday 23:59 to Monday 00:00
        { 3, 1, true }, // back within Monday morning is no week's end
        { 10079, 10074, true }, // back within Sunday night
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClockJumped(c.oldMinute, c.newMinute), c.replan) << c.oldMinute << " -> " << c.newMinute;
}

TEST_F(PollTimer, PendingRequestsEndTheTick)
{
    FakeSocket socket;
    SetSwitcherSocket(&socket);
    struct Case {
        qint32 p1, p4;
        qint16 delay;
        bool ends;
        qint16 delayAfter;
        const char* sent;
    };
    // The delay counts down only while a request is pending: 5 becomes 4 and nothing is sent. At 0
    // the request goes out and the delay starts again at 60. Either way the function returns true.
    const Case cases[] = {
        { 0, 0, 0, false, 0, "" },
        { 0, 0, 7, false, 7, "" }, // the countdown waits for a pending request
        { 0x80, 0, 5, true, 4, "" },
        { 0x80, 0, 0, true, 60, "F2 00 01 00 00 00 00 00 00 00 00 00 00 00 00 01 FF" },
        { 0, 0x80, 0, true, 60,
            "F2 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF CD 7F 00 01 00 5B 00 5B FF" },
    };
    for (const Case& c : cases) {
        socket.written.clear();
        V.PendingReq1 = c.p1;
        V.PendingReq4 = c.p4;
        V.InfoRequestDelay = c.delay;
        EXPECT_EQ(ResendPendingRequests(), c.ends) << c.p1 << " " << c.p4 << " " << c.delay;
        EXPECT_EQ(V.InfoRequestDelay, c.delayAfter) << c.p1 << " " << c.p4 << " " << c.delay;
        EXPECT_EQ(socket.written.toHex(' '), Hex(c.sent).toHex(' '));
    }
    // The fake socket is local to this test, so the global pointer to it must be cleared before it
    // goes out of scope.
    SetSwitcherSocket(nullptr);
}

TEST_F(PollTimer, TickTakesTheClockInWholeSeconds)
{
    SetNow(QDateTime(QDate(2026, 12, 20), QTime(23, 59, 58, 750))); // a Sunday
    PollTick();
    // The 750 milliseconds are dropped, not rounded up.
    EXPECT_EQ(V.CurrentTime, QTime(23, 59, 58));
    EXPECT_EQ(V.Today, 6);
    EXPECT_EQ(V.PollTick, 1);
    for (int tick = 2; tick <= 5; ++tick)
        PollTick();
    EXPECT_EQ(V.PollTick, 0); // back to 0 after the fifth
}

// Ticks of the whole loop over a FakeSocket, with the link up.
class Tick : public SocketEnv {
protected:
    void SetUp() override
    {
        SocketEnv::SetUp();
        SizeDefaultSwitcher();
        V.MaxDisplay = 100;
        V.ServerIP = u"127.0.0.1"_s;
        V.ServerPort = 1250;
        V.Connected = FlagTrue;
        Clock::TakeClock();
    }
    // Day 0 = Monday of a week.
    static QDateTime At(int day, const QTime& t) { return QDateTime(QDate(2026, 12, 14).addDays(day), t); }
    // The clock as the previous tick left it, then the present moment.
    void ClockFrom(const QDateTime& previous, const QDateTime& now)
    {
        V.CurrentTime = previous.time();
        // Qt numbers the days 1 to 7 from Monday, V.Today 0 to 6.
        V.Today = qint16(previous.date().dayOfWeek() - 1);
        SetNow(now);
    }
    static EventRecord Ev(const char* time, qint16 days)
    {
        EventRecord e;
        e.Time = QString::fromLatin1(time);
        e.Days = days;
        e.Active = FlagTrue;
        e.Source = UndefinedChannel;
        return e;
    }
    static OutputRecord With(const QVector<EventRecord>& events, qint16 next)
    {
        OutputRecord o;
        o.Dest = 4;
        o.Events = events;
        // Taken from the list, so that count and list cannot disagree.
        o.EventCount = qint16(events.size());
        o.NextEvent = next;
        return o;
    }
    static QList<QByteArray> WritesStartingWith(const QList<QByteArray>& writes, char first)
    {
        QList<QByteArray> l;
        for (const QByteArray& w : writes)
            if (w.startsWith(first))
                l << w;
        return l;
    }
};

constexpr qint16 EveryDay = 0x7F;

TEST_F(Tick, StepsPutTakePollAndRequestsOnTheWireInThatOrder)
{
    EventRecord e = Ev("10:00:00", EveryDay);
    e.TakeSource = FlagTrue;
    e.Source = 5;
    V.Outputs = { With({ e }, 0) };
    V.OutputCount = 1;
    V.PollTick = 2; // this tick is the third: a keep-alive tick
    V.PendingReq1 = 0x80;
    // The step from 09:59:59 to 10:00:00 is no clock jump, so the plan on event 0 stands and the
    // event falls due at its very second.
    ClockFrom(At(0, QTime(9, 59, 59, 600)), At(0, QTime(10, 0, 0, 100)));

    PollTick();

    using namespace SwitcherFrames;
    // The writes are compared as a list, so the order of the steps counts as well as their bytes.
    const QList<QByteArray> expected = {
        Frame(0xFE, Pair(4) + Pair(4) + Pair(3)),
        Hex("F5"),
        Hex("F2 00 01 00 00 00 00 00 00 00 00 00 00 00 00 01 FF"),
    };
    EXPECT_EQ(socket.writes, expected);
    EXPECT_EQ(V.Outputs[0].EventHold, 360);
}

TEST_F(Tick, KeepAlivePollsOnTicksThreeToFive)
{
    QString pattern;
    for (int t = 1; t <= 10; ++t) {
        socket.written.clear();
        PollTick();
        // P is a lone keep-alive, a dot is silence and a question mark is anything else, so an
        // unexpected write shows up in the pattern.
        pattern += socket.written == Hex("F5") ? u'P' : (socket.written.isEmpty() ? u'.' : u'?');
    }
    EXPECT_EQ(pattern, u"..PPP..PPP"_s);
    // Two rounds of five ticks with three polls each, none of them answered.
    EXPECT_EQ(V.UnansweredPolls, 6);
}

TEST_F(Tick, SilentSwitcherIsDroppedAfter201UnansweredPolls)
{
    // Both counters are preset: the next tick is the third of its round, so it polls, and that
    // poll brings the count to 201.
    V.UnansweredPolls = 200;
    V.PollTick = 2;
    PollTick(); // the 201st poll still goes out
    EXPECT_EQ(socket.written, Hex("F5"));
    EXPECT_EQ(V.UnansweredPolls, 201);
    EXPECT_EQ(V.Connected, FlagTrue);

    socket.written.clear();
    // The fourth tick of a round would poll too, but the 201 unanswered polls now close the link
    // instead.
    PollTick();
    EXPECT_TRUE(socket.written.isEmpty());
    EXPECT_EQ(socket.closes, 1);
    EXPECT_EQ(V.Connected, FlagFalse);
    EXPECT_EQ(recorder.linkStatus, u"Kordane Not Connected"_s);
    EXPECT_EQ(ReadFile(u"Errorlog.txt"_s).count("Disconnecting - No Response from Server"), 1);

    const int connects = socket.connects;
    PollTick();
    EXPECT_EQ(socket.connects, connects + 1); // the next tick connects anew
}

TEST_F(Tick, PendingRequestsGoOutAgainEvery61Ticks)
{
    V.PendingReq1 = 0x80;
    QList<int> resentOn;
    for (int t = 1; t <= 130; ++t) {
        socket.writes.clear();
        V.UnansweredPolls = 0;
        PollTick();
        if (!WritesStartingWith(socket.writes, char(0xF2)).isEmpty())
            resentOn << t;
    }
    // The send on tick 1 sets the delay to 60. Ticks 2 to 61 count it down to 0 and tick 62 sends
    // again, so the sends lie 61 ticks apart, not 60.
    EXPECT_EQ(resentOn, (QList<int> { 1, 62, 123 }));
}

TEST_F(Tick, ReplansOnlyWhenTheClockJumps)
{
    struct Case {
        const char* name;
        QDateTime previous, now;
        bool replan;
    };
    // Minutes of the clock are compared, not elapsed time: 12:00:00 to 12:04:59 is a difference of
    // 4 and passes, while 12:00:59 to 12:05:00 is one of 5 and replans, though less time has gone
    // by.
    const Case cases[] = {
        { "forward by 4 minutes", At(0, QTime(12, 0)), At(0, QTime(12, 4, 59)), false },
        { "forward by 5 minutes", At(0, QTime(12, 0, 59)), At(0, QTime(12, 5)), true },
        { "back by one minute", At(0, QTime(12, 0)), At(0, QTime(11, 59, 59)), true },
        { "into the next minute", At(0, QTime(12, 0, 59)), At(0, QTime(12, 1)), false },
        { "Sunday 23:58 to Monday 00:00", At(6, QTime(23, 58)), At(7, QTime(0, 0)), false },
        { "Sunday 23:58 to Monday 00:06", At(6, QTime(23, 58)), At(7, QTime(0, 6)), true },
    };
    for (const Case& c : cases) {
        // Nothing due at these times; a replan sets a plan where there was none.
        V.Outputs = { With({ Ev("08:00:00", EveryDay), Ev("20:00:00", EveryDay) }, UndefinedChannel) };
        V.OutputCount = 1;
        ClockFrom(c.previous, c.now);
        PollTick();
        EXPECT_EQ(V.Outputs[0].NextEvent != UndefinedChannel, c.replan) << c.name;
    }
}

TEST_F(Tick, DueAtItsSecondOrLateByLessThanThreeMinutes)
{
    struct Case {
        const char* name;
        qint16 next;
        qint16 hold;
        int day;
        QTime now;
        bool runs;
    };
    // Days 31 is Monday to Friday, so day 5, a Saturday, runs nothing. A late event still runs up
    // to 2 minutes 59 seconds after its second, but the first event of the list runs at its exact
    // second or not at all.
    const Case cases[] = {
        { "at its second", 1, 0, 0, QTime(10, 0), true },
        { "a second early", 1, 0, 0, QTime(9, 59, 59), false },
        { "a second late", 1, 0, 0, QTime(10, 0, 1), true },
        { "late, last second of the third minute", 1, 0, 0, QTime(10, 2, 59), true },
        { "three minutes late", 1, 0, 0, QTime(10, 3), false },
        { "first of the list at its second", 0, 0, 0, QTime(8, 0), true },
        { "first of the list never late", 0, 0, 0, QTime(8, 0, 1), false },
        { "not on its day", 1, 0, 5, QTime(10, 0), false },
        { "no plan", UndefinedChannel, 0, 0, QTime(10, 0), false },
        { "held", 1, 1, 0, QTime(10, 0), false },
    };
    for (const Case& c : cases) {
        V.Outputs = { With({ Ev("08:00:00", 31), Ev("10:00:00", 31), Ev("12:00:00", 31) }, c.next) };
        V.Outputs[0].EventHold = c.hold;
        V.OutputCount = 1;
        // The same moment serves as previous and present, so no clock jump replans and the case's
        // own plan stays in force.
        ClockFrom(At(c.day, c.now), At(c.day, c.now));
        PollTick();
        EXPECT_EQ(V.Outputs[0].EventHold == 360, c.runs) << c.name;
        if (c.hold) {
            // The hold loses one tick although the event is due; reaching 0 does not let it run in
            // that same tick.
            EXPECT_EQ(V.Outputs[0].EventHold, c.hold - 1) << c.name;
        }
    }
}

TEST_F(Tick, RunEventHoldsItsOutputFor360Ticks)
{
    V.Outputs = { With({ Ev("08:00:00", EveryDay), Ev("10:00:00", EveryDay) }, 1) };
    V.OutputCount = 1;
    ClockFrom(At(0, QTime(10, 0)), At(0, QTime(10, 0))); // the clock stands on the event's second
    PollTick();
    ASSERT_EQ(ActivityRows().rowCount(), 1);
    V.Outputs[0].NextEvent = 1; // planned on it again
    for (int t = 1; t <= 360; ++t) {
        // 360 ticks send 216 polls, enough to pass the limit of 201 and drop the link, so the
        // count is cleared before each tick.
        V.UnansweredPolls = 0;
        PollTick();
    }
    EXPECT_EQ(ActivityRows().rowCount(), 1);
    EXPECT_EQ(V.Outputs[0].EventHold, 0);
    // The 360th tick brought the hold to 0, so this is the first one in which the output may run
    // again.
    PollTick();
    EXPECT_EQ(ActivityRows().rowCount(), 2);
}

// A tick a minute through two weeks, never a clock jump: only the plans
// made after each run carry the schedule on, across the week's end too.
TEST_F(Tick, ScheduleRunsWeekAfterWeek)
{
    V.Outputs = {
        With({ Ev("09:00:00", 2), Ev("10:00:00", 1) }, 0), // Tuesday, then Monday listed after it
        With({ Ev("11:00:00", 2) }, 0), // Tuesday only
    };
    V.OutputCount = 2;
    V.Outputs[0].Dest = 1;
    V.Outputs[1].Dest = 2;
    const QDateTime start = At(0, QTime(0, 0));
    ClockFrom(start, start);
    // The first plan replaces the preset index 0 of output 0, a Tuesday event, with index 1:
    // Monday 10:00 comes sooner although it is listed later.
    GetNextEvent(UndefinedChannel);
    QStringList runs;
    // 20160 ticks, a minute apart. A hold of 360 ticks lasts six hours here, well short of the 23
    // hours from Monday 10:00 to Tuesday 09:00, so it keeps no event back.
    for (int m = 0; m < 2 * 7 * 1440; ++m) {
        const QDateTime now = start.addSecs(60 * m);
        SetNow(now);
        V.UnansweredPolls = 0;
        PollTick();
        for (int k = 0; k < 2; ++k)
            if (V.Outputs[k].EventHold == 360)
                runs << QStringLiteral("%1 %2").arg(k).arg(now.toString(u"ddd d hh:mm"_s));
    }
    // The second week must repeat the first. Output 1 has a single event, so after each run its
    // plan has to come back to that same event for the week after.
    EXPECT_EQ(runs,
        (QStringList { u"0 Mon 14 10:00"_s, u"0 Tue 15 09:00"_s, u"1 Tue 15 11:00"_s, u"0 Mon 21 10:00"_s,
            u"0 Tue 22 09:00"_s, u"1 Tue 22 11:00"_s }));
}

} // namespace
