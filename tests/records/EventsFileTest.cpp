/*
 * Drives ReadEventsFile and WriteEventsFile through the shared V, whose outputs hold the event
 * lists, and through a binary file in the test folder. Header and Record build such files byte by
 * byte: 4 bytes, then 27 for an event. A test puts a file in place, reads it, checks V.Outputs and
 * the error log, and where saving matters writes it back and compares bytes. SetUp resets the
 * outputs and is called again inside loops, but the files stay, so a loop removes or rewrites what
 * must not carry over.
 */
#include "FileTestSupport.h"
#include "records/EventsFile.h"
#include "records/Variables.h"

#include <QDir>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString EventsName = QStringLiteral("ZALEvents.dat");

// The count goes low byte first: 4 gives 01 00 04 00 and -5 gives 01 00 FB FF. The explicit length
// 2 keeps the zero byte, at which a plain C string would end.
QByteArray Header(qint16 n)
{
    return QByteArray("\x01\x00", 2) + char(n & 0xFF) + char((n >> 8) & 0xFF);
}

// One 27-byte record, built field by field.
QByteArray Record(
    quint8 output, const char* time, const char* label, qint16 source = 16383, quint8 days = 0x7F)
{
    // The output is at offset 0, the time at 1, the days at 9, the source at 13 and the label at
    // 15. The time must have 8 characters and the label at most 12: neither is cut here, and a
    // longer one would shift what follows.
    QByteArray r;
    r += char(output);
    r += QByteArray(time);
    r += char(days);
    r += char(0xFF);
    r += char(2);
    r += char(0);
    r += char(source & 0xFF);
    r += char((source >> 8) & 0xFF);
    r += QByteArray(label).leftJustified(12, ' ');
    return r;
}

// An output without events still gets one entry, so Events[0] can be read when EventCount is 0.
// The count, not the size of the vector, tells how many entries are in use.
OutputRecord Configured(qint16 eventCount)
{
    OutputRecord o;
    o.Dest = 1;
    o.EventCount = eventCount;
    o.Events = QVector<EventRecord>(qMax<qint16>(eventCount, 1));
    return o;
}

QStringList Labels(const OutputRecord& o)
{
    QStringList l;
    for (qint16 j = 0; j < o.EventCount; ++j)
        l << o.Events[j].Label.trimmed();
    return l;
}

class EventsFile : public FileTest {
protected:
    void SetUp() override
    {
        FileTest::SetUp();
        V.Outputs = { Configured(2), Configured(0), Configured(1) };
        V.OutputCount = 3;
        V.DisplaysLoaded = 3;
    }
};

TEST_F(EventsFile, FixtureIsItsHexListing)
{
    EXPECT_EQ(Fixture("ZALEvents.dat"), FixtureListing("ZALEvents.hex"));
    EXPECT_EQ(Fixture("ZALShows.dat"), FixtureListing("ZALShows.hex"));
}

TEST_F(EventsFile, GoldenFixtureReadsAndWritesBack)
{
    WriteFile(EventsName, Fixture("ZALEvents.dat"));
    ReadEventsFile();
    ASSERT_EQ(V.Outputs[0].EventCount, 2);
    const EventRecord& morning = V.Outputs[0].Events[0];
    EXPECT_EQ(morning.Time, QStringLiteral("06:30:00"));
    EXPECT_EQ(morning.Days, 0x1F);
    EXPECT_EQ(morning.Active, FlagTrue);
    EXPECT_EQ(morning.DisplayOptions, 0);
    EXPECT_EQ(morning.TakeSource, FlagTrue);
    EXPECT_EQ(morning.Source, 12);
    EXPECT_EQ(morning.Label, QStringLiteral("Morning     "));
    const EventRecord& weekend = V.Outputs[0].Events[1];
    EXPECT_EQ(weekend.Time, QStringLiteral("18:00:00"));
    EXPECT_EQ(weekend.Days, 0x60);
    EXPECT_EQ(weekend.Active, FlagFalse);
    EXPECT_EQ(weekend.DisplayOptions, 2);
    EXPECT_EQ(weekend.TakeSource, FlagFalse);
    EXPECT_EQ(weekend.Source, UndefinedChannel);
    EXPECT_EQ(weekend.Label, QStringLiteral("Weekend Talk"));
    EXPECT_EQ(V.Outputs[1].EventCount, 0);
    EXPECT_EQ(V.Outputs[1].Events[0].Source, UndefinedChannel);
    ASSERT_EQ(V.Outputs[2].EventCount, 1);
    EXPECT_EQ(V.Outputs[2].Events[0].Time, QStringLiteral("23:59:59"));
    EXPECT_EQ(V.Outputs[2].Events[0].Label, QString(12, QLatin1Char(' ')));

    // Without this the comparison below would also pass if nothing were written.
    QFile::remove(PathOf(EventsName));
    WriteEventsFile();
    EXPECT_EQ(ReadFile(EventsName), Fixture("ZALEvents.dat"));
    EXPECT_EQ(ErrorLines("Error"), 0);
}

