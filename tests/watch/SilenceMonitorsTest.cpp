/*
 * Checks how the outputs of the silence-monitor pool are handed to the channels of a show on air
 * and given back when it goes off. The tests fill the pool and the shows, then either move the
 * clock and let GetActiveShows do the work, or write the on-air list by hand and call the create
 * and free steps directly. The outcome is read in up to three places that have to agree: the
 * frames sent, the pool entries and the MonitorOutput fields of the show. All of it lives in the
 * shared V, so the later steps of a test build on the earlier ones.
 */
#include "watch/OnAirShows.h"
#include "watch/ShowsEnv.h"
#include "watch/SilenceMonitors.h"

namespace {

using namespace Qt::StringLiterals;

class SilenceMonitors : public ShowsEnv {
protected:
    const SilenceOutRecord& Entry(int j) const { return V.SilenceOuts[j]; }
};

TEST_F(SilenceMonitors, FindTable)
{
    // A free entry is one whose source is undefined, which is why a search for the undefined
    // channel finds the first free entry.
    constexpr qint16 F = UndefinedChannel; // free
    struct Case {
        const char* what;
        QList<qint16> monitored;
        qint16 chan;
        qint16 found;
    };
    // The search stops at the first entry that is free or already has the source. With { 3, F, 5 }
    // and source 5 it gives 1, although entry 2 has that very source.
    const Case table[] = {
        { "all free", { F, F, F }, 5, 0 },
        { "first free before the same source", { 3, F, 5 }, 5, 1 },
        { "the same source before a free one", { 3, 5, F }, 5, 1 },
        { "none", { 3, 4 }, 5, F },
        { "empty pool", {}, 5, F },
        { "undefined takes the first free", { 3, F }, F, 1 },
    };
    for (const Case& c : table) {
        QList<qint16> outputs;
        // Output numbers start at 20 so that they cannot be mistaken for the index the search
        // returns.
        for (int j = 0; j < c.monitored.size(); ++j)
            outputs << qint16(20 + j);
        Pool(outputs);
        for (int j = 0; j < c.monitored.size(); ++j)
            V.SilenceOuts[j].MonitoredSource = c.monitored[j];
        EXPECT_EQ(FindSilenceDetectMonitorOutput(c.chan), c.found) << c.what;
    }
    Pool({ 20, 21 }); // entries beyond the count are not looked at
    // Entry 1 is free, but with a count of 1 the search ends after entry 0.
    V.SilenceOutCount = 1;
    V.SilenceOuts[0].MonitoredSource = 3;
    EXPECT_EQ(FindSilenceDetectMonitorOutput(5), F);
}

TEST_F(SilenceMonitors, OnAirRoutesAndSetsUpInOrderThenOffAirClears)
{
    Pool({ 10, 11, 12 });
    SetShows({ Show(u"News"_s, 5, { 7, 8 }) });
    // Set before the show goes on air, to see that a new monitor takes over the present state of
    // its output instead of waiting for a report.
    V.OutputSilence[10].SilenceState = 1;
    V.OutputSilence[12].SilenceState = 1;
    GetActiveShows();
    EXPECT_EQ(Sent(),
        u"FE 04 00 05 00 0A 00 13 FF "
        "CB 00 01 00 0A 00 09 02 7F 7F 38 06 08 00 05 00 00 08 00 00 67 FF "
        "FE 04 00 07 00 0B 00 16 FF "
        "CB 00 01 00 0B 00 09 02 7F 7F 38 06 08 00 05 00 00 08 00 00 68 FF "
        "FE 04 00 08 00 0C 00 18 FF "
        "CB 00 01 00 0C 00 09 02 7F 7F 38 06 08 00 05 00 00 08 00 00 69 FF"_s);
    // A reference, so the checks after the second GetActiveShows read the changed record.
    const ShowRecord& s = V.Shows[0];
    EXPECT_EQ(s.DownlinkMonitorOutput, 10);
    EXPECT_EQ(s.StudioLeft[0].MonitorOutput, 11);
    EXPECT_EQ(s.StudioLeft[1].MonitorOutput, 12);
    EXPECT_EQ(s.ShowSilenceState, 1);
    EXPECT_EQ(s.StudioLeft[1].SilenceState, 1);
    for (int j = 0; j < 3; ++j) {
        // Role 1 is the downlink, 2 and 3 are the first and second studio source.
        EXPECT_EQ(Entry(j).Role, j + 1) << j;
        EXPECT_EQ(Entry(j).ShowIndex, 0) << j;
        // Goes out as 38 06, low seven bits first: 56 + 6 * 128 = 824.
        EXPECT_EQ(Entry(j).Threshold, 824) << j;
    }
    EXPECT_EQ(Entry(0).MonitoredSource, 5);
    EXPECT_EQ(Entry(2).MonitoredSource, 8);
    EXPECT_EQ(Entry(0).SilenceState, 1);

    At(QDate(2025, 6, 2), QTime(12, 0, 1));
    GetActiveShows();
    // Clearing is a take of the undefined source: 7F 7F is 127 + 127 * 128 = 16383. No silence
    // set-up follows it.
    EXPECT_EQ(Sent(), u"FE 00 00 7F 7F 0A 00 08 FF FE 00 00 7F 7F 0B 00 09 FF FE 00 00 7F 7F 0C 00 0A FF"_s);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(Entry(j).MonitoredSource, UndefinedChannel) << j;
        EXPECT_EQ(Entry(j).ShowIndex, UndefinedChannel) << j;
        EXPECT_EQ(Entry(j).Role, RoleFree) << j;
    }
    EXPECT_EQ(s.DownlinkMonitorOutput, UndefinedChannel);
    EXPECT_EQ(s.StudioLeft[1].MonitorOutput, UndefinedChannel);
    EXPECT_EQ(s.ShowSilenceState, 1); // left as it was
}

