/*
 * Checks when AnythingInAlarm reports a loss, first for switcher outputs and then for shows on
 * air. The fixture fills the global records V with one monitored output whose detector reports
 * silence; the tests change fields there and ask again through InAlarm. The show tests switch that
 * output's monitoring off first, so that only a show can raise the alarm.
 */
#include "support/TestEnv.h"
#include "watch/LossAlarm.h"

namespace {

class LossAlarm : public TestEnv {
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        V.SwitcherOutputCount = 8;
        // Nine entries for eight switcher outputs: destination 9 has an entry too, so only the
        // output count can rule it out.
        V.OutputSilence = QVector<OutputSilenceRecord>(9);
        V.OutputCount = 1;
        V.Outputs = { OutputRecord {} };
        V.Outputs[0].Dest = 3;
        V.Outputs[0].Active = FlagTrue;
        // Entries are found by destination less one: Dest 3 reads entry 2.
        V.OutputSilence[2] = { 1, 1 };
        V.Shows = QVector<ShowRecord>(3);
    }
    bool InAlarm() { return AnythingInAlarm(QStringLiteral("Error updating status")); }
};

TEST_F(LossAlarm, Outputs)
{
    struct Case {
        const char* what;
        qint16 dest, active, alarmState, flags;
        quint8 state;
        bool inAlarm;
    };
    const Case table[] = {
        { "silent", 3, FlagTrue, AlarmStateNormal, 1, 1, true },
        { "any non-zero Active", 3, 1, AlarmStateNormal, 1, 1, true },
        { "audio", 3, FlagTrue, AlarmStateNormal, 1, 0, false },
        { "other state", 3, FlagTrue, AlarmStateNormal, 1, 3, false },
        { "cancelled", 3, FlagTrue, AlarmStateCancelled, 1, 1, false },
        { "monitoring off", 3, FlagFalse, AlarmStateNormal, 1, 1, false },
        { "no detector", 3, FlagTrue, AlarmStateNormal, 0, 1, false },
        { "beyond the switcher", 9, FlagTrue, AlarmStateNormal, 1, 1, false },
        { "no destination", UndefinedChannel, FlagTrue, AlarmStateNormal, 1, 1, false },
        { "destination 0", 0, FlagTrue, AlarmStateNormal, 1, 1, false },
    };
    for (const Case& c : table) {
        OutputRecord& o = V.Outputs[0];
        o.Dest = c.dest;
        o.Active = c.active;
        o.AlarmState = c.alarmState;
        // All entries get the same values, so destination 9 cannot pass just because the entry it
        // would reach is quiet.
        for (OutputSilenceRecord& s : V.OutputSilence)
            s = { c.state, c.flags };
        EXPECT_EQ(InAlarm(), c.inAlarm) << c.what;
    }
}

TEST_F(LossAlarm, OnlyTheListedOutputsCount)
{
    // The copy is made before Dest changes, so the second record keeps the silent destination 3
    // while the first moves to 4.
    V.Outputs.append(V.Outputs[0]);
    V.Outputs[0].Dest = 4; // audio
    V.OutputCount = 1;
    EXPECT_FALSE(InAlarm());
    V.OutputCount = 2;
    EXPECT_TRUE(InAlarm());
    V.OutputCount = 5; // more than listed: the records there are read
    EXPECT_TRUE(InAlarm());
}

TEST_F(LossAlarm, OnAirShows)
{
    V.Outputs[0].Active = FlagFalse;
    struct Case {
        const char* what;
        quint8 downlinkAlarm;
        qint16 cancelled, count;
        bool inAlarm;
    };
    const Case table[] = {
        { "downlink silent", 1, FlagFalse, 2, true },
        { "cancelled", 1, FlagTrue, 2, false },
        { "other value", 2, FlagFalse, 2, false },
        { "not on air", 1, FlagFalse, 1, false },
    };
    for (const Case& c : table) {
        // Show 2 stands second in the list, so a count of 1 leaves it out although its index is
        // still there.
        V.ActiveShows = { 0, 2 };
        V.ActiveShowCount = c.count;
        V.Shows[2].DownlinkAlarm = c.downlinkAlarm;
        V.Shows[2].AlarmCancelled = c.cancelled;
        EXPECT_EQ(InAlarm(), c.inAlarm) << c.what;
    }
    EXPECT_TRUE(ReadFile(QStringLiteral("Errorlog.txt")).isEmpty());
}

TEST_F(LossAlarm, ShowIndexBeyondItsTableIsLogged)
{
    V.Outputs[0].Active = FlagFalse;
    // Index 5 lies past the fixture's three shows: the answer must be no alarm plus a log line.
    V.ActiveShows = { 5 };
    V.ActiveShowCount = 2;
    EXPECT_FALSE(InAlarm());
    EXPECT_TRUE(ReadFile(QStringLiteral("Errorlog.txt")).contains("Error updating status"));
}

} // namespace