TEST_F(EventsFile, EqualTimesFollowTheExchangeSort)
{
    // Each position is exchanged with every later, earlier time: the two
    // 08:00 events end up in the opposite order to the file's.
    WriteFile(EventsName,
        Header(4) + Record(0, "12:00:00", "C") + Record(0, "08:00:00", "B1") + Record(0, "08:00:00", "B2")
            + Record(0, "06:00:00", "A"));
    // From C B1 B2 A, the first position takes B1 and then A, which leaves A C B2 B1. The second
    // takes B2, leaving A B2 C B1, and the third takes B1. A stable sort would give B1 before B2
    // and fail here.
    ReadEventsFile();
    EXPECT_EQ(Labels(V.Outputs[0]), (QStringList { u"A"_s, u"B2"_s, u"B1"_s, u"C"_s }));
}

TEST_F(EventsFile, CountsFollowTheFile)
{
    struct Case {
        const char* name;
        QByteArray file;
        QVector<qint16> counts;
    };
    const Case cases[] = {
        { "more than configured", Header(2) + Record(1, "10:00:00", "x", 4) + Record(1, "09:00:00", "y", 5),
            { 0, 2, 0 } },
        { "fewer than configured", Header(1) + Record(0, "10:00:00", "x", 4), { 1, 0, 0 } },
        { "no records", Header(0), { 0, 0, 0 } },
        { "missing file", QByteArray(), { 0, 0, 0 } },
    };
    for (const Case& c : cases) {
        SetUp();
        V.Outputs[0] = Configured(3);
        QFile::remove(PathOf(EventsName));
        // An empty array stands for the missing file, which must read as no events and log no
        // error.
        if (!c.file.isEmpty())
            WriteFile(EventsName, c.file);
        ReadEventsFile();
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(V.Outputs[k].EventCount, c.counts[k]) << c.name << " panel " << k + 1;
            if (c.counts[k] == 0) {
                EXPECT_EQ(V.Outputs[k].Events[0].Source, UndefinedChannel) << c.name;
            }
        }
        EXPECT_EQ(V.Outputs[0].Events.size(), 3) << c.name;
        EXPECT_EQ(ErrorLines("Error"), 0) << c.name;
    }
    // The first event keeps its own source.
    WriteFile(EventsName, Header(2) + Record(1, "10:00:00", "x", 4) + Record(1, "09:00:00", "y", 5));
    // Resets the outputs, not the file just written. The record y at 09:00 sorts before x at
    // 10:00, so entry 0 must bring source 5 along.
    SetUp();
    ReadEventsFile();
    EXPECT_EQ(V.Outputs[1].Events[0].Source, 5);
}

