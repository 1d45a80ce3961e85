/*
 * Drives the main window's connection to a fake switcher over loopback, mostly by calling the poll
 * and decode ticks by hand so that each can be counted. Arriving bytes collect in V.RecvBuffer, a
 * decode tick takes at most one complete message from it, and answers are read back at the peer. A
 * poll tick sends keep-alives, resends pending requests, drops a link that stays silent and
 * reconnects a lost one. Sending and receiving still need the event loop, so tests wait for the
 * bytes before they tick or compare.
 */
#include "monitor/frmMain.h"
#include "records/Variables.h"
#include "support/FakeSwitcher.h"
#include "support/TestEnv.h"
#include "support/WindowProbe.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <memory>

namespace {

using namespace SwitcherFrames;

const QByteArray TypeReply = Hex("81 20 01 21 FF");
const QByteArray FirstInfoRequest = Hex("F2 00 07 04 18 00 00 00 00 00 00 00 00 00 00 23 FF");
const QByteArray FirstAdvancedRequest = Hex("CD 7F 00 02 00 5A 00 5B 00 36 FF");
// In milliseconds, as timer intervals are: 3,600,000.
constexpr int Hour = 3600 * 1000;

// The real window and its link code against a fake switcher over loopback.
// The tests tick the timers themselves; the real ones stay armed but are
// set so long that they never fire during a test.
class Link : public TestEnv {
protected:
    // The configuration with the peer's port must be on disk before Form_Load() reads it. The
    // intervals are stretched after loading, and the wait at the end covers both sides, since the
    // window can see the connection before the peer does.
    void SetUp() override
    {
        TestEnv::SetUp();
        WriteConfig(peer.Port());
        w = std::make_unique<frmMain>();
        w->Form_Load();
        Control<QTimer>(w.get(), "tmrPoll")->setInterval(Hour);
        Control<QTimer>(w.get(), "tmrDecode")->setInterval(Hour);
        ASSERT_TRUE(WaitFor([this] { return V.Connected && peer.HasClient(); }));
    }
    // The window goes while the peer, a member of the fixture, still exists.
    void TearDown() override
    {
        w.reset();
        TestEnv::TearDown();
    }
    // The data-arrival event has put n bytes into RecvBuffer.
    bool Arrived(qsizetype n)
    {
        // Waits for at least n bytes and then insists on exactly n, so surplus data fails instead
        // of passing unnoticed.
        return WaitFor([&] { return V.RecvBuffer.size() >= n; }) && V.RecvBuffer.size() == n;
    }
    bool PeerGot(qsizetype messages)
    {
        // The exact count holds for this moment only. Tests that must rule out a later message
        // spin for a while and compare again.
        return WaitFor([&] { return peer.Messages().size() >= messages; })
            && peer.Messages().size() == messages;
    }
    qsizetype ErrorLogCount(const char* text) const { return ErrorLog().count(text); }
    QString LinkStatus() const { return Control<QLabel>(w.get(), "stbStatusPanel1")->text(); }