TEST_F(SilenceMonitors, SharedOutputPassesToTheShowStillOnAir)
{
    Pool({ 10, 11 });
    ShowRecord a = Show(u"A"_s, 5);
    a.EndTime = u"10:30:00"_s;
    ShowRecord b = Show(u"B"_s, 6, { 5 });
    b.StartTime = u"10:15:00"_s;
    SetShows({ a, b });
    // At 10:00 only A is on air, and its downlink 5 gets entry 0.
    GetActiveShows();
    At(QDate(2025, 6, 2), QTime(10, 20, 0));
    GetActiveShows();
    // B's downlink takes the free entry 1, its studio source shares entry 0
    // with A's downlink: the take and the set-up go out again.
    EXPECT_EQ(V.Shows[1].StudioLeft[0].MonitorOutput, 10);
    // The entry belongs to the show that set it up last, and its role changes from downlink to
    // first studio source.
    EXPECT_EQ(Entry(0).ShowIndex, 1);
    EXPECT_EQ(Entry(0).Role, 2);
    Sent();

    At(QDate(2025, 6, 2), QTime(10, 30, 1)); // A off air, B stays
    GetActiveShows();
    // Entry 0 now names B, so freeing A only forgets A's own output number. Clearing the route
    // here would cut the monitoring of B.
    EXPECT_EQ(Sent(), QString());
    EXPECT_EQ(V.Shows[0].DownlinkMonitorOutput, UndefinedChannel);
    EXPECT_EQ(Entry(0).MonitoredSource, 5);
    EXPECT_EQ(Entry(0).ShowIndex, 1);
    EXPECT_EQ(Entry(0).Role, 2);

    At(QDate(2025, 6, 2), QTime(12, 0, 1)); // B off air: now cleared
    GetActiveShows();
    // The downlink on output 11 is freed first, then the studio source on output 10.
    EXPECT_EQ(Sent(), u"FE 00 00 7F 7F 0B 00 09 FF FE 00 00 7F 7F 0A 00 08 FF"_s);
    EXPECT_EQ(Entry(0).MonitoredSource, UndefinedChannel);
    EXPECT_EQ(Entry(1).MonitoredSource, UndefinedChannel);
}