TEST_F(EventsFile, BadRecordsAreSkippedAndTheRestSorted)
{
    const QByteArray good = Record(0, "10:00:00", "late") + Record(0, "09:00:00", "early");
    struct Case {
        const char* name;
        QByteArray file;
        QStringList first;
        const char* message;
    };
    // The output byte counts from 0 and the message from 1, so 7 is reported as panel 8. A bad
    // output drops its record, a cut record ends the list after the whole ones, and a bad count or
    // header gives no events. A bad source keeps the record.
    const Case cases[] = {
        { "panel beyond the outputs",
            Header(3) + Record(0, "10:00:00", "late") + Record(7, "01:00:00", "lost")
                + Record(0, "09:00:00", "early"),
            { u"early"_s, u"late"_s }, "Error #  1005 - Index out of range: event for panel 8" },
        { "count past the end", Header(3) + good + Record(0, "08:00:00", "cut").left(20),
            { u"early"_s, u"late"_s }, "Error #  1006 - Unexpected end of data: 2 of 3 event records" },
        { "negative count", Header(-5) + good, {}, "Error #  1004 - Value out of range: event count -5" },
        { "header cut", QByteArray("\x01\x00\x02", 3), {},
            "Error #  1006 - Unexpected end of data: event count 0" },
        { "source out of range",
            Header(2) + Record(0, "10:00:00", "late", -4) + Record(0, "09:00:00", "early"),
            { u"early"_s, u"late"_s }, "Error #  1004 - Value out of range: event source -4" },
    };
    for (const Case& c : cases) {
        SetUp();
        // The log outlives SetUp, and the check below expects exactly one entry for the case.
        QFile::remove(PathOf(QStringLiteral("Errorlog.txt")));
        WriteFile(EventsName, c.file);
        ReadEventsFile();
        EXPECT_EQ(Labels(V.Outputs[0]), c.first) << c.name;
        EXPECT_EQ(V.Outputs[2].EventCount, 0) << c.name;
        EXPECT_EQ(ErrorEntries(),
            std::vector<std::string> { Entry("Error Reading Events", QString::fromLatin1(c.message)) })
            << c.name;
        // -4 can pass only if it was replaced by 16383.
        for (const EventRecord& e : V.Outputs[0].Events)
            EXPECT_TRUE(e.Source == 16383 || (e.Source >= 0 && e.Source < 16383)) << c.name;
    }
}

// Reading has to make room where the vector is empty, and leave one undefined entry even for an
// output that no record names.
TEST_F(EventsFile, OutputWithoutEntriesTakesItsEvents)
{
    V.Outputs[1].Events.clear();
    V.Outputs[2].Events.clear();
    WriteFile(EventsName, Header(1) + Record(1, "10:00:00", "x", 4));
    ReadEventsFile();
    ASSERT_EQ(V.Outputs[1].EventCount, 1);
    EXPECT_EQ(V.Outputs[1].Events[0].Source, 4);
    ASSERT_EQ(V.Outputs[2].Events.size(), 1);
    EXPECT_EQ(V.Outputs[2].Events[0].Source, UndefinedChannel);
    EXPECT_EQ(ErrorLines("Error"), 0);
}

TEST_F(EventsFile, PanelsNotLoadedAreCoveredToo)
{
    // Reading and writing go by the outputs, not by this count; otherwise a save would drop the
    // event of the third panel.
    V.DisplaysLoaded = 1;
    WriteFile(EventsName, Fixture("ZALEvents.dat"));
    ReadEventsFile();
    EXPECT_EQ(V.Outputs[2].EventCount, 1);
    QFile::remove(PathOf(EventsName));
    WriteEventsFile();
    EXPECT_EQ(ReadFile(EventsName), Fixture("ZALEvents.dat"));
}

TEST_F(EventsFile, LongLabelIsCutToTwelve)
{
    V.Outputs = { Configured(1) };
    V.OutputCount = 1;
    V.Outputs[0].Events[0] = { QStringLiteral("07:00:00"), FlagTrue, 2, 1, FlagFalse,
        QStringLiteral("A label longer than twelve"), 3 };
    WriteEventsFile();
    EXPECT_EQ(ReadFile(EventsName).mid(4 + 15), QByteArray("A label long"));
    ReadEventsFile();
    EXPECT_EQ(V.Outputs[0].Events[0].Label, QStringLiteral("A label long"));
}

