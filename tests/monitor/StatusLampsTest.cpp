/*
 * Feeds silence states to the status rules and checks the lamp colours, the bytes written to the
 * switcher for the alarm relay and the log lines. A change of state goes through UpdateStatus(),
 * which compares the new colour with the one kept in V.Outputs and latches or releases the relay
 * only on a change. The kept colour and the painted one are separate: while the link is down the
 * lamps are painted grey over colours that the rules still read. Tests play the switcher's part
 * themselves, so the relay counts as latched only after RelayLatched(true) or a relay report.
 */
#include "AlarmFixture.h"
#include "LampPicture.h"
#include "link/Decoder.h"
#include "support/FakeSwitcher.h"
#include "support/RelayFrames.h"
#include "support/WindowProbe.h"
#include "watch/LossAlarm.h"

namespace {

// Adds a look at what is drawn; Small() and Large() give the rule colour, which can differ from
// it.
class Lamps : public AlarmFixture {
protected:
    // Both lamps of panels 0 .. n - 1 as painted, small then large.
    QList<quint32> PaintedLamps(int n) const
    {
        // Panel k lands at 2k and 2k + 1, so three panels give six colours.
        QList<quint32> colours;
        for (int k = 0; k < n; ++k)
            colours << Painted(SmallPanelOf(w, k).shStatus) << Painted(LargePanelOf(w, k).shAltStatus);
        return colours;
    }
};

constexpr quint32 Grey = LampGrey, Green = LampGreen, Red = LampRed, Yellow = LampYellow, Cyan = LampCyan;

TEST_F(Lamps, BothLampsPaintTheRuleColour)
{
    // Report() counts outputs from 1 and the lamps count from 0, so output 2 is lamp 1.
    SetDetectedOutputs(2);
    Report(2, 1);
    EXPECT_EQ(Small(1), Red);
    EXPECT_EQ(Large(1), Red);
    Report(2, 2);
    EXPECT_EQ(Small(1), Cyan);
    EXPECT_EQ(Large(1), Cyan);
    EXPECT_EQ(Small(0), Green);
}

TEST_F(Lamps, NothingWhileSilenceRequestsPending)
{
    SetDetectedOutputs(2);
    V.PendingReq4 = 1;
    Report(1, 1);
    EXPECT_EQ(Small(0), Green);
    EXPECT_TRUE(socket.written.isEmpty());
    V.PendingReq4 = 0;
    // No new report is needed: the alarm held back while requests were pending is raised by the
    // next pass.
    w->UpdateStatus();
    EXPECT_EQ(Small(0), Red);
    EXPECT_EQ(socket.written, LatchRelay2);
}

TEST_F(Lamps, UpdateOutputsEndsWithTheLamps)
{
    // The state is set before the panels exist, so the red lamp and the latch must come from
    // building them.
    V.OutputSilence[2] = { 1, 1 };
    SetOutputs(3);
    EXPECT_EQ(Small(0), Grey); // no detector
    EXPECT_EQ(Small(2), Red);
    EXPECT_EQ(Large(2), Red);
    EXPECT_EQ(socket.written, LatchRelay2);
}

TEST_F(Lamps, LatchOnceThenReleaseWithTheLastAlarm)
{
    SetDetectedOutputs(3);
    Report(2, 1);
    EXPECT_EQ(socket.written, LatchRelay2);
    EXPECT_EQ(ActivityLines(), QStringList { QStringLiteral("Loss Alarm Report On") });
    RelayLatched(true); // as the switcher reports it
    // A second alarm finds the relay latched and writes nothing.
    Report(3, 1);
    Report(2, 1);
    EXPECT_EQ(socket.written, LatchRelay2); // nothing more
    Report(2, 0);
    EXPECT_EQ(Small(1), Green);
    EXPECT_EQ(socket.written, LatchRelay2); // output 3 is still silent
    Report(3, 0);
    EXPECT_EQ(socket.written, LatchRelay2 + ReleaseRelay2);
    EXPECT_EQ(ActivityLines(),
        (QStringList { QStringLiteral("Loss Alarm Report On"), QStringLiteral("Loss Alarm Report Off") }));
    EXPECT_TRUE(ReadFile(QStringLiteral("EventLog.txt")).contains("Loss Alarm Report Off"));
}

TEST_F(Lamps, LatchAndReleaseCheckInOneCall)
{
    SetDetectedOutputs(2);
    RelayLatched(true);
    // A kept red over a state that is no longer silent makes output 2 look as if it just came
    // back, which asks for a release in the same pass as output 1 asks for a latch.
    V.Outputs[1].RuleColour = Red;
    V.OutputSilence[0].SilenceState = 1; // output 1 goes silent as output 2 comes back
    w->UpdateStatus();
    EXPECT_TRUE(socket.written.isEmpty()); // relay already latched, and output 1 holds it
    RelayLatched(false);
    // Puts the same two changes back, this time with the relay free: the latch goes out and no
    // release follows it.
    V.Outputs[0].RuleColour = Green;
    V.Outputs[1].RuleColour = Red;
    w->UpdateStatus();
    EXPECT_EQ(socket.written, LatchRelay2);
}

TEST_F(Lamps, NoRelayConfigured)
{
    SetDetectedOutputs(1);
    V.AlarmRelay = UndefinedChannel;
    Report(1, 1);
    // With the relay shown as latched, the end of the alarm would write a release if a relay were
    // configured.
    RelayLatched(true);
    Report(1, 0);
    EXPECT_TRUE(socket.written.isEmpty());
    EXPECT_TRUE(ActivityLines().isEmpty());
    EXPECT_TRUE(ErrorLog().isEmpty());
}

TEST_F(Lamps, RelayBeyondTheTableCountsAsNone)
{
    SetDetectedOutputs(1);
    // Relay 2 is entry 1 of the relay table, so 0 would be entry -1, and 258 would be entry 257,
    // just past a table of 257. The last value is one below UndefinedChannel, so it is not taken
    // for "none" and has to be caught by the range.
    for (qint16 relay : { qint16(0), qint16(-3), qint16(258), qint16(16382) }) {
        // Emptied for each relay, so that the message found below was logged in this round.
        WriteFile(QStringLiteral("Errorlog.txt"), {});
        V.AlarmRelay = relay;
        Report(1, 1);
        EXPECT_EQ(Small(0), Red) << relay;
        Report(1, 0);
        EXPECT_EQ(Small(0), Green) << relay;
        EXPECT_TRUE(socket.written.isEmpty()) << relay;
        EXPECT_TRUE(ErrorLog().contains("Error updating status")) << relay;
    }
}

TEST_F(Lamps, ShowInAlarmHoldsTheRelay)
{
    SetDetectedOutputs(1);
    Report(1, 1);
    RelayLatched(true);
    // ActiveShows holds indexes into V.Shows, so index 2 needs three entries.
    V.Shows.resize(3);
    V.ActiveShowCount = 1;
    V.ActiveShows = { 2 };
    V.Shows[2].DownlinkAlarm = 1;
    Forget();
    Report(1, 0);
    EXPECT_TRUE(socket.written.isEmpty());
    V.Shows[2].AlarmCancelled = FlagTrue;
    // Output 1 is green already, and a release is considered only when an alarm ends, so it goes
    // silent and back once more.
    Report(1, 1);
    Report(1, 0);
    EXPECT_EQ(socket.written, ReleaseRelay2);
}

TEST_F(Lamps, BadDestinationIsGreyAndLogged)
{
    SetDetectedOutputs(2);
    // Destinations count from 1, so 0 names no output. The pass must still go on to the second
    // panel.
    V.Outputs[0].Dest = 0;
    Report(2, 1);
    EXPECT_EQ(Small(0), Grey);
    EXPECT_EQ(Small(1), Red);
    EXPECT_TRUE(ErrorLog().contains("Error updating status"));
}

TEST_F(Lamps, OutputsWithoutASmallLamp)
{
    SetDetectedOutputs(140);
    Report(129, 1); // index 128: a large panel only
    EXPECT_EQ(Large(128), Red);
    EXPECT_EQ(socket.written, LatchRelay2);
    Report(129, 1);
    EXPECT_EQ(socket.written, LatchRelay2); // its record says red already
    RelayLatched(true);
    Report(129, 0);
    EXPECT_EQ(Large(128), Green);
    EXPECT_EQ(socket.written, LatchRelay2 + ReleaseRelay2);
    Forget();
    RelayLatched(false);
    Report(136, 1); // no panel at all
    EXPECT_EQ(socket.written, LatchRelay2);
    Forget();
    RelayLatched(false); // the latch is not taken: it may go out again
    // Output 136 is still silent. Its entry is made anew, turns from grey to red and so asks for
    // the relay again, which nothing has reported as latched.
    SetOutputs(128);
    SetOutputs(140); // panels made anew start grey
    EXPECT_EQ(socket.written, LatchRelay2);
    EXPECT_EQ(Large(128), Green);
}

TEST_F(Lamps, AlarmLampShowsTheRelay)
{
    MainWindow().SetAlarmLamp(Red); // as the relay report asks for it
    EXPECT_EQ(Control<Lamp>(w, "shAlarm")->FillColor(), Red);
    MainWindow().SetAlarmLamp(Grey);
    EXPECT_EQ(Control<Lamp>(w, "shAlarm")->FillColor(), Grey);
}

} // namespace

