#include "AlarmFixture.h"
#include "support/WindowProbe.h"
#include "watch/LossAlarm.h"

namespace {

class Lamps : public AlarmFixture { };

constexpr quint32 Grey = LampGrey, Green = LampGreen, Red = LampRed, Yellow = LampYellow, Cyan = LampCyan;

TEST_F(Lamps, BothLampsPaintTheRuleColour)
{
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
    w->UpdateStatus();
    EXPECT_EQ(Small(0), Red);
    EXPECT_EQ(socket.written, LatchRelay2);
}

TEST_F(Lamps, UpdateOutputsEndsWithTheLamps)
{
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
    V.Outputs[1].RuleColour = Red;
    V.OutputSilence[0].SilenceState = 1; // output 1 goes silent as output 2 comes back
    w->UpdateStatus();
    EXPECT_TRUE(socket.written.isEmpty()); // relay already latched, and output 1 holds it
    RelayLatched(false);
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
    RelayLatched(true);
    Report(1, 0);
    EXPECT_TRUE(socket.written.isEmpty());
    EXPECT_TRUE(ActivityLines().isEmpty());
    EXPECT_TRUE(ErrorLog().isEmpty());
}

TEST_F(Lamps, RelayBeyondTheTableCountsAsNone)
{
    SetDetectedOutputs(1);
    for (qint16 relay : { qint16(0), qint16(-3), qint16(258), qint16(16382) }) {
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
    V.Shows.resize(3);
    V.ActiveShowCount = 1;
    V.ActiveShows = { 2 };
    V.Shows[2].DownlinkAlarm = 1;
    Forget();
    Report(1, 0);
    EXPECT_TRUE(socket.written.isEmpty());
    V.Shows[2].AlarmCancelled = FlagTrue;
    Report(1, 1);
    Report(1, 0);
    EXPECT_EQ(socket.written, ReleaseRelay2);
}

TEST_F(Lamps, BadDestinationIsGreyAndLogged)
{
    SetDetectedOutputs(2);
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