TEST_F(EventsFile, WriterRefusesWhatTheFormatCannotHold)
{
    WriteFile(EventsName, Fixture("ZALEvents.dat"));
    ReadEventsFile();
    // The breaks are a time of 7 characters instead of 8, two values above the 255 of a byte, a
    // count of 2 with one entry behind it, and an output number too large. Any of them must leave
    // the old file whole and log one line.
    const std::function<void()> breaks[] = {
        [] { V.Outputs[0].Events[1].Time = QStringLiteral("7:00:00"); },
        [] { V.Outputs[0].Events[1].Days = 256; },
        [] { V.Outputs[0].Events[1].DisplayOptions = 300; },
        [] { V.Outputs[2].EventCount = 2; },
        [] {
            // Index 256 is the first that the output byte cannot hold; cut to 8 bits it would turn
            // into output 0.
            V.Outputs.resize(257, Configured(0));
            V.Outputs[256] = Configured(1);
            V.Outputs[256].Events[0].Time = QStringLiteral("01:00:00");
            V.OutputCount = 257;
        },
    };
    int i = 0;
    for (const auto& brk : breaks) {
        SetUp();
        ReadEventsFile();
        brk();
        WriteEventsFile();
        EXPECT_EQ(ReadFile(EventsName), Fixture("ZALEvents.dat")) << "case " << i++;
    }
    EXPECT_EQ(ErrorLines("Error Saving Events"), 5);
}

TEST_F(EventsFile, FailedSaveLeavesTheOldFile)
{
    WriteFile(EventsName, Fixture("ZALEvents.dat"));
    ReadEventsFile();
    V.Outputs[2].Events[0].Label = QStringLiteral("Changed");
    // Differs from both the fixture and the new content, so a save that touches the file early
    // shows.
    WriteFile(EventsName, "old");
    QByteArray changed = Fixture("ZALEvents.dat");
    changed.replace(changed.size() - 12, 12, "Changed     ");
    ExpectOldOrNewWhole(PathOf(EventsName), changed, [] { WriteEventsFile(); });
    // With three records the file has 4 + 3 * 27 = 85 bytes. Breaks at 0 to 85 make 86 failures
    // and the flush one more, 87 in all; the final save succeeds and logs nothing.
    EXPECT_EQ(ErrorLines("Error Saving Events"), int(changed.size()) + 2);
    EXPECT_EQ(ErrorEntries().back(),
        Entry("Error Saving Events",
            QStringLiteral("Error #  1003 - File could not be written: ZALEvents.dat")));

    QFile::remove(PathOf(EventsName));
    // A folder in the place of the file makes the save fail without any injected fault.
    ASSERT_TRUE(QDir(Folder()).mkdir(EventsName));
    WriteEventsFile();
    EXPECT_EQ(ErrorLines("Error Saving Events"), int(changed.size()) + 3);
}

TEST_F(EventsFile, UnreadableFileIsKeptBeforeTheFirstRewrite)
{
    // 40 bytes hold the header, one whole record of 27 and 9 bytes of the next.
    const QByteArray cut = Fixture("ZALEvents.dat").left(40);
    WriteFile(EventsName, cut);
    ReadEventsFile();
    EXPECT_EQ(V.Outputs[0].EventCount, 1);
    WriteEventsFile();
    // The rewrite keeps just the one event that could be read, so the cut file must survive under
    // a stamped name, or its remaining bytes would be lost.
    EXPECT_EQ(ReadFile(QStringLiteral("ZALEvents.dat unreadable 121826 1925")), cut);
    EXPECT_EQ(ReadFile(EventsName), Header(1) + Fixture("ZALEvents.dat").mid(4, 27));
    EXPECT_EQ(ErrorEntries(),
        (std::vector<std::string> {
            Entry("Error Reading Events",
                QStringLiteral("Error #  1006 - Unexpected end of data: 1 of 3 event records")),
            Entry("Error Reading Events",
                QStringLiteral("Unreadable ZALEvents.dat kept as ZALEvents.dat unreadable 121826 1925")) }));
}

} // namespace
