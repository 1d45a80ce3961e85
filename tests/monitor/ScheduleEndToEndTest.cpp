// A scheduled event over loopback TCP: the events file is read at start-up,
// the event falls due a few seconds later, its take reaches the simulated
// switcher once and its line reaches the activity list and EventLog.txt.

#include "EventBytes.h"
#include "LoopbackFixture.h"
#include "records/Logs.h"
#include "records/Variables.h"

using namespace Qt::StringLiterals;

namespace {

class ScheduleEndToEnd : public LoopbackFixture {
protected:
    ScheduleEndToEnd()
        : LoopbackFixture(8, 8, 4)
    {
    }
    void SetUp() override
    {
        LoopbackFixture::SetUp();
        peer.OutputNames[5] = u"STUDIO B"_s;
        WriteConfig(peer.Port(), { 6 });
    }
};

TEST_F(ScheduleEndToEnd, DueEventTakesItsSourceOnceAndIsLogged)
{
    const QDateTime start(QDate(2026, 12, 18), QTime(19, 25, 54)); // a Friday
    const QDateTime due = start.addSecs(2);
    const QByteArray at = due.time().toString(u"HH:mm:ss"_s).toLatin1();
    WriteFile(u"ZALEvents.dat"_s, EventsFileOf({ EventBytes(0, at, 1 << 4, false, true, 3, "None") }));
    SetNow(start); // the clock stands still until the link is up
    Start(LinkReady);
    ASSERT_EQ(V.Outputs[0].EventCount, 1);
    ASSERT_EQ(V.Outputs[0].NextEvent, 0);
    ASSERT_EQ(V.Outputs[0].Active, FlagTrue);
    peer.Clear();

    RunClockUntil(start, due); // then it stays on the event's second
    ASSERT_TRUE(WaitFor([this] { return !peer.MessagesOf(0xFE).isEmpty(); }, 8000));

    using namespace SwitcherFrames;
    const QByteArray take = Frame(0xFE, Pair(4) + Pair(2) + Pair(5)); // input 3 to output 6
    const QString line = u"STUDIO B [0006] Monitoring disabled."_s;
    EXPECT_EQ(RowsWith(line), 1);
    EXPECT_EQ(ReadFile(u"EventLog.txt"_s).count(line.toLatin1()), 1);
    EXPECT_EQ(V.Outputs[0].Active, FlagFalse);
    EXPECT_TRUE(WaitFor([] { return V.Crosspoints[5].Sources[0] == 2; })); // the switcher reports the take

    Spin(1600); // more ticks on the same second, within the hold
    EXPECT_EQ(peer.MessagesOf(0xFE), QList<QByteArray> { take });
    EXPECT_EQ(RowsWith(line), 1);
    EXPECT_EQ(ReadFile(u"EventLog.txt"_s).count(line.toLatin1()), 1);
    EXPECT_GT(V.Outputs[0].EventHold, 350);
    EXPECT_LT(V.Outputs[0].EventHold, 360);
}

} // namespace
