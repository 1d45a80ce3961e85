// The whole road over loopback TCP: a simulated switcher fills the window,
// reports silence on a monitored output, and the monitor latches and
// releases the alarm relay.

#include "LampPicture.h"
#include "LoopbackFixture.h"
#include "monitor/Lamp.h"
#include "records/Logs.h"
#include "records/Variables.h"
#include "support/Input.h"
#include "support/RelayFrames.h"
#include "support/WindowProbe.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <memory>

namespace {

// The simulated switcher has eight outputs, eight inputs and four relays. Small() and Large() read
// the same output's lamp in the two views, since both must agree whichever is visible.
class EndToEnd : public LoopbackFixture {
protected:
    EndToEnd()
        : LoopbackFixture(8, 8, 4)
    {
    }
    void SetUp() override
    {
        LoopbackFixture::SetUp();
        // The peer counts outputs from zero, so index 1 names output 2. Names are set before
        // Start() because the window reads them from the switcher once connected.
        peer.OutputNames[1] = QStringLiteral("PGM L");
        peer.OutputNames[2] = QStringLiteral("PGM R");
        WriteConfig(peer.Port(), {1, 2, 3}, 2);
        // A fatal failure inside Start() would only leave Start() itself. The macro makes SetUp
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(Start(LinkReady));
        ASSERT_TRUE(WaitFor([this] { return SmallPanelOf(w.get(), 0).shStatus->FillColor() == LampGreen; }));
        // Drops the start-up traffic, so that later checks of the peer's messages see just what
        // the test caused.
        peer.Clear();
    }
    quint32 Small(int k) const { return SmallPanelOf(w.get(), k).shStatus->FillColor(); }
    quint32 Large(int k) const { return LargePanelOf(w.get(), k).shAltStatus->FillColor(); }
    // Looks through everything received since the last Clear(), so it tells that a message came,
    // not when or how often.
    bool PeerGot(const QByteArray& m)
    {
        return WaitFor([&] { return peer.Messages().contains(m); });
    }
    bool Row(const QString& text) const { return RowsWith(text) > 0; }
    bool Logged(const char* text) const { return EventLog().contains(text); }
};

TEST_F(EndToEnd, SwitcherFillsTheWindow)
{
    EXPECT_EQ(V.SwitcherOutputCount, 8);
    EXPECT_EQ(V.SwitcherInputCount, 8);
    EXPECT_EQ(V.RelayCount, 4);
    // Names are kept padded to eight characters, and the tooltip and the large panel's label show
    // that padding too.
    EXPECT_EQ(V.OutputAlphas[1], QStringLiteral("PGM L   "));
    EXPECT_EQ(SmallPanelOf(w.get(), 1).frDisplay->toolTip(), QStringLiteral("PGM L       [0002]"));
    EXPECT_EQ(LargePanelOf(w.get(), 2).lblAltChanLabel->text(), QStringLiteral("PGM R   "));
    EXPECT_EQ(V.Crosspoints[2].Sources[0], 2);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Small(k), LampGreen) << k;
        EXPECT_EQ(Large(k), LampGreen) << k;
    }
    // Saving an image does not create its directory, so it has to exist first.
    QDir().mkpath(QStringLiteral(QM_SCREENSHOT_DIR));
    EXPECT_TRUE(w->grab().save(QStringLiteral(QM_SCREENSHOT_DIR "/from-switcher.png")));
    w->mnuToggle_Click();
    EXPECT_EQ(LargePanelOf(w.get(), 1).lblAltChanNumber->text(), QStringLiteral("Ch. 0002"));
    EXPECT_TRUE(w->grab().save(QStringLiteral(QM_SCREENSHOT_DIR "/from-switcher-large.png")));
}

TEST_F(EndToEnd, SilenceLatchesAndAudioReleases)
{
    peer.SetSilence(1, true);  // output 2, panel 2
    ASSERT_TRUE(WaitFor([this] { return Small(1) == LampRed; }));
    EXPECT_EQ(Large(1), LampRed);
    EXPECT_TRUE(PeerGot(LatchRelay2));
    EXPECT_TRUE(Row(QStringLiteral("PGM L    [0002] Silence Alarm Status ON!")));
    EXPECT_TRUE(Row(QStringLiteral("Loss Alarm Report On")));
    EXPECT_TRUE(Logged("PGM L    [0002] Silence Alarm Status ON!"));
    EXPECT_TRUE(Logged("Loss Alarm Report On"));
    // The relay lamp follows the switcher's report and not the command sent, so it turns red a
    // round trip later and needs a wait of its own.
    EXPECT_TRUE(WaitFor([this] { return Control<Lamp>(w.get(), "shAlarm")->FillColor() == LampRed; }));  // relay reported latched

    peer.SetSilence(1, false);
    ASSERT_TRUE(WaitFor([this] { return Small(1) == LampGreen; }));
    EXPECT_TRUE(PeerGot(ReleaseRelay2));
    EXPECT_TRUE(Row(QStringLiteral("PGM L    [0002] Silence Alarm Status OFF!")));
    EXPECT_TRUE(Row(QStringLiteral("Loss Alarm Report Off")));
    EXPECT_TRUE(WaitFor([this] { return Control<Lamp>(w.get(), "shAlarm")->FillColor() == LampGrey; }));
    // One latch and one release: further status reports in between must not repeat either command.
    EXPECT_EQ(peer.MessagesOf(0xFE).size(), 2);
}