    FakeSwitcher peer;
    std::unique_ptr<frmMain> w;
};

TEST_F(Link, ConnectedEventShowsTheLink)
{
    EXPECT_EQ(LinkStatus(), QStringLiteral("Kordane Connected"));
    EXPECT_FALSE(Control<QTimer>(w.get(), "tmrDecode")->isActive());
    EXPECT_TRUE(Control<QTimer>(w.get(), "tmrPoll")->isActive());
}

TEST_F(Link, RealTimersDriveTheLink)
{
    Control<QTimer>(w.get(), "tmrPoll")->setInterval(500);
    Control<QTimer>(w.get(), "tmrDecode")->setInterval(10);
    peer.Send(TypeRequest());
    ASSERT_TRUE(WaitFor([this] { return peer.MessagesOf(0xCD).size() == 1; }, 1000));
    EXPECT_EQ(
        peer.Messages().mid(0, 3), (QList<QByteArray> { TypeReply, FirstInfoRequest, FirstAdvancedRequest }));
    // With 500 ms between ticks the third comes after about 1.5 seconds, well within the five
    // allowed.
    EXPECT_TRUE(WaitFor([this] { return peer.MessagesOf(0xF5).size() == 1; }, 5000)); // third poll tick
    EXPECT_TRUE(WaitFor([this] { return !Control<QTimer>(w.get(), "tmrDecode")->isActive(); }, 1000));
}

// Bytes arrive about every 3 ms while the decode timer needs 10. If each arrival restarted the
// timer, it would never fire and the poll would stay unanswered.
TEST_F(Link, ArrivingDataDoesNotHoldOffTheDecodeTimer)
{
    Control<QTimer>(w.get(), "tmrDecode")->setInterval(10);
    // The first byte is a complete poll. The second begins a frame that never ends, so the buffer
    // never runs empty.
    peer.Send(Hex("F5 F7"));
    QDeadlineTimer streaming(300);
    bool answered = false;
    while (!streaming.hasExpired() && !answered) {
        peer.Send(Hex("00")); // the frame grows, never ends
        Spin(3);
        answered = !peer.Messages().isEmpty();
    }
    EXPECT_TRUE(answered);
    EXPECT_EQ(peer.Received(), Hex("F4"));
}

TEST_F(Link, TypeRequestIsAnsweredWithTheHandshake)
{
    peer.Send(TypeRequest());
    ASSERT_TRUE(Arrived(4));
    EXPECT_TRUE(Control<QTimer>(w.get(), "tmrDecode")->isActive());
    w->tmrDecode_Timer();
    ASSERT_TRUE(PeerGot(3));
    EXPECT_EQ(peer.Messages(), (QList<QByteArray> { TypeReply, FirstInfoRequest, FirstAdvancedRequest }));
    // What has been asked for stays marked as pending until the switcher answers, which this peer
    // does not do.
    EXPECT_EQ(V.PendingReq1, 0x3010380);
    EXPECT_EQ(V.PendingReq4, 0xC0);
}

TEST_F(Link, PollIsAnswered)
{
    // Any count below the limit of 201 will do. It shows that a poll from the switcher sets the
    // count back to zero.
    V.UnansweredPolls = 150;
    peer.Send(Hex("F5"));
    ASSERT_TRUE(Arrived(1));
    w->tmrDecode_Timer();
    ASSERT_TRUE(PeerGot(1));
    EXPECT_EQ(peer.Received(), Hex("F4"));
    EXPECT_EQ(V.UnansweredPolls, 0);
}

TEST_F(Link, MessageSplitOverTwoReadsIsDecodedOnce)
{
    peer.Send(Hex("81 64"));
    ASSERT_TRUE(Arrived(2));
    // Ticking on half a message must neither consume nor answer it, however often it happens.
    for (int tick = 0; tick < 3; ++tick)
        w->tmrDecode_Timer();
    EXPECT_EQ(V.RecvBuffer, Hex("81 64"));
    EXPECT_TRUE(Control<QTimer>(w.get(), "tmrDecode")->isActive()); // keeps ticking while a part waits
    peer.Send(Hex("64 FF"));
    ASSERT_TRUE(Arrived(4));
    for (int tick = 0; tick < 3; ++tick)
        w->tmrDecode_Timer();
    ASSERT_TRUE(PeerGot(3));
    // A second decoding would send its replies a little later. The pause lets them arrive before
    // the list is compared.
    Spin(30);
    EXPECT_EQ(peer.Messages(), (QList<QByteArray> { TypeReply, FirstInfoRequest, FirstAdvancedRequest }));
}

// The poll is taken on the first tick and the type request on the second. The timer stops only on
// the third, which finds the buffer empty.
TEST_F(Link, TwoMessagesInOneReadTakeTwoDecodeTicks)
{
    peer.Send(Hex("F5") + TypeRequest());
    ASSERT_TRUE(Arrived(5));
    w->tmrDecode_Timer();
    ASSERT_TRUE(PeerGot(1));
    EXPECT_EQ(peer.Messages().first(), Hex("F4"));
    EXPECT_EQ(V.RecvBuffer, TypeRequest());
    w->tmrDecode_Timer();
    ASSERT_TRUE(PeerGot(4));
    EXPECT_TRUE(V.RecvBuffer.isEmpty());
    EXPECT_TRUE(Control<QTimer>(w.get(), "tmrDecode")->isActive());
    w->tmrDecode_Timer();
    EXPECT_FALSE(Control<QTimer>(w.get(), "tmrDecode")->isActive());
}

TEST_F(Link, EveryByteValueReachesTheBufferUnchanged)
{
    // Covers the zero byte and the values above 127, which handling the data as text could cut off
    // or change. No tick is made, so the buffer stays whole.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    peer.Send(all);
    ASSERT_TRUE(Arrived(256));
    EXPECT_EQ(V.RecvBuffer, all);
}

TEST_F(Link, PeerClosingDropsTheLinkAndTheNextTickReconnects)
{
    // Leaves an unfinished message in the buffer. It has to be discarded with the link, or it
    // would run into the first data of the next connection.
    peer.Send(Hex("CB 01"));
    ASSERT_TRUE(Arrived(2));
    peer.Drop();
    ASSERT_TRUE(WaitFor([] { return !V.Connected; }));
    EXPECT_TRUE(V.RecvBuffer.isEmpty());
    EXPECT_EQ(LinkStatus(), QStringLiteral("Kordane Not Connected"));
    w->tmrPoll_Timer();
    EXPECT_TRUE(WaitFor([this] { return V.Connected && peer.Connections() == 2; }));
    EXPECT_EQ(LinkStatus(), QStringLiteral("Kordane Connected"));
}

TEST_F(Link, SilentSwitcherIsDroppedAfter201PollsAndTheLinkComesBack)
{
    // Polls on ticks 3, 4 and 5 of every five: the 201st goes out on tick
    // 335 and the next keep-alive tick, 338, closes the link.
    for (int tick = 1; tick <= 337; ++tick) {
        // 335 ticks are 67 rounds of five with three polls each, which makes 201. Ticks 336 and
        // 337 are the first two of a round and send none.
        w->tmrPoll_Timer();
        QCoreApplication::processEvents(); // let the socket send
    }
    ASSERT_TRUE(WaitFor([this] { return peer.Received().size() == 201; }));
    EXPECT_EQ(peer.Received(), QByteArray(201, char(0xF5)));
    EXPECT_TRUE(V.Connected);
    EXPECT_EQ(ErrorLogCount("Disconnecting"), 0);
    w->tmrPoll_Timer();
    // No wait is needed: the tick closes the link itself.
    EXPECT_FALSE(V.Connected);
    EXPECT_EQ(ErrorLogCount("Disconnecting - No Response from Server"), 1);
    EXPECT_EQ(LinkStatus(), QStringLiteral("Kordane Not Connected"));
    ASSERT_TRUE(WaitFor([this] { return !peer.HasClient(); }));

    peer.Clear();
    w->tmrPoll_Timer(); // tick 339 starts a new attempt
    ASSERT_TRUE(WaitFor([this] { return V.Connected && peer.Connections() == 2; }));
    EXPECT_EQ(V.UnansweredPolls, 0);
    // The tick count runs on across the reconnect. 340 is the fifth of its round, 343 and 344 the
    // third and fourth of the next.
    for (int tick = 0; tick < 5; ++tick)
        w->tmrPoll_Timer(); // ticks 340 to 344: three keep-alive ticks
    ASSERT_TRUE(WaitFor([this] { return peer.Received().size() == 3; }));
    EXPECT_TRUE(V.Connected);
    EXPECT_EQ(peer.Received(), QByteArray(3, char(0xF5)));
    EXPECT_EQ(ErrorLogCount("Disconnecting - No Response from Server"), 1);
}

TEST_F(Link, AnsweredPollsKeepTheLinkUp)
{
    peer.answerPolls = true;
    // 400 ticks send 240 polls, more than the 201 that would end an unanswered link.
    for (int tick = 0; tick < 400; ++tick) {
        w->tmrPoll_Timer();
        // On the last tick of each round the test waits for answers and then decodes until the
        // buffer is empty.
        if (!V.RecvBuffer.isEmpty() || tick % 5 == 4) {
            WaitFor([] { return !V.RecvBuffer.isEmpty(); }, 1000);
            while (!V.RecvBuffer.isEmpty())
                w->tmrDecode_Timer();
        }
    }
    EXPECT_TRUE(V.Connected);
    // The three polls of the last round may still be unanswered at the end.
    EXPECT_LE(V.UnansweredPolls, 3);
    EXPECT_EQ(ErrorLogCount("Disconnecting"), 0);
}

// The peer never answers, so the requests stay pending and go out on ticks 1, 62 and 123.
TEST_F(Link, PendingRequestsAreResentOnTheFirstTickThenEvery61)
{
    // A single bit in each set keeps the resent requests short, unlike the full ones of the
    // handshake.
    V.PendingReq1 = 0x80;
    V.PendingReq4 = 0x40;
    const auto infoRequests = [this] { return peer.MessagesOf(0xF2).size(); };
    w->tmrPoll_Timer();
    ASSERT_TRUE(WaitFor([&] { return infoRequests() == 1; }));
    ASSERT_TRUE(WaitFor([this] { return peer.MessagesOf(0xCD).size() == 1; }));
    EXPECT_EQ(peer.MessagesOf(0xF2).first(), Hex("F2 00 01 00 00 00 00 00 00 00 00 00 00 00 00 01 FF"));
    EXPECT_EQ(peer.MessagesOf(0xCD).first(), Hex("CD 7F 00 01 00 5A 00 5A FF"));
    for (int tick = 2; tick <= 61; ++tick)
        w->tmrPoll_Timer();
    // Lets a request sent too early arrive before the count is checked.
    Spin(50);
    EXPECT_EQ(infoRequests(), 1);
    w->tmrPoll_Timer(); // tick 62
    EXPECT_TRUE(WaitFor([&] { return infoRequests() == 2; }));
    for (int tick = 63; tick <= 123; ++tick)
        w->tmrPoll_Timer();
    EXPECT_TRUE(WaitFor([&] { return infoRequests() == 3; }));
    Spin(30);
    EXPECT_EQ(infoRequests(), 3);
    EXPECT_EQ(peer.MessagesOf(0xCD).size(), 3);
}

TEST_F(Link, ShutDownClosesTheSocketOnly)
{
    w->Form_Unload();
    EXPECT_TRUE(WaitFor([this] { return !peer.HasClient(); }));
    Spin(30);
    // Shutting down closes the socket without going through the steps for a lost link, so flag and
    // status text keep their values.
    EXPECT_EQ(V.Connected, FlagTrue); // left as it was
    EXPECT_EQ(LinkStatus(), QStringLiteral("Kordane Connected"));
}

} // namespace
