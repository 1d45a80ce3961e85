/*
 * Checks how a show's lamp, silence state and alarm flags follow the output that monitors its
 * downlink. UpdateShowSilenceDisplay takes the state from OutputSilence through the show's pool
 * output, updates the show and paints the panel in the same position as the show on air. Ignore
 * windows, a lost link and a missing panel change what is painted, and only the lost link also
 * stops the state from being followed. The last test runs the whole path through MonitorShows,
 * from assigning pool outputs to latching the relay.
 */
#include "records/Logs.h"
#include "watch/PollTick.h"
#include "watch/ShowLamps.h"
#include "watch/ShowsEnv.h"

namespace {

using namespace Qt::StringLiterals;

constexpr quint32 Grey = LampGrey, Green = LampGreen, Red = LampRed;

// One show on air on panel 0, its downlink on pool output 10.
class ShowLamps : public ShowsEnv {
protected:
    void SetUp() override
    {
        ShowsEnv::SetUp();
        Pool({ 10 });
        ShowRecord s = Show(u"News"_s, 5);
        s.DownlinkMonitorOutput = 10;
        SetShows({ s });
        V.ActiveShows = { 0 };
        V.ActiveShowCount = 1;
    }
    ShowRecord& News() { return V.Shows[0]; }
};

TEST_F(ShowLamps, StateAndFlagTable)
{
    struct Case {
        const char* what;
        qint16 monitor;
        const char* window; // ignore window around 10:00:00, or none
        quint8 before, reported;
        quint8 alarmBefore;
        qint16 cancelledBefore;
        quint8 after, alarmAfter;
        qint16 cancelledAfter;
        quint32 lamp;
    };
    const qint16 T = FlagTrue, F = FlagFalse;
    // States 0 and 1 set the alarm to match, while 2 and 3 leave alarm and cancel as they were and
    // paint grey. A return to audio clears the cancel; going silent keeps it, except inside an
    // ignore window, where the change clears it. At 10:00:00 a window starting or ending at
    // 10:00:00 does not apply. Without a usable monitor the show is treated as having audio, but
    // its lamp stays grey.
    const Case table[] = {
        { "goes silent", 10, nullptr, 0, 1, 0, F, 1, 1, F, Red },
        { "goes silent, cancel kept", 10, nullptr, 0, 1, 0, T, 1, 1, T, Red },
        { "audio back clears the cancel", 10, nullptr, 1, 0, 1, T, 0, 0, F, Green },
        { "no change keeps the cancel", 10, nullptr, 1, 1, 1, T, 1, 1, T, Red },
        { "in a window: grey, state followed", 10, "09:00:00-11:00:00", 0, 1, 0, T, 1, 1, F, Grey },
        { "in a window, no change", 10, "09:00:00-11:00:00", 1, 1, 1, T, 1, 1, T, Grey },
        { "window ends are exclusive", 10, "10:00:00-11:00:00", 0, 1, 0, F, 1, 1, F, Red },
        { "window ended", 10, "09:00:00-10:00:00", 1, 0, 1, F, 0, 0, F, Green },
        { "peak only", 10, nullptr, 1, 2, 1, T, 2, 1, T, Grey },
        { "silent and peak", 10, nullptr, 0, 3, 0, F, 3, 0, F, Grey },
        { "no monitor counts as audio", UndefinedChannel, nullptr, 1, 1, 1, T, 0, 0, F, Grey },
        { "monitor outside the pool", 20, nullptr, 1, 1, 1, F, 0, 0, F, Grey },
    };
    for (const Case& c : table) {
        ShowRecord& s = News();
        s.DownlinkMonitorOutput = c.monitor;
        s.IgnoreWindowCount = c.window ? 1 : 0;
        // Splits "09:00:00-11:00:00" into its first 8 characters and what follows the dash at
        // position 8.
        s.IgnoreWindows = { c.window ? IgnoreWindow { QString::fromLatin1(c.window).left(8), QString::fromLatin1(c.window).mid(9) }
                                     : IgnoreWindow {} };
        s.ShowSilenceState = c.before;
        s.DownlinkAlarm = c.alarmBefore;
        s.AlarmCancelled = c.cancelledBefore;
        V.OutputSilence[10].SilenceState = c.reported;
        // Output 20 reports the same state but is not in the pool, so its report must be ignored.
        V.OutputSilence[20].SilenceState = c.reported;
        // 9 is a marker: the pool entry is overwritten only when the show is monitored by output
        // 10.
        V.SilenceOuts[0].SilenceState = 9;
        window.showLamps.clear();
        UpdateShowSilenceDisplay(0);
        EXPECT_EQ(s.ShowSilenceState, c.after) << c.what;
        EXPECT_EQ(s.DownlinkAlarm, c.alarmAfter) << c.what;
        EXPECT_EQ(s.AlarmCancelled, c.cancelledAfter) << c.what;
        // The fallback of 1 keeps a panel that was not painted from reading as a painted 0.
        EXPECT_EQ(window.showLamps.value(0, 1), c.lamp) << c.what;
        EXPECT_EQ(ShowLampColour(0), c.lamp) << c.what;
        EXPECT_EQ(V.SilenceOuts[0].SilenceState, c.monitor == 10 ? c.reported : 9) << c.what;
    }
    EXPECT_TRUE(ReadFile(u"Errorlog.txt"_s).isEmpty());
}

TEST_F(ShowLamps, LinkDownPaintsGreyAndChangesNothing)
{
    News().ShowSilenceState = 0;
    // Silence is waiting to be reported, so an update that ignored the lost link would change the
    // show's state.
    V.OutputSilence[10].SilenceState = 1;
    V.Connected = FlagFalse;
    UpdateShowSilenceDisplay(0);
    EXPECT_EQ(window.showLamps.value(0), Grey);
    EXPECT_EQ(ShowLampColour(0), Grey);
    EXPECT_EQ(News().ShowSilenceState, 0);
    EXPECT_EQ(News().DownlinkAlarm, 0);
    V.Connected = FlagTrue;
    UpdateShowSilenceDisplay(0);
    EXPECT_EQ(window.showLamps.value(0), Red);
}

TEST_F(ShowLamps, NoPanelNoPaintButTheStateIsFollowed)
{
    V.ShowDisplaysLoaded = 0;
    V.OutputSilence[10].SilenceState = 1;
    UpdateShowSilenceDisplay(0);
    EXPECT_TRUE(window.showLamps.isEmpty());
    EXPECT_EQ(News().DownlinkAlarm, 1);
    UpdateShowSilenceDisplay(3); // not on air: nothing
    EXPECT_TRUE(window.calls.isEmpty());
}

TEST_F(ShowLamps, BadIgnoreWindowReportedOnce)
{
    News().IgnoreWindowCount = 2;
    // The second start time lacks its leading zero, which makes that window invalid. It is
    // skipped, and the error is logged once rather than on each tick.
    News().IgnoreWindows = { { u"09:00:00"_s, u"11:00:00"_s }, { u"9:00"_s, u"23:00:00"_s } };
    V.OutputSilence[10].SilenceState = 0;
    for (int tick = 0; tick < 3; ++tick)
        UpdateShowSilenceDisplay(0);
    EXPECT_EQ(window.showLamps.value(0), Grey); // the good window still greys
    const QString location = u"Error updating show display (silence) Show:News"_s;
    EXPECT_EQ(ErrorLines(location), 1);
    // If the bad window were read as 9:00 to 23:00 it would cover noon and the lamp would be grey;
    // green shows that it is not used.
    At(QDate(2025, 6, 2), QTime(12, 0, 0)); // outside the good window
    UpdateShowSilenceDisplay(0);
    EXPECT_EQ(window.showLamps.value(0), Green);
    EXPECT_EQ(ErrorLines(location), 1);
    // An update with valid windows ends the reported fault, so the next one, a count of 3 over a
    // list of 2, is logged again.
    News().IgnoreWindows[1].StartTime = u"09:00:00"_s; // mended, then broken again
    UpdateShowSilenceDisplay(0);
    News().IgnoreWindowCount = 3; // counts a window the list lacks
    UpdateShowSilenceDisplay(0);
    EXPECT_EQ(ErrorLines(location), 2);
}

TEST_F(ShowLamps, TwentyFiveOnAirTheLastOneSilent)
{
    QList<qint16> pool;
    QVector<ShowRecord> shows;
    for (qint16 k = 0; k < 25; ++k) {
        // Shows 0 to 24 are expected to get outputs 100 to 124 in order, so silence on output 124
        // belongs to show 24.
        pool << qint16(100 + k);
        shows << Show(u"Show %1"_s.arg(k + 1), qint16(k + 1));
    }
    Pool(pool);
    SetShows(shows);
    V.ActiveShows.clear();
    // Starts with nothing on air, so MonitorShows has to find the shows itself.
    V.ActiveShowCount = 0;
    V.AlarmRelay = 2;
    V.RelayStates = QVector<qint16>(4, 0);
    V.OutputSilence[124].SilenceState = 1;
    MonitorShows();
    // Stops the test here if the shows did not go on air, since the checks below depend on it.
    ASSERT_EQ(V.ActiveShowCount, 25);
    EXPECT_EQ(V.Shows[24].DownlinkMonitorOutput, 124);
    EXPECT_EQ(V.Shows[24].DownlinkAlarm, 1);
    EXPECT_EQ(V.ShowAlarmCount, 1);
    // Show 24 has no panel, yet it still raises the alarm and latches the relay.
    EXPECT_EQ(window.showLamps.size(), 24); // panels 0 .. 23 only
    EXPECT_EQ(window.showLamps.value(23), Green);
    // Only the end is compared, because MonitorShows may send other commands before the latch.
    EXPECT_TRUE(Sent().endsWith(u"FE 44 00 00 00 01 00 45 FF"_s));
    EXPECT_TRUE(ActivityRows().stringList().last().endsWith(u" - Loss Alarm Report On"_s));
}

} // namespace
