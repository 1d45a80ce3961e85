/*
 * Checks how CheckSilenceAlarm turns the silence states of the shows on air into an alarm count
 * and a relay command. It copies each on-air show's state to DownlinkAlarm, counts the uncancelled
 * silent ones, and latches or releases the alarm relay when the reported state differs from the
 * wanted one. A silent output can also hold the relay latched, so the fixture sets up one active
 * output beside the shows. The relay rule keeps state between calls, so the table resets it before
 * each case.
 */
#include "records/Logs.h"
#include "watch/LossAlarm.h"
#include "watch/ShowAlarm.h"
#include "watch/ShowsEnv.h"

namespace {

using namespace Qt::StringLiterals;

// The frames number relays from 0: relay 2 appears as 01, and relay 4 in the table below as 03.
// The byte before FF changes with it, from 45 to 47.
const QString Latch2 = u"FE 44 00 00 00 01 00 45 FF"_s;
const QString Release2 = u"FE 40 00 00 00 01 00 41 FF"_s;

// Shows 0 and 2 on air, show 1 off air; four relays.
class ShowAlarm : public ShowsEnv {
protected:
    void SetUp() override
    {
        ShowsEnv::SetUp();
        SetShows(QVector<ShowRecord>(3, Show(u"S"_s, 1)));
        V.ActiveShows = { 0, 2 };
        V.ActiveShowCount = 2;
        V.RelayCount = 4;
        V.RelayStates = QVector<qint16>(4, 0);
        V.AlarmRelay = 2;
        V.OutputCount = 1;
        V.Outputs = { OutputRecord {} };
        V.Outputs[0].Dest = 3;
        V.Outputs[0].Active = FlagTrue;
        // Destination 3 is index 2 here, the entry the table makes silent.
        V.OutputSilence[2].DetectFlags = 0x109;
    }
    QString LastRow() const
    {
        const QStringList rows = ActivityRows().stringList();
        return rows.isEmpty() ? QString() : rows.last().section(u" - "_s, -1);
    }
};

TEST_F(ShowAlarm, CountAndRelayTable)
{
    struct Case {
        const char* what;
        quint8 state;          // ShowSilenceState of show 2
        qint16 cancelled;
        qint16 relay;
        qint16 reported;       // RelayStates of relay 2
        bool outputSilent;
        qint16 count;
        QString sent;
        const char* row;
    };
    const qint16 T = FlagTrue, F = FlagFalse;
    // Only state 1 counts as an alarm; 2 does not, although it is still copied to DownlinkAlarm.
    // With the show cancelled the count drops to 0, but a silent output still prevents the
    // release. Relay numbers outside 1 to 4 send nothing and leave the count as it is.
    const Case table[] = {
        { "silent, relay released", 1, F, 2, 0, false, 1, Latch2, "Loss Alarm Report On" },
        { "silent, relay latched", 1, F, 2, 1, false, 1, QString(), nullptr },
        { "cancelled, relay latched", 1, T, 2, 1, false, 0, Release2, "Loss Alarm Report Off" },
        { "cancelled, an output still silent", 1, T, 2, 1, true, 0, QString(), nullptr },
        { "audio, relay latched", 0, F, 2, 1, false, 0, Release2, "Loss Alarm Report Off" },
        { "audio, relay released", 0, F, 2, 0, false, 0, QString(), nullptr },
        { "undetermined state", 2, F, 2, 1, false, 0, Release2, "Loss Alarm Report Off" },
        { "no alarm relay", 1, F, UndefinedChannel, 0, false, 1, QString(), nullptr },
        { "relay beyond the table", 1, F, 5, 0, false, 1, QString(), nullptr },
        { "relay 0", 1, F, 0, 0, false, 1, QString(), nullptr },
        { "the highest relay", 1, F, 4, 0, false, 1, u"FE 44 00 00 00 03 00 47 FF"_s, "Loss Alarm Report On" },
    };
    for (const Case& c : table) {
        ResetAlarmRelayRule(); // each case on its own
        ShowRecord& s = V.Shows[2];
        s.ShowSilenceState = c.state;
        // 7 is none of the states used, so a skipped copy shows up.
        s.DownlinkAlarm = 7;
        s.AlarmCancelled = c.cancelled;
        V.AlarmRelay = c.relay;
        V.RelayStates.fill(c.reported);
        V.OutputSilence[2].SilenceState = c.outputSilent ? 1 : 0;
        ActivityRows().setStringList({});
        // The result is dropped on purpose: commands from the previous case must not be counted in
        // this one.
        Sent();
        CheckSilenceAlarm();
        EXPECT_EQ(V.ShowAlarmCount, c.count) << c.what;
        EXPECT_EQ(s.DownlinkAlarm, c.state) << c.what;
        EXPECT_EQ(Sent(), c.sent) << c.what;
        EXPECT_EQ(LastRow(), c.row ? QString::fromLatin1(c.row) : QString()) << c.what;
    }
    EXPECT_TRUE(ReadFile(u"Errorlog.txt"_s).isEmpty());
}

TEST_F(ShowAlarm, CountsOnlyOnAirShowsInUncancelledAlarm)
{
    V.Shows[0].ShowSilenceState = 1;
    V.Shows[1].ShowSilenceState = 1; // off air
    V.Shows[2].ShowSilenceState = 1;
    V.Shows[2].AlarmCancelled = FlagTrue;
    // Relay 2 is already reported latched, so the one remaining alarm needs no command.
    V.RelayStates[1] = 1;
    CheckSilenceAlarm();
    EXPECT_EQ(V.ShowAlarmCount, 1);
    EXPECT_EQ(V.Shows[1].DownlinkAlarm, 0);
    EXPECT_EQ(Sent(), QString());
}

TEST_F(ShowAlarm, BadOnAirIndexIsSkipped)
{
    // With three shows, index 9 is invalid. It costs one error line, and show 0 must still be
    // counted and latch the relay.
    V.ActiveShows = { 0, 9 };
    V.Shows[0].ShowSilenceState = 1;
    CheckSilenceAlarm();
    EXPECT_EQ(V.ShowAlarmCount, 1);
    EXPECT_EQ(Sent(), Latch2);
    EXPECT_EQ(ErrorLines(u"Error updating show silence alarm"_s), 1);
}

} // namespace
