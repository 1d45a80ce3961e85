// The example files shipped with the simulator, read by the program's own
// readers and written back by its writers byte for byte.

#include "records/ConfigFile.h"
#include "records/ShowsFile.h"
#include "records/Variables.h"
#include "support/ExampleShows.h"
#include "support/TestEnv.h"

#include <QFile>

namespace {

// An unreadable file gives an empty array, the same as an empty one, so callers must check for
// that before they compare. QM_EXAMPLE_DIR has to be a string literal, since it is joined to the
// slash at compile time.
QByteArray Shipped(const char* name)
{
    QFile f(QStringLiteral(QM_EXAMPLE_DIR "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using ExampleFiles = TestEnv;

TEST_F(ExampleFiles, ConfigurationsAreReadWholeAndWrittenBackTheSame)
{
    const struct {
        const char* file;
        int outputs;
        qint16 mode;
    } cases[] = {
        {"zalconfig.ini", 32, ProgramModeOutput},
        {"show/zalconfig.ini", 4, ProgramModeShow},
    };
    for (const auto& c : cases) {
        // Without this the second file, with 4 outputs, could pass on values left over from the
        // first, with 32. The folder is set after the reset because the reset puts V back to its
        // start values.
        ResetVariables();
        V.AppPath = Folder();
        const QByteArray shipped = Shipped(c.file);
        ASSERT_FALSE(shipped.isEmpty()) << c.file;
        WriteFile(QStringLiteral("zalconfig.ini"), shipped);
        ASSERT_TRUE(ReadConfigFile()) << c.file;
        EXPECT_EQ(V.ServerIP, QStringLiteral("127.0.0.1")) << c.file;
        EXPECT_EQ(V.ServerPort, 1250) << c.file;
        EXPECT_EQ(V.AlarmRelay, 1) << c.file;
        EXPECT_EQ(V.MaxDisplay, 100) << c.file;
        EXPECT_EQ(V.ProgramMode, c.mode) << c.file;
        ASSERT_EQ(V.OutputCount, c.outputs) << c.file;
        for (int k = 0; k < c.outputs; ++k) {
            // Dest counts from 1 while the list counts from 0.
            EXPECT_EQ(V.Outputs[k].Dest, k + 1) << c.file << k;
            EXPECT_EQ(V.Outputs[k].Active, FlagTrue) << c.file << k;
            EXPECT_EQ(V.Outputs[k].DisplayOptions, 0) << c.file << k;
            EXPECT_EQ(V.Outputs[k].Label, QStringLiteral("None")) << c.file << k;
        }
        ASSERT_TRUE(WriteConfigFile()) << c.file;
        EXPECT_EQ(ReadFile(QStringLiteral("zalconfig.ini")), shipped) << c.file;
    }
    // The log is not cleared between the two files, so one check covers both.
    EXPECT_TRUE(ReadFile(QStringLiteral("Errorlog.txt")).isEmpty());
}

TEST_F(ExampleFiles, ShowsFileIsReadWholeAndWrittenBackTheSame)
{
    // Comes before the read: the checks at the end index SilenceOutTable up to 11, so it must have
    // at least twelve entries by then.
    SizeDefaultSwitcher();
    // Fixed times and dates instead of the current ones, so the strings expected below stay the
    // same on any day.
    const ExampleShows::OnAir when {QTime(14, 4, 0), QTime(17, 5, 0), QDate(2026, 12, 18), QDate(2027, 12, 18)};
    const QByteArray file = ExampleShows::File(when);
    WriteFile(QStringLiteral("ZALShows.dat"), file);
    ReadShowsFile();
    EXPECT_TRUE(ReadFile(QStringLiteral("Errorlog.txt")).isEmpty());
    ASSERT_EQ(V.ShowCount, 1);
    const ShowRecord& s = V.Shows[0];
    EXPECT_EQ(s.Title, QStringLiteral("Example Show"));
    EXPECT_EQ(s.StartTime, QStringLiteral("14:04:00"));
    EXPECT_EQ(s.EndTime, QStringLiteral("17:05:00"));
    EXPECT_EQ(s.StartDate, QStringLiteral("12/18/2026"));
    EXPECT_EQ(s.EndDate, QStringLiteral("12/18/2027"));
    EXPECT_EQ(s.Days, 0x7F);
    EXPECT_EQ(s.DownlinkSource, 4);
    ASSERT_EQ(s.ShowOutputCount, 1);
    EXPECT_EQ(s.OutputsLeft[0], 2);
    EXPECT_EQ(s.OutputsRight[0], 3);
    EXPECT_EQ(s.OutputsCue[0], UndefinedChannel);
    ASSERT_EQ(s.StudioSourceCount, 1);
    EXPECT_EQ(s.StudioLeft[0].Source, 6);
    EXPECT_EQ(s.StudioRight[0].Source, 7);
    EXPECT_EQ(s.StudioCue[0].Source, UndefinedChannel);
    EXPECT_EQ(s.IgnoreWindowCount, 0);
    EXPECT_EQ(s.Threshold, 824);
    EXPECT_EQ(s.DetectTime, 8);
    EXPECT_EQ(s.ReturnTime, 5);
    ASSERT_EQ(V.SilenceOutCount, 3);
    // Pool and table must agree in both directions: entry 0 holds output 9 and output 9 leads back
    // to entry 0, and so on up to 11.
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(V.SilenceOuts[j].Output, 9 + j) << j;
        EXPECT_EQ(V.SilenceOutTable[9 + j], j) << j;
    }
    WriteShowsFile();
    EXPECT_EQ(ReadFile(QStringLiteral("ZALShows.dat")), file);
    EXPECT_TRUE(ReadFile(QStringLiteral("Errorlog.txt")).isEmpty());
}

// The show starts one minute before now and ends three hours after it, both held within the same
// day. At 10:00:30 that gives 09:59:30 to 13:00:30. At 00:00:20 the start would fall on the day
// before and becomes 00:00:00; at 22:30:00 the end would be 01:30:00 and becomes 23:59:59.
TEST(ExampleShowTimes, OnAirFromAMinuteAgoWithinTheDay)
{
    const struct {
        QTime now;
        QTime start, end;
    } cases[] = {
        {QTime(10, 0, 30), QTime(9, 59, 30), QTime(13, 0, 30)},
        {QTime(0, 0, 20), QTime(0, 0, 0), QTime(3, 0, 20)},
        {QTime(22, 30, 0), QTime(22, 29, 0), QTime(23, 59, 59)},
        {QTime(23, 59, 59), QTime(23, 58, 59), QTime(23, 59, 59)},
    };
    for (const auto& c : cases) {
        // A leap day, because the end date is one year on and 2029 has no 29 February: the date
        // must fall back to the 28th and stay valid.
        const ExampleShows::OnAir when = ExampleShows::From(QDateTime(QDate(2028, 2, 29), c.now));
        EXPECT_EQ(when.Start, c.start) << c.now.toString().toStdString();
        EXPECT_EQ(when.End, c.end) << c.now.toString().toStdString();
        EXPECT_EQ(when.From, QDate(2028, 2, 29));
        EXPECT_EQ(when.To, QDate(2029, 2, 28));
    }
}

} // namespace