namespace {

using namespace SwitcherFrames;

// Takes the output counted from 0, unlike Report().
QByteArray SilenceChange(int output, bool silent)
{
    return Frame(0xCB, QByteArray(1, char(10)) + Pair(1) + Pair(output) + char(silent ? 1 : 0));
}

// The latched relay is counted from 0 too, so 1 marks relay 2; a number outside the range marks
// none.
QByteArray RelayReport(int relays, int latched)
{
    QByteArray data = QByteArray(1, char(0x28)) + Pair(relays);
    for (int r = 0; r < relays; ++r)
        data += Pair(r) + char(r == latched ? 1 : 0);
    return Frame(0xF7, data);
}

TEST_F(Lamps, ABurstOfNewAlarmsLatchesOnceWhileTheReportWaits)
{
    SetDetectedOutputs(100);
    V.RelayCount = 8;
    // Leaves room for the 151 lines counted below.
    V.MaxDisplay = 200;
    for (int o = 0; o < 100; ++o)
        V.RecvBuffer += SilenceChange(o, true);
    V.RecvBuffer += RelayReport(8, 1);  // the relay taken, behind the burst
    for (int o = 0; o < 50; ++o)
        V.RecvBuffer += SilenceChange(o, false);
    // One call may take only part of the buffer. The loop ends only because calls keep consuming
    // data.
    while (!V.RecvBuffer.isEmpty())
        ProcessReceiveBuffer();
    // Outputs 50 to 99 stay silent after the burst, so an alarm remains and no release may be
    // written.
    EXPECT_EQ(Small(99), Red);
    EXPECT_EQ(socket.writes.size(), 1);
    EXPECT_EQ(socket.writes.value(0), LatchRelay2);
    EXPECT_EQ(ActivityLines().count(QStringLiteral("Loss Alarm Report On")), 1);
    // 100 silences, 50 recoveries and one alarm line make 151; the relay report adds none.
    EXPECT_EQ(ActivityLines().size(), 151);  // and a line for each report
    EXPECT_EQ(ReadFile(QStringLiteral("EventLog.txt")).count("Loss Alarm Report On"), 1);
}

TEST_F(Lamps, GreyWhileTheLinkIsDownOverTheKeptColours)
{
    LinkUp();
    SetDetectedOutputs(3);
    Report(2, 1);
    RelayLatched(true);
    Forget();
    const QList<quint32> colours { Green, Green, Red, Red, Green, Green };
    EXPECT_EQ(PaintedLamps(3), colours);
    w->sckSwitcher_Disconnect();
    EXPECT_EQ(PaintedLamps(3), QList<quint32>(6, Grey));
    EXPECT_EQ(V.Outputs[1].RuleColour, Red);  // kept, and read by the rules
    // Output 2 was red before the drop and its colour was kept, so this is no new alarm.
    Report(2, 1);
    w->sckSwitcher_Connect();
    EXPECT_EQ(PaintedLamps(3), QList<quint32>(6, Grey));
    V.PendingReq4 = 0xC0;  // the handshake asks for the silence states
    w->UpdateStatus();
    V.PendingReq4 = 0x80;
    w->UpdateStatus();
    EXPECT_EQ(PaintedLamps(3), QList<quint32>(6, Grey));
    V.PendingReq4 = 0;
    w->UpdateStatus();
    // The colours return with the last pending request, without any new silence report.
    EXPECT_EQ(PaintedLamps(3), colours);
    EXPECT_TRUE(socket.written.isEmpty());  // no alarm raised twice
    EXPECT_TRUE(ActivityLines().isEmpty());
}

TEST_F(Lamps, ColoursComeBackOnceTheSilenceStatesAreAnsweredOnTheNewConnection)
{
    SetDetectedOutputs(2);
    Report(2, 1);
    // C connected, D dropped; A the silence states asked for, a half
    // answered, R answered; P a pass with nothing asked.
    struct Case {
        // One letter for each step, run from left to right.
        const char* steps;
        bool coloured;
    };
    // Colours need a connection and then an answered request. In "AR" the answer comes with the
    // link down and does not count. In "CADCR" the request outlives the drop, so its answer on the
    // new connection does count, while "CADCP" leaves it pending.
    const Case table[] = {
        { "", false },          // from start-up
        { "AR", false },        // while the link is down
        { "C", false },
        { "CP", false },        // a state report before the handshake
        { "CA", false },
        { "CAa", false },
        { "CAaR", true },
        { "CAR", true },
        { "CARP", true },
        { "CARD", false },
        { "CARDC", false },
        { "CARDCAR", true },
        { "CADCR", true },      // asked before the drop, still pending
        { "CADCP", false },
    };
    for (const Case& c : table) {
        // The window is shared by all rows, so each starts with the link down and nothing pending.
        w->sckSwitcher_Disconnect();
        V.PendingReq4 = 0;
        for (const char* s = c.steps; *s; ++s) {
            switch (*s) {
            case 'C': w->sckSwitcher_Connect(); break;
            case 'D': w->sckSwitcher_Disconnect(); break;
            case 'A': V.PendingReq4 = 0xC0; w->UpdateStatus(); break;
            case 'a': V.PendingReq4 = 0x80; w->UpdateStatus(); break;
            case 'R': V.PendingReq4 = 0; w->UpdateStatus(); break;
            case 'P': w->UpdateStatus(); break;
            default: ADD_FAILURE() << "step " << *s; break;
            }
        }
        const QList<quint32> expected = c.coloured ? QList<quint32> { Green, Green, Red, Red } : QList<quint32>(4, Grey);
        EXPECT_EQ(PaintedLamps(2), expected) << c.steps;
        // Whatever is painted, the rule colour stays red.
        EXPECT_EQ(Small(1), Red) << c.steps;
    }
}

TEST_F(Lamps, PanelsMadeWhileTheLinkIsDownAreGrey)
{
    SetDetectedOutputs(2);
    LinkUp();
    w->sckSwitcher_Disconnect();
    SetDetectedOutputs(40);
    EXPECT_EQ(Painted(SmallPanelOf(w, 39).shStatus), Grey);
    EXPECT_EQ(Painted(LargePanelOf(w, 39).shAltStatus), Grey);
    // The new panel has its rule colour at once; only the painting waits for the link.
    EXPECT_EQ(Small(39), Green);
    LinkUp();
    EXPECT_EQ(Painted(SmallPanelOf(w, 39).shStatus), Green);
    EXPECT_EQ(Painted(LargePanelOf(w, 39).shAltStatus), Green);
}

// The relay lamp is left out of the greying and keeps its last known state.
TEST_F(Lamps, TheAlarmLampKeepsShowingTheRelay)
{
    LinkUp();
    RelayLatched(true);
    w->sckSwitcher_Disconnect();
    EXPECT_EQ(Painted(Control<Lamp>(w, "shAlarm")), Red);
}

} // namespace