// Cancelling from the button releases the relay and leaves the panel's lamp alone, unlike a click
// on the panel, which turns that lamp yellow.
TEST_F(EndToEnd, CancelButtonReleases)
{
    peer.SetSilence(2, true);
    ASSERT_TRUE(PeerGot(LatchRelay2));
    // Waits until the switcher has reported the relay latched, so the button acts on a state the
    // window already knows.
    ASSERT_TRUE(WaitFor([this] { return V.RelayStates[1] == 1; }));
    Control<QPushButton>(w.get(), "cmdCancel")->click();
    EXPECT_TRUE(PeerGot(ReleaseRelay2));
    EXPECT_TRUE(Row(QStringLiteral("Loss Alarm Report Canceled")));
    EXPECT_TRUE(WaitFor([this] { return Control<Lamp>(w.get(), "shAlarm")->FillColor() == LampGrey; }));
    EXPECT_EQ(Small(2), LampRed);  // the lamp stays red; only the relay was released
}

TEST_F(EndToEnd, LeftClickOnThePanelCancelsItsAlarm)
{
    peer.SetSilence(2, true);
    ASSERT_TRUE(PeerGot(LatchRelay2));
    ASSERT_TRUE(WaitFor([this] { return V.RelayStates[1] == 1; }));
    MouseUp(SmallPanelOf(w.get(), 2).frDisplay, Qt::LeftButton);
    // Read without waiting because the click handler sets both lamps itself. With no other output
    // in alarm, the relay is released as well.
    EXPECT_EQ(Small(2), LampYellow);
    EXPECT_EQ(Large(2), LampYellow);
    EXPECT_TRUE(PeerGot(ReleaseRelay2));
    EXPECT_TRUE(Row(QStringLiteral("PGM R    [0003] Loss Alarm Canceled - User")));
    EXPECT_TRUE(Row(QStringLiteral("Loss Alarm Report Off")));
}

TEST_F(EndToEnd, LampsAreGreyWhileTheLinkIsDownAndComeBackWithTheImage)
{
    peer.SetSilence(1, true);
    ASSERT_TRUE(WaitFor([] { return V.RelayStates[1] == 1; }));
    // Painted() reads the pixel on screen rather than the stored fill colour, since here it
    // matters what the user sees while the link is down.
    ASSERT_TRUE(WaitFor([this] { return Painted(SmallPanelOf(w.get(), 1).shStatus) == LampRed; }));
    const QStringList rows = ActivityRows().stringList();
    // Left running, the timer could reconnect before the grey lamps have been looked at.
    Control<QTimer>(w.get(), "tmrPoll")->stop();  // the test ticks it
    peer.Clear();
    peer.Drop();
    ASSERT_TRUE(WaitFor([] { return !V.Connected; }));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Painted(SmallPanelOf(w.get(), k).shStatus), LampGrey) << k;
        EXPECT_EQ(Painted(LargePanelOf(w.get(), k).shAltStatus), LampGrey) << k;
    }
    EXPECT_EQ(Control<QLabel>(w.get(), "stbStatusPanel1")->text(), QStringLiteral("Kordane Not Connected"));
    w->tmrPoll_Timer();  // a new connection, and the switcher's image read anew
    // Being connected is not enough: the second connection must have sent its 0xCD request, and
    // both pending sets must be empty, before the image counts as read.
    ASSERT_TRUE(WaitFor([this] { return V.Connected && peer.Connections() == 2 && peer.MessagesOf(0xCD).size() == 1
                            && V.PendingReq1 == 0 && V.PendingReq4 == 0; }));
    ASSERT_TRUE(WaitFor([this] { return Painted(SmallPanelOf(w.get(), 1).shStatus) == LampRed; }));
    EXPECT_EQ(Painted(LargePanelOf(w.get(), 1).shAltStatus), LampRed);
    EXPECT_EQ(Painted(SmallPanelOf(w.get(), 0).shStatus), LampGreen);
    EXPECT_EQ(Painted(LargePanelOf(w.get(), 2).shAltStatus), LampGreen);
    // That something does not happen cannot be waited for, so late rows or relay commands get 50
    // ms to show up.
    Spin(50);
    EXPECT_EQ(ActivityRows().stringList(), rows);  // nothing raised or written again
    EXPECT_TRUE(peer.MessagesOf(0xFE).isEmpty());
}

// Two outputs share one relay. When output 2 recovers while output 3 is still silent, the relay
// must stay latched.
TEST_F(EndToEnd, StillSilentOutputHoldsTheRelay)
{
    peer.SetSilence(1, true);
    peer.SetSilence(2, true);
    ASSERT_TRUE(WaitFor([this] { return Small(1) == LampRed && Small(2) == LampRed; }));
    ASSERT_TRUE(WaitFor([this] { return V.RelayStates[1] == 1; }));
    peer.SetSilence(1, false);
    ASSERT_TRUE(WaitFor([this] { return Small(1) == LampGreen; }));
    // Gives a wrong release time to arrive before its absence is checked.
    Spin(100);
    EXPECT_FALSE(peer.Messages().contains(ReleaseRelay2));
}

} // namespace
