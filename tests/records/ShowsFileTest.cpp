/*
 * Checks the reader and writer of the shows file against a golden fixture, mostly by patching or
 * cutting its bytes and looking at V, the error log and the file that results. ReadShowsFile fills
 * the shows and the silence pool in V and rebuilds the table from output to pool entry;
 * WriteShowsFile turns them back into bytes. The byte offsets used here are summed from the
 * lengths of the fixture's fields, so a change to the fixture or the format moves them. Tests that
 * loop over cases call SetUp again to start each one from fresh values.
 */
#include "FileTestSupport.h"
#include "records/ShowsFile.h"
#include "records/Variables.h"

#include <QDir>
#include <functional>

namespace {

const QString ShowsName = QStringLiteral("ZALShows.dat");

// The file that a missing one is replaced by: one new show, an empty pool.
const char* NewShowFile = "01 00 01 00"
                          " 08 4E 65 77 20 53 68 6F 77" // "New Show"
                          " 32 34 3A 30 30 3A 30 30 32 34 3A 30 30 3A 30 30" // 24:00:00 twice
                          " 30 31 2F 30 31 2F 32 30 32 35 31 32 2F 33 31 2F 32 30 32 35" // dates
                          " 00 00 FF 3F" // days, on air, downlink
                          " 01 00 FF 3F FF 3F FF 3F" // one show output
                          " 01 00 FF 3F FF 3F FF 3F" // one studio source
                          " 00 00 38 03 08 00 05 00" // windows, 824, 8, 5
                          " 00 00"; // pool

class ShowsFile : public FileTest {
protected:
    // The table starts full of 0, which is a valid pool index, so a table that was not rebuilt
    // shows up in Table() as 40 entries instead of passing for an empty one.
    void SetUp() override
    {
        FileTest::SetUp();
        V.SwitcherOutputCount = 40;
        V.SilenceOutTable = QVector<qint16>(40, 0);
        V.Shows = QVector<ShowRecord>(1);
    }
    // Output -> pool entry, for the outputs that have one.
    QMap<int, int> Table() const
    {
        QMap<int, int> m;
        for (int i = 0; i < V.SilenceOutTable.size(); ++i)
            if (V.SilenceOutTable[i] != UndefinedChannel)
                m[i] = V.SilenceOutTable[i];
        return m;
    }
};

TEST_F(ShowsFile, GoldenFixtureReadsAndWritesBack)
{
    WriteFile(ShowsName, Fixture("ZALShows.dat"));
    ReadShowsFile();
    ASSERT_EQ(V.ShowCount, 2);
    ASSERT_EQ(V.Shows.size(), 2);
    const ShowRecord& s = V.Shows[0];
    EXPECT_EQ(s.Title, QStringLiteral("Morning Drive"));
    EXPECT_EQ(s.StartTime, QStringLiteral("06:00:00"));
    EXPECT_EQ(s.EndTime, QStringLiteral("09:59:59"));
    EXPECT_EQ(s.StartDate, QStringLiteral("01/05/2026"));
    EXPECT_EQ(s.EndDate, QStringLiteral("12/31/2026"));
    EXPECT_EQ(s.Days, 0x1F);
    EXPECT_EQ(s.DownlinkSource, 16);
    EXPECT_EQ(s.DownlinkMonitorOutput, UndefinedChannel);
    EXPECT_EQ(s.ShowOutputCount, 2);
    EXPECT_EQ(s.OutputsLeft, (QVector<qint16> { 0, 4 }));
    EXPECT_EQ(s.OutputsRight, (QVector<qint16> { 1, 5 }));
    EXPECT_EQ(s.OutputsCue, (QVector<qint16> { UndefinedChannel, 6 }));
    ASSERT_EQ(s.StudioSourceCount, 1);
    ASSERT_EQ(s.StudioLeft.size(), 1);
    EXPECT_EQ(s.StudioLeft[0].Source, 2);
    EXPECT_EQ(s.StudioLeft[0].MonitorOutput, UndefinedChannel);
    EXPECT_EQ(s.StudioRight[0].Source, 3);
    EXPECT_EQ(s.StudioCue[0].Source, UndefinedChannel);
    ASSERT_EQ(s.IgnoreWindowCount, 1);
    EXPECT_EQ(s.IgnoreWindows[0].StartTime, QStringLiteral("07:00:00"));
    EXPECT_EQ(s.IgnoreWindows[0].EndTime, QStringLiteral("07:05:00"));
    EXPECT_EQ(s.Threshold, 824);
    EXPECT_EQ(s.DetectTime, 8);
    EXPECT_EQ(s.ReturnTime, 5);
    EXPECT_EQ(s.Active, 0);

    // A show with no title and nothing in its lists.
    const ShowRecord& e = V.Shows[1];
    EXPECT_EQ(e.Title, QString());
    EXPECT_EQ(e.ShowOutputCount, 0);
    // An empty list still has one element in memory, and its values are 0, not UndefinedChannel.
    // The count tells how many elements are in use; the size of the list does not.
    EXPECT_EQ(e.OutputsLeft, QVector<qint16> { 0 });
    EXPECT_EQ(e.OutputsCue, QVector<qint16> { 0 });
    EXPECT_EQ(e.StudioSourceCount, 0);
    ASSERT_EQ(e.StudioLeft.size(), 1);
    EXPECT_EQ(e.StudioLeft[0].Source, 0);
    EXPECT_EQ(e.StudioLeft[0].MonitorOutput, 0);
    EXPECT_EQ(e.IgnoreWindowCount, 0);
    EXPECT_EQ(e.IgnoreWindows.size(), 1);
    EXPECT_EQ(e.Threshold, UndefinedChannel);
    EXPECT_EQ(e.DetectTime, 10);

    ASSERT_EQ(V.SilenceOutCount, 3);
    ASSERT_EQ(V.SilenceOuts.size(), 3);
    // The file keeps just the output number of a pool entry, so the other members must come back
    // at their start values.
    for (const SilenceOutRecord& p : V.SilenceOuts) {
        EXPECT_EQ(p.MonitoredSource, UndefinedChannel);
        EXPECT_EQ(p.Role, RoleFree);
        EXPECT_EQ(p.ShowIndex, 0);
    }
    EXPECT_EQ(V.SilenceOuts[2].Output, 31);
    // The inverse of the pool: entries 0, 1 and 2 hold outputs 4, 7 and 31.
    EXPECT_EQ(Table(), (QMap<int, int> { { 4, 0 }, { 7, 1 }, { 31, 2 } }));

    // Removed first, so that the bytes compared next can come from nowhere but the writer.
    QFile::remove(PathOf(ShowsName));
    WriteShowsFile();
    EXPECT_EQ(ReadFile(ShowsName), Fixture("ZALShows.dat"));
    EXPECT_EQ(ErrorLines("Error"), 0);
}

TEST_F(ShowsFile, ShowOnAirWhenWrittenIsNotOnAirWhenRead)
{
    QByteArray bytes = Fixture("ZALShows.dat");
    // Header 4, title length 1, "Morning Drive" 13, two times and two dates 8 + 8 + 10 + 10 = 36,
    // day bits 1: the on-air byte is at 55.
    const int onAir = 4 + 1 + 13 + 36 + 1;
    bytes[onAir] = 1;
    WriteFile(ShowsName, bytes);
    ReadShowsFile();
    ASSERT_EQ(V.ShowCount, 2);
    EXPECT_EQ(V.Shows[0].Active, 0);
    EXPECT_EQ(V.Shows[0].DownlinkMonitorOutput, UndefinedChannel);
}

TEST_F(ShowsFile, MissingFileGivesOneNewShowAndWritesIt)
{
    // With no file the pool is empty, yet the table must still be rebuilt: these zeros have to be
    // gone from Table() at the end.
    V.SilenceOutTable.fill(0);
    ReadShowsFile();
    ASSERT_EQ(V.ShowCount, 1);
    ASSERT_EQ(V.Shows.size(), 1);
    EXPECT_EQ(V.Shows[0].Title, QStringLiteral("New Show"));
    EXPECT_EQ(V.Shows[0].StartTime, QStringLiteral("24:00:00"));
    EXPECT_EQ(V.Shows[0].DownlinkMonitorOutput, UndefinedChannel);
    EXPECT_EQ(V.Shows[0].Active, 0);
    EXPECT_EQ(ReadFile(ShowsName), Hex(NewShowFile));
    EXPECT_TRUE(Table().isEmpty());
    EXPECT_TRUE(V.TempShows.isEmpty());
}

TEST_F(ShowsFile, UnreadableFileKeepsTheShowsAndThePool)
{
    const QByteArray file = Fixture("ZALShows.dat");
    QByteArray tooMany = file;
    // Bytes 2 and 3 are the show count, low byte first, so the file now claims 9 shows and holds
    // 2.
    tooMany[2] = 9;
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The second show starts at byte 104, after the 4 of the header and the 100 of the first show,
    // so a cut at 120 falls inside it. The pool is the last 8 bytes, a count and three outputs of
    // two bytes. In the last case bytes 58 and 59, the output count of show 1, become 0x7530 =
    // 30000.
    const Case cases[] = {
        { "header cut", file.left(3) },
        { "inside a title", file.left(10) },
        { "inside the second show", file.left(120) },
        { "inside the pool", file.left(file.size() - 1) },
        { "no pool", file.left(file.size() - 8) },
        { "more shows than the file holds", tooMany },
        { "a list longer than the file", file.left(58) + "\x30\x75" + file.mid(60) },
    };
    for (const Case& c : cases) {
        SetUp();
        // SetUp does not empty the folder, and the check below expects exactly one entry in the
        // log.
        QFile::remove(PathOf(QStringLiteral("Errorlog.txt")));
        V.SilenceOutCount = 1;
        V.SilenceOuts = QVector<SilenceOutRecord>(1);
        V.SilenceOuts[0].Output = 9;
        WriteFile(ShowsName, c.bytes);
        ReadShowsFile();
        EXPECT_EQ(V.ShowCount, 0) << c.name;
        EXPECT_EQ(V.Shows.size(), 1) << c.name;
        EXPECT_EQ(V.SilenceOutCount, 1) << c.name;
        EXPECT_EQ(V.SilenceOuts[0].Output, 9) << c.name;
        // The shows are dropped but the old pool stays, and the table is rebuilt from it: output 9
        // leads to entry 0.
        EXPECT_EQ(Table(), (QMap<int, int> { { 9, 0 } })) << c.name;
        EXPECT_EQ(ErrorEntries(),
            std::vector<std::string> { Entry("Error Reading shows",
                QStringLiteral("Error #  1006 - Unexpected end of data: ZALShows.dat")) })
            << c.name;
    }
}

TEST_F(ShowsFile, BadValuesAreReportedAndReplaced)
{
    const QByteArray file = Fixture("ZALShows.dat");
    // Overwrites two bytes and keeps the length, so the fields behind them stay where they were.
    auto with = [&](qsizetype at, const char* two) -> QByteArray {
        return file.left(at) + QByteArray(two, 2) + file.mid(at + 2);
    };
    // The sum is 56. The output count follows at 58 and the first left output at 60, which is the
    // show1 + 4 used below.
    const int show1 = 4 + 1 + 13 + 36 + 2; // downlink of show 1
    const qsizetype trailer = file.size() - 8;
    using Check = std::function<bool()>;
    struct Case {
        const char* name;
        QByteArray bytes;
        Check ok;
        const char* message;
    };
    // Values are stored low byte first: 20 4E is 0x4E20 = 20000 and 84 03 is 0x0384 = 900. The
    // detect time sits at 56 + 2 (downlink) + 14 (outputs) + 8 (studio sources) + 18 (ignore
    // window) + 2 (threshold) = 100. A bad channel or time is replaced and reading goes on, as the
    // return time behind it shows. A bad pool output is dropped and the next one moves up, so 31
    // lands at index 1 and the count falls to 2.
    const Case cases[] = {
        { "negative show count", QByteArray("\x01\x00\xFF\xFF\x00\x00", 6),
            [] { return V.ShowCount == 0 && V.Shows.size() == 1 && V.SilenceOutCount == 0; },
            "Error #  1004 - Value out of range: shows -1" },
        { "downlink out of range", with(show1, "\x20\x4E"),
            [] { return V.Shows[0].DownlinkSource == UndefinedChannel; },
            "Error #  1004 - Value out of range: channel 20000" },
        { "negative destination", with(show1 + 4, "\xFF\xFF"),
            [] { return V.Shows[0].OutputsLeft[0] == 16383; },
            "Error #  1004 - Value out of range: channel -1" },
        { "detect time out of range", with(show1 + 2 + 14 + 8 + 18 + 2, "\x84\x03"),
            [] { return V.Shows[0].DetectTime == 8 && V.Shows[0].ReturnTime == 5; },
            "Error #  1004 - Value out of range: detect time 900" },
        { "pool output out of range", with(trailer + 4, "\xFF\xFF"),
            [] { return V.SilenceOutCount == 2 && V.SilenceOuts[1].Output == 31; },
            "Error #  1004 - Value out of range: pool output -1" },
    };
    for (const Case& c : cases) {
        SetUp();
        QFile::remove(PathOf(QStringLiteral("Errorlog.txt")));
        WriteFile(ShowsName, c.bytes);
        ReadShowsFile();
        EXPECT_TRUE(c.ok()) << c.name;
        EXPECT_EQ(ErrorEntries(),
            std::vector<std::string> { Entry("Error Reading shows", QString::fromLatin1(c.message)) })
            << c.name;
    }
}

TEST_F(ShowsFile, NegativeListCountReadsAsEmpty)
{
    QByteArray bytes = Fixture("ZALShows.dat");
    // Show 2 starts at 104. Its empty title takes 1 byte, times and dates 36, and day bits, on-air
    // byte and downlink 4, so the count is at 145. FE FF reads as -2.
    const int outputsOfShow2 = 4 + 100 + 1 + 36 + 4;
    bytes[outputsOfShow2] = char(0xFE);
    bytes[outputsOfShow2 + 1] = char(0xFF);
    WriteFile(ShowsName, bytes);
    ReadShowsFile();
    ASSERT_EQ(V.ShowCount, 2);
    EXPECT_EQ(V.Shows[1].ShowOutputCount, 0);
    EXPECT_EQ(V.Shows[1].OutputsLeft.size(), 1);
    EXPECT_EQ(ErrorEntries(),
        std::vector<std::string> { Entry(
            "Error Reading shows", QStringLiteral("Error #  1004 - Value out of range: show outputs -2")) });
}

// The title's length is stored in one byte, so 255 is the longest it can tell. The detect time of
// the second show proves that the length written matches the characters written; otherwise the
// reader would lose its place.
TEST_F(ShowsFile, LongTitleIsCutTo255)
{
    WriteFile(ShowsName, Fixture("ZALShows.dat"));
    ReadShowsFile();
    V.Shows[0].Title = QString(300, QLatin1Char('T'));
    WriteShowsFile();
    ReadShowsFile();
    ASSERT_EQ(V.ShowCount, 2);
    EXPECT_EQ(V.Shows[0].Title, QString(255, QLatin1Char('T')));
    EXPECT_EQ(V.Shows[1].DetectTime, 10);
}

TEST_F(ShowsFile, WriterRefusesWhatTheFormatCannotHold)
{
    // Times take exactly 8 characters and dates 10, with no length stored, so "9:59:59" or an
    // empty string would shift what follows. Days has one byte, so 256 does not fit. The other
    // cases set a count below zero or above the size of its list, such as 3 outputs where the
    // lists hold 2.
    const std::function<void()> breaks[] = {
        [] { V.Shows[0].EndTime = QStringLiteral("9:59:59"); },
        [] { V.Shows[1].StartDate = QStringLiteral("1/1/2025"); },
        [] { V.Shows[0].IgnoreWindows[0].EndTime = QString(); },
        [] { V.Shows[0].Days = 256; },
        [] { V.Shows[0].ShowOutputCount = 3; },
        [] { V.Shows[0].StudioCue.clear(); },
        [] { V.Shows[1].IgnoreWindowCount = -1; },
        [] { V.ShowCount = 3; },
        [] { V.SilenceOutCount = 4; },
    };
    int i = 0;
    for (const auto& brk : breaks) {
        SetUp();
        WriteFile(ShowsName, Fixture("ZALShows.dat"));
        ReadShowsFile();
        brk();
        WriteShowsFile();
        // A refused write must leave the file as it was, not cut short or half new.
        EXPECT_EQ(ReadFile(ShowsName), Fixture("ZALShows.dat")) << "case " << i++;
    }
    // The log is not cleared between the cases, so this is one entry for each of the nine.
    EXPECT_EQ(ErrorLines("Error Saving Shows"), 9);
}

TEST_F(ShowsFile, FailedSaveLeavesTheOldFile)
{
    WriteFile(ShowsName, Fixture("ZALShows.dat"));
    ReadShowsFile();
    // With the count at 2 the third pool entry is left out, so the new file differs from the
    // fixture in its last bytes: count 2, outputs 4 and 7.
    V.SilenceOutCount = 2;
    WriteFile(ShowsName, "old");
    QByteArray expected = Fixture("ZALShows.dat").left(Fixture("ZALShows.dat").size() - 8);
    expected += Hex("02 00 04 00 07 00");
    ExpectOldOrNewWhole(PathOf(ShowsName), expected, [] { WriteShowsFile(); });
    // The number of failed saves follows from the length of the new file: the fixture without its
    // 8 pool bytes, plus the 6 added above, plus 2.
    EXPECT_EQ(ErrorLines("Error Saving Shows"), int(expected.size()) + 2);
    EXPECT_EQ(ErrorEntries().back(),
        Entry(
            "Error Saving Shows", QStringLiteral("Error #  1003 - File could not be written: ZALShows.dat")));

    // A folder under the file's name makes the save fail without a fault being set, which adds one
    // more entry to the count.
    QFile::remove(PathOf(ShowsName));
    ASSERT_TRUE(QDir(Folder()).mkdir(ShowsName));
    WriteShowsFile();
    EXPECT_EQ(ErrorLines("Error Saving Shows"), int(expected.size()) + 3);
}

// The failed read leaves no shows in V, so the next write would destroy what could still be
// rescued from the file. The damaged bytes are therefore kept under a name with the date and time,
// here 12/18/26 19:25, and the log says so after the read error.
TEST_F(ShowsFile, UnreadableFileIsKeptBeforeTheFirstRewrite)
{
    const QByteArray cut = Fixture("ZALShows.dat").left(50);
    WriteFile(ShowsName, cut);
    ReadShowsFile();
    WriteShowsFile();
    EXPECT_EQ(ReadFile(QStringLiteral("ZALShows.dat unreadable 121826 1925")), cut);
    // Show count 0 in bytes 2 and 3, then pool count 0: an empty but readable file.
    EXPECT_EQ(ReadFile(ShowsName), Hex("01 00 00 00 00 00"));
    EXPECT_EQ(ErrorEntries(),
        (std::vector<std::string> {
            Entry("Error Reading shows",
                QStringLiteral("Error #  1006 - Unexpected end of data: ZALShows.dat")),
            Entry("Error Reading shows",
                QStringLiteral("Unreadable ZALShows.dat kept as ZALShows.dat unreadable 121826 1925")) }));
}

TEST_F(ShowsFile, ShowList)
{
    V.Shows = QVector<ShowRecord>(4);
    V.ShowCount = 4;
    V.Shows[0] = {};
    V.Shows[0].Title = QStringLiteral("New Show");
    V.Shows[0].StartTime = V.Shows[0].EndTime = QStringLiteral("24:00:00");
    V.Shows[1].Title = QStringLiteral("A title well past twenty-five columns");
    V.Shows[2].Title = QStringLiteral("Exactly twenty-five chars");
    V.Shows[1].StartTime = QStringLiteral("06:00:00");
    V.Shows[1].EndTime = QStringLiteral("09:00:00");
    V.Shows[2].StartTime = QStringLiteral("10:00:00");
    V.Shows[2].EndTime = QStringLiteral("11:00:00");
    V.Shows[3].Title = QStringLiteral("Caf\u00e9");
    V.Shows[3].StartTime = QStringLiteral("12:00:00");
    V.Shows[3].EndTime = QStringLiteral("13:00:00");
    PrintShowList();
    const QString name = QStringLiteral("ZALShows121826 1925.txt");
    // Short titles are padded so that the times line up. A title of 25 characters or more is not
    // cut; it gets one space, and its times move right. The accented letter is written as the
    // single byte E9, so it takes one column like the others.
    EXPECT_EQ(ReadFile(name),
        QByteArray("New Show                 24:00:00 - 24:00:00\r\n"
                   "A title well past twenty-five columns 06:00:00 - 09:00:00\r\n"
                   "Exactly twenty-five chars 10:00:00 - 11:00:00\r\n"
                   "Caf\xe9                     12:00:00 - 13:00:00\r\n"));
    // A second print in the same minute replaces the first.
    V.ShowCount = 1;
    PrintShowList();
    EXPECT_EQ(ReadFile(name), QByteArray("New Show                 24:00:00 - 24:00:00\r\n"));
    EXPECT_EQ(ErrorLines("Error"), 0);
}

} // namespace
