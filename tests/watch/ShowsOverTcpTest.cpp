// The show step over loopback TCP, without a window: a simulated switcher
// answers the handshake, the poll tick routes a show onto the pool, and the
// switcher's silence reports drive the show lamp and the alarm relay.

#include "link/Connection.h"
#include "link/Decoder.h"
#include "link/Sending.h"
#include "link/TcpSocketWrench.h"
#include "records/Logs.h"
#include "support/LinkWaits.h"
#include "support/RelayFrames.h"
#include "support/SimulatedSwitcher.h"
#include "watch/LossAlarm.h"
#include "watch/PollTick.h"
#include "watch/ShowsEnv.h"

namespace {

using namespace Qt::StringLiterals;

// Puts a real TCP link in place of the fake socket, so Sent has nothing to show here and the tests
// look at what the peer received. The link only fills V.RecvBuffer; decoding happens in Until, so
// a switcher report reaches V only while a test waits.
class ShowsOverTcp : public ShowsEnv {
protected:
    void SetUp() override
    {
        ShowsEnv::SetUp();
        // ShowsEnv sets this to true; here the link's own connect callback has to do it.
        V.Connected = FlagFalse;
        V.ServerIP = u"127.0.0.1"_s;
        V.ServerPort = peer.Port();
        V.AlarmRelay = 2;
        // Exactly enough outputs for the downlink 5 and the studio sources 7 and 8.
        Pool({ 10, 11, 12 });
        SetShows({ Show(u"News"_s, 5, { 7, 8 }) });
        link.OnConnect = [] { V.Connected = FlagTrue; };
        link.OnDisconnect = [] { CloseConnection(); };
        link.OnRead = [this](qint16) {
            for (QByteArray part = link.Read(4096); !part.isEmpty(); part = link.Read(4096))
                V.RecvBuffer.append(part);
        };
        SetSwitcherSocket(&link);
    }
    void TearDown() override
    {
        // The link is a member and dies after TearDown, so the global pointer to it has to go
        // first.
        SetSwitcherSocket(nullptr);
        ShowsEnv::TearDown();
    }
    // Runs the link, decoding what arrives, until cond holds.
    bool Until(const std::function<bool()>& cond)
    {
        // Decodes before asking cond, so the condition is judged on all that has arrived so far.
        return WaitFor([&] {
            while (!V.RecvBuffer.isEmpty())
                ProcessReceiveBuffer();
            return cond();
        });
    }
    void Connect()
    {
        ConnectToSwitcher();
        // A failed ASSERT leaves only this helper; the calling test would run on.
        ASSERT_TRUE(Until([] { return ImageComplete(16); }));
        // Drops the handshake, so that later checks see only what the show step sends.
        peer.Clear();
    }
    // The takes and silence set-ups the switcher got, in order.
    QList<QByteArray> Routing() const
    {
        QList<QByteArray> m;
        // Relay frames start with FE too and would be counted, so tests call this before a relay
        // is switched or after peer.Clear(). The casts matter where char is signed: there a plain
        // 0xFE would never compare equal.
        for (const QByteArray& x : peer.Messages())
            if (x[0] == char(0xFE) || x[0] == char(0xCB))
                m << x;
        return m;
    }
    int Rows(const QString& text) const
    {
        return int(ActivityRows().stringList().filter(u" - "_s + text).size());
    }

