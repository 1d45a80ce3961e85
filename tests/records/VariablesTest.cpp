/*
 * Checks the start values of the shared record V and two routines that work on it: InitNewShow,
 * which fills one slot of V.TempShows, and BuildSilenceOutTable, which turns the silence pool into
 * a table from output to pool entry. Both take their sizes from V, so the tests set lists and
 * counts first and then call. Bad indexes do not stop the program; they leave a line in
 * Errorlog.txt, which the tests read back.
 */
#include "records/Logs.h"
#include "records/Variables.h"
#include "support/TestEnv.h"

#include <QFile>

namespace {

class Records : public TestEnv {};

// The slot has to exist before the call, so the list is sized to 2 and the last valid index, 1, is
// filled.
TEST_F(Records, InitNewShowDefaults)
{
    V.TempShows.resize(2);
    qint16 index = 1;
    InitNewShow(index);
    const ShowRecord& s = V.TempShows[1];
    EXPECT_EQ(s.Title, QStringLiteral("New Show"));
    EXPECT_EQ(s.StartTime, QStringLiteral("24:00:00"));
    EXPECT_EQ(s.EndTime, QStringLiteral("24:00:00"));
    EXPECT_EQ(s.StartDate, QStringLiteral("01/01/2025"));
    EXPECT_EQ(s.EndDate, QStringLiteral("12/31/2025"));
    EXPECT_EQ(s.Days, 0);
    EXPECT_EQ(s.DownlinkSource, UndefinedChannel);
    EXPECT_EQ(s.DownlinkMonitorOutput, UndefinedChannel);
    EXPECT_EQ(s.ShowOutputCount, 1);
    EXPECT_EQ(s.OutputsLeft, QVector<qint16>{UndefinedChannel});
    EXPECT_EQ(s.OutputsRight, QVector<qint16>{UndefinedChannel});
    EXPECT_EQ(s.OutputsCue, QVector<qint16>{UndefinedChannel});
    EXPECT_EQ(s.StudioSourceCount, 1);
    for (const auto* list : {&s.StudioLeft, &s.StudioRight, &s.StudioCue}) {
        ASSERT_EQ(list->size(), 1);
        EXPECT_EQ(list->at(0).Source, UndefinedChannel);
        EXPECT_EQ(list->at(0).MonitorOutput, UndefinedChannel);
        EXPECT_EQ(list->at(0).SilenceState, 0);
    }
    EXPECT_EQ(s.Threshold, 824);
    EXPECT_EQ(s.DetectTime, 8);
    EXPECT_EQ(s.ReturnTime, 5);
    // Count and size differ on purpose here: no window is in use, but the list still holds one
    // element.
    EXPECT_EQ(s.IgnoreWindowCount, 0);
    EXPECT_EQ(s.IgnoreWindows.size(), 1);
    EXPECT_EQ(s.Active, 0);
    EXPECT_EQ(s.AlarmCancelled, 0);
}

TEST_F(Records, BuildSilenceOutTable)
{
    struct Case {
        QVector<qint16> pool;
        QVector<qint16> expected;  // table of 6 outputs
        bool reported;
    };
    const qint16 U = UndefinedChannel;
    // The value in the table is the position in the pool, not the output number: pool {2, 4} puts
    // 0 at output 2 and 1 at output 4. Skipped entries keep their positions, so in the last case
    // output 5 gets 3, not 1. With 6 outputs the valid numbers are 0 to 5, which makes 6 as bad as
    // -1.
    const Case cases[] = {
        {{}, {U, U, U, U, U, U}, false},
        {{2, 4}, {U, U, 0, U, 1, U}, false},
        {{3, 1, 3}, {U, 1, U, 2, U, U}, false},          // the later entry wins
        {{1, 6, -1, 5}, {U, 0, U, U, U, 3}, true},       // bad outputs skipped, rest kept
    };
    for (const Case& c : cases) {
        QFile::remove(PathOf(QStringLiteral("Errorlog.txt")));
        V.SwitcherOutputCount = 6;
        // Filled with 0 rather than U, so outputs without a pool entry pass only if the call
        // really clears them.
        V.SilenceOutTable = QVector<qint16>(6, 0);
        V.SilenceOuts.clear();
        for (qint16 o : c.pool)
            V.SilenceOuts.append(SilenceOutRecord{o});
        V.SilenceOutCount = static_cast<qint16>(c.pool.size());
        BuildSilenceOutTable();
        EXPECT_EQ(V.SilenceOutTable, c.expected);
        const QByteArray log = ReadFile(QStringLiteral("Errorlog.txt"));
        // The last case has two bad outputs but expects one report for the whole call.
        EXPECT_EQ(log.count("Error Updating Silence Out Table"), c.reported ? 1 : 0);
    }
}

TEST_F(Records, ResetPutsBackStartValues)
{
    V.OutputCount = 7;
    V.RecvBuffer = "abc";
    V.Outputs.resize(3);
    DisplayMessage(QStringLiteral("row"));
    ResetVariables();
    EXPECT_EQ(V.OutputCount, 0);
    EXPECT_TRUE(V.RecvBuffer.isEmpty());
    EXPECT_TRUE(V.Outputs.isEmpty());
    EXPECT_EQ(ActivityRows().rowCount(), 0);
}

TEST_F(Records, InitNewShowOutsideTheListIsReported)
{
    struct Case {
        qsizetype shows;
        qint16 index;
        const char* line;
    };
    const Case cases[] = {
        { 0, 0, "Error Creating New Show             Error #  1005 - Index out of range: show 0 of 0" },
        { 2, 2, "Error Creating New Show             Error #  1005 - Index out of range: show 2 of 2" },
        { 2, -1, "Error Creating New Show             Error #  1005 - Index out of range: show -1 of 2" },
    };
    for (const Case& c : cases) {
        QFile::remove(PathOf(QStringLiteral("Errorlog.txt")));
        V.TempShows = QVector<ShowRecord>(c.shows);
        qint16 index = c.index;
        InitNewShow(index);
        EXPECT_EQ(V.TempShows.size(), c.shows);
        for (const ShowRecord& s : V.TempShows)
            EXPECT_TRUE(s.Title.isEmpty());
        // The first entry of a new log stands on its twelfth line, hence index 11. The time stamp
        // takes the first 24 columns and is cut off; trimmed() drops the carriage return.
        EXPECT_EQ(ReadFile(QStringLiteral("Errorlog.txt")).split('\n').at(11).mid(24).trimmed(),
            QByteArray(c.line));
    }
}

} // namespace
