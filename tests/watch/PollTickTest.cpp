#include "link/Sending.h"
#include "records/Variables.h"
#include "support/FakeSocket.h"
#include "support/TestEnv.h"
#include "watch/PollTick.h"

namespace {

class PollTimer : public TestEnv { };

TEST_F(PollTimer, ClockJumpTable)
{
    struct Case {
        qint16 oldMinute, newMinute;
        bool replan;
    };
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
    SetSwitcherSocket(nullptr);
}

TEST_F(PollTimer, TickTakesTheClockInWholeSeconds)
{
    SetNow(QDateTime(QDate(2026, 12, 20), QTime(23, 59, 58, 750))); // a Sunday
    PollTick();
    EXPECT_EQ(V.CurrentTime, QTime(23, 59, 58));
    EXPECT_EQ(V.Today, 6);
    EXPECT_EQ(V.PollTick, 1);
    for (int tick = 2; tick <= 5; ++tick)
        PollTick();
    EXPECT_EQ(V.PollTick, 0); // back to 0 after the fifth
}

} // namespace
