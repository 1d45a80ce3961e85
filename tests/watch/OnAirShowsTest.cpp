/*
 * Checks how GetActiveShows decides which shows are on air and what follows when that list
 * changes. The tests fill the shared records V through SetShows and Pool, set the clock with At,
 * run one or more passes and then look at V, the bytes sent, the calls made on the window and the
 * error log. Sent() also empties what it returns, so a test calls it once to drop the bytes of its
 * own preparation. The tables cover times and dates alone, the later tests what carries over from
 * pass to pass.
 */
#include "records/Logs.h"
#include "watch/OnAirShows.h"
#include "watch/ShowFaults.h"
#include "watch/ShowsEnv.h"

namespace {

using namespace Qt::StringLiterals;

class OnAirShows : public ShowsEnv {
protected:
    // A show that needs no pool output, so only the on-air decision shows.
    static ShowRecord Plain(const QString& title) { return Show(title, UndefinedChannel); }
};

TEST_F(OnAirShows, TimeTexts)
{
    struct Case {
        const char* text;
        QTime time; // invalid: not a time of day
    };
    // Two digits a field, colons between them and nothing before or after. 24:00:00 is refused as
    // well, and the decision table uses it for a time that is not set.
    const Case table[] = {
        { "00:00:00", QTime(0, 0, 0) }, { "23:59:59", QTime(23, 59, 59) }, { "08:05:09", QTime(8, 5, 9) },
        { "24:00:00", {} }, { "23:60:00", {} }, { "23:59:60", {} }, { "8:00:00", {} }, { "08:00:00 ", {} },
        { " 8:00:00", {} }, { "08-00-00", {} }, { "0a:00:00", {} }, { "", {} },
    };
    // ShowTime returns an empty optional for a text it refuses; value_or turns that into an
    // invalid QTime, which equals the {} of the table.
    for (const Case& c : table)
        EXPECT_EQ(ShowTime(QString::fromLatin1(c.text)).value_or(QTime()), c.time) << c.text;
}

TEST_F(OnAirShows, DecisionTable)
{
    struct Case {
        const char* what;
        qint16 days;
        const char *start, *end;
        QTime now;
        bool onAir;
    };
    const QTime ten(10, 0, 0);
    // Days is a bit mask with Monday as bit 0, and the clock stands on Monday, 2 June 2025: a mask
    // of 2 is Tuesday only and misses, 0x7F holds all seven days. Both ends of the time span
    // belong to the show, so with an end of 09:00:00 that second still counts and 09:00:01 does
    // not.
    const Case table[] = {
        { "Monday bit on a Monday", 1, "08:00:00", "12:00:00", ten, true },
        { "every day", 0x7F, "08:00:00", "12:00:00", ten, true },
        { "no day", 0, "08:00:00", "12:00:00", ten, false },
        { "Tuesday only", 2, "08:00:00", "12:00:00", ten, false },
        { "start unset", 1, "24:00:00", "12:00:00", ten, false },
        { "end unset", 1, "08:00:00", "24:00:00", ten, false },
        { "first second", 1, "08:00:00", "09:00:00", QTime(8, 0, 0), true },
        { "last second", 1, "08:00:00", "09:00:00", QTime(9, 0, 0), true },
        { "a second early", 1, "08:00:00", "09:00:00", QTime(7, 59, 59), false },
        { "a second late", 1, "08:00:00", "09:00:00", QTime(9, 0, 1), false },
        { "start after end", 1, "12:00:00", "08:00:00", ten, false },
        { "start after end, at the start", 1, "12:00:00", "08:00:00", QTime(12, 0, 0), false },
        { "start not a time", 1, "8:00", "12:00:00", ten, false },
        { "end not a time", 1, "08:00:00", "12:61:00", ten, false },
    };
    for (const Case& c : table) {
        ShowRecord s = Plain(u"A"_s);
        s.Days = c.days;
        s.StartTime = QString::fromLatin1(c.start);
        s.EndTime = QString::fromLatin1(c.end);
        SetShows({ s });
        // The pass compares with the list before it, so the previous row's list is cleared and
        // each row starts with nothing on air.
        V.ActiveShowCount = 0;
        V.ActiveShows.clear();
        At(QDate(2025, 6, 2), c.now);
        GetActiveShows();
        EXPECT_EQ(V.Shows[0].Active, c.onAir ? 1 : 0) << c.what;
        EXPECT_EQ(V.ActiveShowCount, c.onAir ? 1 : 0) << c.what;
    }
}

TEST_F(OnAirShows, DateTable)
{
    struct Case {
        const char* what;
        const char *start, *end;
        QDate today;
        bool within;
    };
    // Texts are month/day/year and compare as whole dates. With a start of 07/01/2025 and today 30
    // June, the day 30 is greater than 1 but the month is earlier, so the show has not begun.
    const Case table[] = {
        { "first day", "01/01/2025", "12/31/2025", QDate(2025, 1, 1), true },
        { "last day", "01/01/2025", "12/31/2025", QDate(2025, 12, 31), true },
        { "day before", "01/01/2025", "12/31/2025", QDate(2024, 12, 31), false },
        { "day after", "01/01/2025", "12/31/2025", QDate(2026, 1, 1), false },
        { "same month, day before", "06/03/2025", "06/30/2025", QDate(2025, 6, 2), false },
        { "month before, later day", "07/01/2025", "12/31/2025", QDate(2025, 6, 30), false },
        { "start after end", "12/31/2025", "01/01/2025", QDate(2025, 6, 2), false },
        { "one day", "06/02/2025", "06/02/2025", QDate(2025, 6, 2), true },
        { "start not a date", "xx/01/2025", "12/31/2025", QDate(2025, 6, 2), false },
        { "end cut short", "01/01/2025", "12/31/", QDate(2025, 6, 2), false },
    };
    for (const Case& c : table) {
        ShowRecord s = Plain(u"A"_s);
        s.StartDate = QString::fromLatin1(c.start);
        s.EndDate = QString::fromLatin1(c.end);
        SetShows({ s });
        At(c.today, QTime(10, 0, 0));
        EXPECT_EQ(CheckDate(0), c.within) << c.what;
    }
    // One line for each of the two rows with a date that cannot be read; a start after the end is
    // a plain no and is not logged.
    EXPECT_EQ(ErrorLines(u"Error checking show date"_s), 2);
}

TEST_F(OnAirShows, BadRecordsAreReportedOnceAndDoNotBlockTheNext)
{
    ShowRecord badTime = Plain(u"Bad time"_s);
    badTime.StartTime = u"8:00:00x"_s;
    ShowRecord badDate = Plain(u"Bad date"_s);
    badDate.EndDate = u"12/3x/2025"_s;
    SetShows({ badTime, Plain(u"B"_s), badDate, Plain(u"D"_s) });
    // Repeated passes over the same bad records must leave one line for each, and shows 1 and 3,
    // which follow them, must still be found.
    for (int pass = 0; pass < 3; ++pass)
        GetActiveShows();
    EXPECT_EQ(V.ActiveShows, (QVector<qint16> { 1, 3 }));
    EXPECT_EQ(ErrorLines(u"Error determining active shows"_s), 1);
    EXPECT_EQ(ErrorLines(u"Error checking show date"_s), 1);

    V.Shows[0].StartTime = u"08:00:00"_s; // mended: on air
    // A good pass in between makes the next failure of the same show a new one, hence two time
    // errors by the end.
    GetActiveShows();
    EXPECT_EQ(V.ActiveShows, (QVector<qint16> { 0, 1, 3 }));
    V.Shows[0].StartTime = u"99:00:00"_s; // broken again: reported again
    GetActiveShows();
    GetActiveShows();
    EXPECT_EQ(V.ActiveShows, (QVector<qint16> { 1, 3 }));
    EXPECT_EQ(ErrorLines(u"Error determining active shows"_s), 2);
}

TEST_F(OnAirShows, ChangedListFreesBeforeItCreates)
{
    // One pool output. Show 4 holds it and goes off air in the pass in
    // which show 1, of a lower index, goes on air: show 1 gets it.
    Pool({ 10 });
    QVector<ShowRecord> shows(6, Plain(u"idle"_s));
    for (ShowRecord& s : shows)
        s.Days = 0;
    shows[1] = Show(u"Morning"_s, 3);
    // Show 4 ends at 10:29:59 and show 1 begins at 10:30:00, so the pass at 10:30:00 sees one
    // leave and the other arrive together.
    shows[1].StartTime = u"10:30:00"_s;
    shows[4] = Show(u"Early"_s, 4);
    shows[4].EndTime = u"10:29:59"_s;
    SetShows(shows);
    GetActiveShows();
    ASSERT_EQ(V.ActiveShows, (QVector<qint16> { 4 }));
    EXPECT_EQ(V.SilenceOuts[0].MonitoredSource, 4);
    // Set on both shows so that the next pass can be seen to clear it, for the one arriving and
    // the one leaving.
    V.Shows[1].AlarmCancelled = FlagTrue;
    V.Shows[4].AlarmCancelled = FlagTrue;
    Sent();
    window.calls.clear();

    At(QDate(2025, 6, 2), QTime(10, 30, 0));
    GetActiveShows();
    EXPECT_EQ(V.ActiveShows, (QVector<qint16> { 1 }));
    // The bytes are compared as one text, so their order counts: the output is let go before it is
    // set up for show 1.
    EXPECT_EQ(Sent(),
        u"FE 00 00 7F 7F 0A 00 08 FF "
        "FE 04 00 03 00 0A 00 11 FF CB 00 01 00 0A 00 09 02 7F 7F 38 06 08 00 05 00 00 08 00 00 67 FF"_s);
    EXPECT_EQ(V.SilenceOuts[0].MonitoredSource, 3);
    EXPECT_EQ(V.Shows[1].DownlinkMonitorOutput, 10);
    EXPECT_EQ(V.Shows[4].DownlinkMonitorOutput, UndefinedChannel);
    EXPECT_EQ(V.Shows[1].AlarmCancelled, FlagFalse);
    EXPECT_EQ(V.Shows[4].AlarmCancelled, FlagFalse);
    EXPECT_EQ(window.calls.count(u"UpdateShows"_s), 1);
    // A search made while show 4 still held the only pool output would have found none.
    EXPECT_EQ(ErrorLines(u"Unable to locate"_s), 0);
}

TEST_F(OnAirShows, SameListChangesNothing)
{
    Pool({ 10, 11 });
    SetShows({ Show(u"A"_s, 3, { 4 }) });
    GetActiveShows();
    // A pass that took the list for changed would clear this flag, as it does when one show
    // replaces another.
    V.Shows[0].AlarmCancelled = FlagTrue;
    Sent();
    window.calls.clear();
    At(QDate(2025, 6, 2), QTime(11, 0, 0));
    GetActiveShows();
    EXPECT_EQ(Sent(), QString());
    EXPECT_TRUE(window.calls.isEmpty());
    EXPECT_EQ(V.Shows[0].AlarmCancelled, FlagTrue);
    EXPECT_EQ(V.Shows[0].WasActive, 1);
}

TEST_F(OnAirShows, NoShowsNothingCalled)
{
    V.ShowCount = 0;
    GetActiveShows();
    EXPECT_EQ(V.ActiveShowCount, 0);
    EXPECT_TRUE(window.calls.isEmpty());
    EXPECT_EQ(Sent(), QString());
}

TEST_F(OnAirShows, RequiredMonitorsRaisedOnEveryPass)
{
    Pool({ 10, 11, 12, 13, 14, 15 });
    SetShows({ Show(u"A"_s, 1, { 2 }), Show(u"B"_s, 3) });
    GetActiveShows();
    // Each show on air needs one monitor for its main source and one for each studio source: A
    // needs 2 and B needs 1, together 3. With two studio sources B needs 3, which makes 5.
    EXPECT_EQ(V.MaxRequiredMonitors, 3);
    // The editor gives show B two studio sources while it is on air: the
    // list is the same, the count is raised all the same.
    V.Shows[1].StudioSourceCount = 2;
    // Two records, to match the count set above.
    V.Shows[1].StudioLeft = { { 5, UndefinedChannel, 0 }, { 6, UndefinedChannel, 0 } };
    GetActiveShows();
    EXPECT_EQ(V.MaxRequiredMonitors, 5);
    At(QDate(2025, 6, 2), QTime(13, 0, 0)); // all off air: kept
    GetActiveShows();
    EXPECT_EQ(V.ActiveShowCount, 0);
    // The figure is a high-water mark: an empty list does not lower it.
    EXPECT_EQ(V.MaxRequiredMonitors, 5);
}

} // namespace