    // Declared before the link, so the link is destroyed while its peer still exists.
    SimulatedSwitcher peer { 16, 16, 4 };
    TcpSocketWrench link;
};

TEST_F(ShowsOverTcp, OnAirSilenceCancelAudioOffAir)
{
    Connect();
    PollTick();
    ASSERT_TRUE(Until([this] { return Routing().size() == 6; }));
    // Each output gets its take before its silence set-up. The byte before FF holds the low bits
    // of the sum of the bytes after the first: 04 + 05 + 0A = 13 in hex.
    EXPECT_EQ(Routing(),
        (QList<QByteArray> { Hex("FE 04 00 05 00 0A 00 13 FF"),
            Hex("CB 00 01 00 0A 00 09 02 7F 7F 38 06 08 00 05 00 00 08 00 00 67 FF"),
            Hex("FE 04 00 07 00 0B 00 16 FF"),
            Hex("CB 00 01 00 0B 00 09 02 7F 7F 38 06 08 00 05 00 00 08 00 00 68 FF"),
            Hex("FE 04 00 08 00 0C 00 18 FF"),
            Hex("CB 00 01 00 0C 00 09 02 7F 7F 38 06 08 00 05 00 00 08 00 00 69 FF") }));
    EXPECT_EQ(peer.Routes[10], 5);
    EXPECT_EQ(window.showLamps.value(0), LampGreen);

    peer.SetSilence(10, true);
    // The tick works on the decoded image, so the report has to be in before PollTick runs.
    ASSERT_TRUE(Until([] { return V.OutputSilence[10].SilenceState == 1; }));
    PollTick();
    EXPECT_EQ(window.showLamps.value(0), LampRed);
    // AlarmRelay counts from one and RelayStates from zero, so relay 2 is index 1.
    ASSERT_TRUE(Until([] { return V.RelayStates[1] == 1; }));
    EXPECT_TRUE(peer.Messages().contains(LatchRelay2));
    for (int tick = 0; tick < 3; ++tick)
        PollTick(); // still silent, relay latched: nothing more
    Until([] { return true; });
    EXPECT_EQ(peer.MessagesOf(0xFE).count(LatchRelay2), 1);
    EXPECT_EQ(Rows(u"Loss Alarm Report On"_s), 1);

    CancelLossAlarm();
    ASSERT_TRUE(Until([] { return V.RelayStates[1] == 0; }));
    // Output 10 is still silent here, yet the tick must not raise the cancelled alarm again.
    PollTick();
    EXPECT_EQ(V.ShowAlarmCount, 0);
    EXPECT_EQ(peer.RelayStates[1], 0);

    peer.SetSilence(10, false);
    ASSERT_TRUE(Until([] { return V.OutputSilence[10].SilenceState == 0; }));
    PollTick();
    EXPECT_EQ(window.showLamps.value(0), LampGreen);
    // The return of audio ends the cancellation, so it covers only the silence it was given for.
    EXPECT_EQ(V.Shows[0].AlarmCancelled, FlagFalse);

    peer.Clear();
    // One second past the end of the show; the tick then clears its three outputs.
    At(QDate(2025, 6, 2), QTime(12, 0, 1));
    PollTick();
    ASSERT_TRUE(Until([this] { return Routing().size() == 3; }));
    EXPECT_EQ(Routing(),
        (QList<QByteArray> { Hex("FE 00 00 7F 7F 0A 00 08 FF"), Hex("FE 00 00 7F 7F 0B 00 09 FF"),
            Hex("FE 00 00 7F 7F 0C 00 0A FF") }));
    EXPECT_EQ(peer.Routes[10], -1);
    EXPECT_EQ(V.ActiveShowCount, 0);
    EXPECT_EQ(V.ShowDisplaysLoaded, 0);
}

TEST_F(ShowsOverTcp, LatchedRelayWithNothingSilentIsReleased)
{
    peer.RelayStates[1] = 1; // left latched before this run
    Connect();
    peer.SetRelay(1, 1); // reported once the relay names are in
    ASSERT_TRUE(Until([] { return V.RelayStates[1] == 1; }));
    // No show is silent, so the tick has to release a relay that this run did not latch.
    PollTick();
    ASSERT_TRUE(Until([this] { return peer.Messages().contains(ReleaseRelay2); }));
    EXPECT_TRUE(Until([] { return V.RelayStates[1] == 0; }));
    EXPECT_EQ(Rows(u"Loss Alarm Report Off"_s), 1);
}

} // namespace
