#include "AlarmFixture.h"
#include "records/LossAlarm.h"

namespace {

class Lamps : public AlarmFixture { };

constexpr quint32 Grey = LampGrey, Green = LampGreen, Red = LampRed, Yellow = LampYellow, Cyan = LampCyan;

struct RuleCase {
    const char* rule;
    qint16 dest;
    qint16 flags;
    quint8 state;
    qint16 active;
    qint16 alarmState;
    quint32 previous;
    quint32 colour;
    qint16 alarmStateAfter;
    bool latch; // with the relay reported released
    bool release; // with the relay reported latched
};

const RuleCase Rules[] = {
    { "beyond the switcher", 257, 1, 1, FlagTrue, 0, Green, Grey, 0, false, false },
    { "beyond the switcher, was red", 257, 1, 1, FlagTrue, 0, Red, Grey, 0, false, true },
    { "no destination", UndefinedChannel, 1, 1, FlagTrue, 1, Grey, Grey, 1, false, false },
    { "no detector", 1, 0, 1, FlagTrue, 0, Grey, Grey, 0, false, false },
    { "no detector, was red", 1, 0, 1, FlagTrue, 0, Red, Grey, 0, false, true },
    { "monitoring off, was red", 1, 1, 1, FlagFalse, 1, Red, Grey, 0, false, true },
    { "monitoring off", 1, 1, 0, FlagFalse, 1, Green, Grey, 0, false, false },
    { "cancelled, was red", 1, 1, 1, FlagTrue, 1, Red, Yellow, 1, false, true },
    { "cancelled, was green", 1, 1, 1, FlagTrue, 1, Green, Green, 1, false, false },
    { "cancelled, was yellow, audio back", 1, 1, 0, FlagTrue, 1, Yellow, Yellow, 1, false, false },
    { "silent, was green", 1, 1, 1, FlagTrue, 0, Green, Red, 0, true, false },
    { "silent, was yellow", 1, 1, 1, FlagTrue, 0, Yellow, Red, 0, true, false },
    { "silent, was red", 1, 1, 1, FlagTrue, 0, Red, Red, 0, false, false },
    { "audio, was grey", 1, 1, 0, FlagTrue, 0, Grey, Green, 0, false, true },
    { "audio, was red", 1, 1, 0, FlagTrue, 0, Red, Green, 0, false, true },
    { "audio, was green", 1, 1, 0, FlagTrue, 0, Green, Green, 0, false, false },
    { "other state, was red", 1, 1, 2, FlagTrue, 0, Red, Cyan, 0, false, false },
    { "silent and peak", 1, 1, 3, FlagTrue, 0, Green, Cyan, 0, false, false },
};

TEST_F(Lamps, RulesInOrder)
{
    SetDetectedOutputs(1);
    for (const bool latched : { false, true }) {
        for (const RuleCase& c : Rules) {
            OutputRecord& o = V.Outputs[0];
            o.Dest = c.dest;
            o.Active = c.active;
            o.AlarmState = c.alarmState;
            V.OutputSilence[0] = { c.state, c.flags };
            w->SmallPanels[0].shStatus->SetFillColor(c.previous);
            w->LargePanels[0].shAltStatus->SetFillColor(c.previous);
            RelayLatched(latched);
            Forget();
            w->UpdateStatus();
            EXPECT_EQ(Small(0), c.colour) << c.rule;
            EXPECT_EQ(Large(0), c.colour) << c.rule;
            EXPECT_EQ(o.AlarmState, c.alarmStateAfter) << c.rule;
            const QByteArray sent = latched ? (c.release ? ReleaseRelay2 : QByteArray())
                                            : (c.latch ? LatchRelay2 : QByteArray());
            EXPECT_EQ(socket.written, sent) << c.rule << (latched ? " latched" : " released");
        }
    }
    EXPECT_TRUE(ErrorLog().isEmpty());
}

TEST_F(Lamps, PreviousColourIsTheSmallLamps)
{
    SetDetectedOutputs(1);
    V.OutputSilence[0].SilenceState = 1;
    w->SmallPanels[0].shStatus->SetFillColor(Red);
    w->LargePanels[0].shAltStatus->SetFillColor(Green);
    w->UpdateStatus();
    EXPECT_EQ(Large(0), Red);
    EXPECT_TRUE(socket.written.isEmpty()); // already red: no new alarm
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
    EXPECT_EQ(Messages(), QStringList { QStringLiteral("Loss Alarm Report On") });
    RelayLatched(true); // as the switcher reports it
    Report(3, 1);
    Report(2, 1);
    EXPECT_EQ(socket.written, LatchRelay2); // nothing more
    Report(2, 0);
    EXPECT_EQ(Small(1), Green);
    EXPECT_EQ(socket.written, LatchRelay2); // output 3 is still silent
    Report(3, 0);
    EXPECT_EQ(socket.written, LatchRelay2 + ReleaseRelay2);
    EXPECT_EQ(Messages(),
        (QStringList { QStringLiteral("Loss Alarm Report On"), QStringLiteral("Loss Alarm Report Off") }));
    EXPECT_TRUE(ReadFile(QStringLiteral("EventLog.txt")).contains("Loss Alarm Report Off"));
}

TEST_F(Lamps, LatchAndReleaseCheckInOneCall)
{
    SetDetectedOutputs(2);
    RelayLatched(true);
    w->SmallPanels[1].shStatus->SetFillColor(Red);
    V.OutputSilence[0].SilenceState = 1; // output 1 goes silent as output 2 comes back
    w->UpdateStatus();
    EXPECT_TRUE(socket.written.isEmpty()); // relay already latched, and output 1 holds it
    RelayLatched(false);
    w->SmallPanels[0].shStatus->SetFillColor(Green);
    w->SmallPanels[1].shStatus->SetFillColor(Red);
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
    EXPECT_TRUE(Messages().isEmpty());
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
    EXPECT_EQ(w->shAlarm->FillColor(), Red);
    MainWindow().SetAlarmLamp(Grey);
    EXPECT_EQ(w->shAlarm->FillColor(), Grey);
}

} // namespace