TEST_F(SilenceMonitors, UndefinedSourcesGetNoOutput)
{
    Pool({ 10, 11 });
    ShowRecord s = Show(u"A"_s, UndefinedChannel, { UndefinedChannel, 8 });
    s.ShowSilenceState = 1; // from an earlier time on air
    SetShows({ s });
    GetActiveShows();
    // The undefined channels use up no pool entry, so source 8 gets the first output.
    EXPECT_EQ(Sent(), u"FE 04 00 08 00 0A 00 16 FF CB 00 01 00 0A 00 09 02 7F 7F 38 06 08 00 05 00 00 08 00 00 67 FF"_s);
    EXPECT_EQ(V.Shows[0].DownlinkMonitorOutput, UndefinedChannel);
    EXPECT_EQ(V.Shows[0].StudioLeft[0].MonitorOutput, UndefinedChannel);
    EXPECT_EQ(V.Shows[0].StudioLeft[1].MonitorOutput, 10);
    EXPECT_EQ(V.Shows[0].ShowSilenceState, 0); // counts as audio
    EXPECT_EQ(Entry(1).MonitoredSource, UndefinedChannel);
    // An undefined channel is a normal setting and must not leave an error line.
    EXPECT_TRUE(ReadFile(u"Errorlog.txt"_s).isEmpty());
}

TEST_F(SilenceMonitors, PoolUsedUpLeavesTraceLines)
{
    struct Case {
        const char* what;
        QList<qint16> pool;
        const char* trace;
        int monitors;
    };
    // Channels are served downlink first, then studio sources in order. With two entries 5 and 7
    // get an output and 8 goes without; with none, the downlink is already missing.
    const Case table[] = {
        { "two entries, three channels", { 10, 11 },
            "Unable to locate output to monitor studio source for show: Late", 2 },
        { "empty pool", {}, "Unable to locate output to monitor downlink source for show: Late", 0 },
    };
    for (const Case& c : table) {
        Pool(c.pool);
        SetShows({ Show(u"Late"_s, 5, { 7, 8 }) });
        // Written by hand, because CreateSilenceMonitors is called without GetActiveShows.
        V.ActiveShows = { 0 };
        V.ActiveShowCount = 1;
        Sent();
        CreateSilenceMonitors(0);
        const ShowRecord& s = V.Shows[0];
        const int made = (s.DownlinkMonitorOutput != UndefinedChannel) + (s.StudioLeft[0].MonitorOutput != UndefinedChannel)
            + (s.StudioLeft[1].MonitorOutput != UndefinedChannel);
        EXPECT_EQ(made, c.monitors) << c.what;
        // Counts takes of a real source only, as clearing frames start with FE 00.
        EXPECT_EQ(Sent().count(u"FE 04"_s), c.monitors) << c.what;
        EXPECT_EQ(ErrorLines(QString::fromLatin1(c.trace)), 1) << c.what;
    }
}

TEST_F(SilenceMonitors, BadValuesAreLoggedNotUsed)
{
    Pool({ 10, 11 });
    ShowRecord s = Show(u"A"_s, -3, { 7 });
    s.StudioSourceCount = 3; // more than the list holds
    SetShows({ s });
    V.ActiveShows = { 0 };
    V.ActiveShowCount = 1;
    CreateSilenceMonitors(0);
    EXPECT_EQ(V.Shows[0].DownlinkMonitorOutput, UndefinedChannel);
    // The bad downlink takes no pool entry and does not stop the studio source after it.
    EXPECT_EQ(V.Shows[0].StudioLeft[0].MonitorOutput, 10);
    EXPECT_EQ(ErrorLines(u"Error Creating Silence Output"_s), 2);

    V.Shows[0].StudioLeft[0].MonitorOutput = 400; // beyond the switcher
    Sent();
    FreeSilenceOuts(0);
    // The number is dropped even though it could not be used, so the show does not keep a bad
    // output.
    EXPECT_EQ(V.Shows[0].StudioLeft[0].MonitorOutput, UndefinedChannel);
    EXPECT_EQ(ErrorLines(u"Error freeing silence output"_s), 2);
    // Neither index names a show. Each call adds one line to its own total, from 2 to 3, as the
    // log is not emptied in between.
    CreateSilenceMonitors(7);
    FreeSilenceOuts(-1);
    EXPECT_EQ(ErrorLines(u"Error Creating Silence Output"_s), 3);
    EXPECT_EQ(ErrorLines(u"Error freeing silence output"_s), 3);
}

} // namespace
