/*
 * Checks DecideOutputStatus, which gives an output its lamp colour and works the alarm relay. The
 * colour left by the previous pass takes part in the decision, so each row of the rule table
 * presets it in RuleColour. Each row runs twice, with the relay reported released and then
 * latched. Results are read from the records V, the returned StatusPass and the bytes written to
 * the fake socket.
 */
#include "link/Sending.h"
#include "records/Logs.h"
#include "records/Variables.h"
#include "support/RelayFrames.h"
#include "support/SocketEnv.h"
#include "watch/LossAlarm.h"
#include "watch/OutputStatus.h"

namespace {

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

// Silence means a state of exactly 1: state 3 has that bit set too, yet gives cyan, not red. A
// latch goes out only when an output turns red, so the row that was red already sends none. A
// cancelled alarm turns yellow from red but stays green from green. Switching monitoring off also
// clears AlarmState, while a missing destination leaves it at 1.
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
class OutputStatus : public SocketEnv {
protected:
    void SetUp() override
    {
        SocketEnv::SetUp();
        // The relay rule remembers earlier passes, so it is reset before each test.
        ResetAlarmRelayRule();
        SizeDefaultSwitcher();
        V.AlarmRelay = 2;
        V.OutputCount = 1;
        V.Outputs = QVector<OutputRecord>(1);
    }
};

TEST_F(OutputStatus, RulesInOrder)
{
    for (const bool latched : { false, true }) {
        for (const RuleCase& c : Rules) {
            OutputRecord& o = V.Outputs[0];
            o.Dest = c.dest;
            o.Active = c.active;
            o.AlarmState = c.alarmState;
            o.RuleColour = c.previous;
            V.OutputSilence[0] = { c.state, c.flags };
            // Relay 2 is reported in entry 1: relays count from 1, the list from 0.
            V.RelayStates[1] = latched ? 1 : 0;
            socket.written.clear();
            ResetAlarmRelayRule(); // each case on its own
            const StatusPass pass = DecideOutputStatus();
            EXPECT_EQ(o.RuleColour, c.colour) << c.rule;
            // Changed holds the output's index only when its colour differs from the one before
            // the pass.
            EXPECT_EQ(pass.Changed, c.colour == c.previous ? QVector<qint16> {} : QVector<qint16> { 0 }) << c.rule;
            EXPECT_EQ(o.AlarmState, c.alarmStateAfter) << c.rule;
            // A relay that already stands as wanted gets no command: a latch is expected only from
            // released, a release only from latched.
            const QByteArray sent = latched ? (c.release ? ReleaseRelay2 : QByteArray())
                                            : (c.latch ? LatchRelay2 : QByteArray());
            EXPECT_EQ(socket.written, sent) << c.rule << (latched ? " latched" : " released");
        }
    }
    EXPECT_TRUE(ReadFile(QStringLiteral("Errorlog.txt")).isEmpty());
}

TEST_F(OutputStatus, NothingWhileSilenceRequestsPending)
{
    V.Outputs[0].Dest = 1;
    V.Outputs[0].Active = FlagTrue;
    V.OutputSilence[0] = { 1, 1 };
    // The output set up above would turn red, but a pending request stops the pass before it
    // decides anything, so the colour stays grey and no relay command goes out.
    V.PendingReq4 = 0xC0;
    const StatusPass pass = DecideOutputStatus();
    EXPECT_FALSE(pass.Ran);
    EXPECT_EQ(V.Outputs[0].RuleColour, Grey);
    EXPECT_TRUE(socket.written.isEmpty());
}

} // namespace
