/*
 * Checks the activity log, the error log and the list of activity rows byte for byte.
 * DisplayMessage adds a row and a line to EventLog.txt; WriteErrorLog and ReportError write to
 * Errorlog.txt, which also takes the failures of the activity log. Limits and folder come from the
 * shared V, and the time from a clock that stands at 19:25:54 on December 18, 2026 unless a test
 * sets another, so stamps and names of rotated copies can be spelled out. Tests that loop remove
 * the logs or clear the rows between cases where old content would disturb the result.
 */
#include "records/Clock.h"
#include "records/Logs.h"
#include "records/Variables.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <functional>

#ifdef __linux__
#include <sys/stat.h>
#endif

namespace {

// Twelve lines, written once at the start of a new log. The tests compare it whole, so a changed
// blank or version text fails most of them.
const QByteArray ActivityHeader =
    "             T A R V E L L E\r\n"
    "\r\n"
    "                   Quellmark Monitor\r\n"
    "                   Audio routing switcher monitoring\r\n"
    "                   Activity and error logs\r\n"
    "\r\n"
    "\r\n"
    "ZAL Quellmark Monitor Logfile\r\n"
    "Version: 02.00.0011 - 05/16/2025\r\n"
    "\r\n"
    " DATE              TIME             MESSAGE DESCRIPTION\r\n"
    "--------------------------------------------------------------------------------\r\n";

// Eleven lines, one fewer than the activity header because there is no version line; the line
// counts in the rotation test rest on this.
const QByteArray ErrorHeader =
    "             T A R V E L L E\r\n"
    "\r\n"
    "                   Quellmark Monitor\r\n"
    "                   Audio routing switcher monitoring\r\n"
    "                   Activity and error logs\r\n"
    "\r\n"
    "\r\n"
    "ZAL Quellmark Monitor Error Logfile\r\n"
    "\r\n"
    " DATE     TIME           LOCATION                      MESSAGE DESCRIPTION\r\n"
    "--------------------------------------------------------------------------------\r\n";

class Logs : public TestEnv {
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        // In units of 1024 bytes, so 5000 is far above what the tests write and nothing rotates
        // unless a test lowers it.
        V.MaxLogFileSize = 5000;
        V.MaxDisplay = 100;
    }
};

TEST_F(Logs, ActivityLineLayoutAfterHeader)
{
    DisplayMessage(QStringLiteral("Loss Alarm Report On"));
    const QByteArray line =
        "Fri, Dec 18, 2026 - 19:25:54       "       // 35 columns
        "                    "                      // columns 36 to 55
        "Loss Alarm Report On\r\n";
    EXPECT_EQ(ReadFile(QStringLiteral("EventLog.txt")), ActivityHeader + line);
}

TEST_F(Logs, ErrorLineLayoutAfterHeader)
{
    // The second argument does not show up in the line. The stamp fills 24 columns and the
    // location 36, so messages start at column 61, also when the location is empty as in the
    // second line. The header must not be repeated before that line.
    ReportError(QStringLiteral("Error Reading ini file"), QStringLiteral("File Error"),
                {1002, QStringLiteral("File could not be read")});
    WriteErrorLog(QStringLiteral("Invalid Data 3 bytes"), QString());
    const QByteArray lines =
        "12/18/2026 7:25:54 PM   Error Reading ini file              Error #  1002 - File could not be read\r\n"
        "12/18/2026 7:25:54 PM                                       Invalid Data 3 bytes\r\n";
    EXPECT_EQ(ReadFile(QStringLiteral("Errorlog.txt")), ErrorHeader + lines);
}

TEST_F(Logs, ReportOutsideAnErrorAndNegativeNumbers)
{
    struct Case { int number; const char* expected; };
    // A number from 0 up has a blank where a negative one has its minus, hence two blanks before
    // 57 and one before -5. An empty description still leaves the dash and its blank.
    const Case cases[] = {{0, "Error #  0 - "}, {-5, "Error # -5 - "}, {57, "Error #  57 - "}};
    for (const Case& c : cases) {
        QFile::remove(PathOf(QStringLiteral("Errorlog.txt")));
        ReportError(QStringLiteral("Relay States Length Error"), QString(), {c.number, QString()});
        const QByteArray log = ReadFile(QStringLiteral("Errorlog.txt"));
        EXPECT_TRUE(log.endsWith(QByteArray(QByteArray(c.expected) + "\r\n"))) << c.number << log.constData();
        EXPECT_EQ(log.mid(ErrorHeader.size() + 24, 25), QByteArray("Relay States Length Error"));
    }
}

// 50 characters overrun the 36 columns of the location. The message then follows directly, without
// a blank between them.
TEST_F(Logs, LongLocationIsNotCut)
{
    const QString location(50, QLatin1Char('L'));
    WriteErrorLog(QStringLiteral("M"), location);
    const QByteArray log = ReadFile(QStringLiteral("Errorlog.txt"));
    EXPECT_TRUE(log.endsWith(QByteArray(QByteArray(50, 'L') + "M\r\n")));
}

TEST_F(Logs, RotatesAtExactlyTheLimit)
{
    // The limit is now 1024 bytes, compared with the size before the new line is added. A log of
    // 1023 bytes therefore still takes the line and grows past the limit, while one of 1024 is
    // moved away first and the line starts a new log with its header.
    V.MaxLogFileSize = 1;
    for (qsizetype size : {qsizetype(1023), qsizetype(1024)}) {
        QFile::remove(PathOf(QStringLiteral("EventLog 121826 1925.txt")));
        const QByteArray old(size, 'x');
        WriteFile(QStringLiteral("EventLog.txt"), old);
        WriteActivityLog(QStringLiteral("next"), QString());
        const QByteArray now = ReadFile(QStringLiteral("EventLog.txt"));
        if (size < 1024) {
            EXPECT_TRUE(now.startsWith(old)) << size;
            EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("EventLog 121826 1925.txt"))));
        } else {
            EXPECT_TRUE(now.startsWith(ActivityHeader)) << size;
            EXPECT_TRUE(now.endsWith("next\r\n"));
            EXPECT_EQ(ReadFile(QStringLiteral("EventLog 121826 1925.txt")), old);
        }
    }
}

TEST_F(Logs, RotationsInTheSameMinuteKeepEveryCopy)
{
    // The clock stands still, so all three copies want the same name and the later ones must get
    // -2 and -3 instead of replacing the first. Different letters and sizes show which log ended
    // up in which copy.
    V.MaxLogFileSize = 1;
    for (const char* log : { "Errorlog", "EventLog" }) {
        const QString name = QLatin1String(log) + QStringLiteral(".txt");
        const auto write = [&](const QString& text) {
            if (name.startsWith(QLatin1String("Errorlog")))
                WriteErrorLog(text, QString());
            else
                DisplayMessage(text);
        };
        WriteFile(name, QByteArray(1024, 'a'));
        write(QStringLiteral("one"));
        WriteFile(name, QByteArray(2048, 'b'));
        write(QStringLiteral("two"));
        WriteFile(name, QByteArray(1500, 'c'));
        write(QStringLiteral("three"));
        const QString stamp = QLatin1String(log) + QStringLiteral(" 121826 1925");
        EXPECT_EQ(ReadFile(stamp + QStringLiteral(".txt")), QByteArray(1024, 'a')) << log;
        EXPECT_EQ(ReadFile(stamp + QStringLiteral("-2.txt")), QByteArray(2048, 'b')) << log;
        EXPECT_EQ(ReadFile(stamp + QStringLiteral("-3.txt")), QByteArray(1500, 'c')) << log;
        const QByteArray now = ReadFile(name);
        EXPECT_TRUE(now.startsWith(name.startsWith(QLatin1String("Errorlog")) ? ErrorHeader : ActivityHeader))
            << log;
        EXPECT_TRUE(now.endsWith(" three\r\n")) << log;
        // The header of 11 or 12 lines plus the one new line: nothing of the earlier messages may
        // be left in the current log.
        EXPECT_EQ(now.count("\r\n"), name.startsWith(QLatin1String("Errorlog")) ? 12 : 13) << log;
    }
}

#ifdef __linux__
// The full log becomes its copy by a rename: the same file, not a copy of it.
TEST_F(Logs, RotationMovesTheFullLog)
{
    V.MaxLogFileSize = 1;
    WriteFile(QStringLiteral("EventLog.txt"), QByteArray(1024, 'a'));
    struct stat before { };
    ASSERT_EQ(::stat(QFile::encodeName(PathOf(QStringLiteral("EventLog.txt"))).constData(), &before), 0);
    DisplayMessage(QStringLiteral("next"));
    struct stat copy { };
    ASSERT_EQ(
        ::stat(QFile::encodeName(PathOf(QStringLiteral("EventLog 121826 1925.txt"))).constData(), &copy), 0);
    // A rename keeps the inode number; a copy made beside the original would have its own.
    EXPECT_EQ(copy.st_ino, before.st_ino);
}
#endif

TEST_F(Logs, LargeLimitDoesNotOverflow)
{
    // 3000000 * 1024 is 3072000000, above the signed 32-bit maximum of 2147483647. Wrapped, it
    // would be negative, and the log of 4096 bytes would seem to be over the limit.
    V.MaxLogFileSize = 3000000;  // 3 GB: beyond 32 bits once multiplied
    WriteFile(QStringLiteral("EventLog.txt"), QByteArray(4096, 'x'));
    WriteActivityLog(QStringLiteral("kept"), QString());
    EXPECT_TRUE(ReadFile(QStringLiteral("EventLog.txt")).startsWith(QByteArray(4096, 'x')));
}

TEST_F(Logs, ZeroLimitNeverRotates)
{
    V.MaxLogFileSize = 0;
    WriteFile(QStringLiteral("EventLog.txt"), QByteArray(100000, 'x'));
    WriteActivityLog(QStringLiteral("kept"), QString());
    // 55 columns of stamp and blank location, then the 6 bytes of "kept" and its line end. A log
    // that already has content gets no header.
    EXPECT_EQ(ReadFile(QStringLiteral("EventLog.txt")).size(), 100000 + 55 + 6);
}

TEST_F(Logs, FailingErrorLogStopsReporting)
{
    // A folder where the log should be: every write fails, and the report
    // of that failure fails once more, then stops.
    QDir(dir.path()).mkdir(QStringLiteral("Errorlog.txt"));
    WriteErrorLog(QStringLiteral("lost"), QString());
    EXPECT_TRUE(QFileInfo(PathOf(QStringLiteral("Errorlog.txt"))).isDir());
    // The failed attempts must leave no other file behind, hidden ones included.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList { QStringLiteral("Errorlog.txt") });
    // The log works again once the folder is gone.
    QDir(dir.path()).rmdir(QStringLiteral("Errorlog.txt"));
    // The stop holds just for the failing call: this write must go through, and the lost message
    // is not made up for.
    WriteErrorLog(QStringLiteral("kept"), QString());
    EXPECT_EQ(ReadFile(QStringLiteral("Errorlog.txt")),
        ErrorHeader + "12/18/2026 7:25:54 PM                                       kept\r\n");
}

TEST_F(Logs, FailingActivityLogReportsToErrorLog)
{
    QDir(dir.path()).mkdir(QStringLiteral("EventLog.txt"));
    DisplayMessage(QStringLiteral("x"));
    EXPECT_EQ(ReadFile(QStringLiteral("Errorlog.txt")),
        ErrorHeader
            + "12/18/2026 7:25:54 PM   Error Writing to Activity Log       "
              "Error #  1003 - File could not be written: EventLog.txt\r\n");
    // The row must appear even though its line could not be saved.
    EXPECT_EQ(
        ActivityRows().stringList(), QStringList { QStringLiteral("Fri, Dec 18, 2026 - 19:25:54 - x") });
}

TEST_F(Logs, EmptyMessageWritesNothing)
{
    // Not even the header may be written for an empty message.
    DisplayMessage(QString());
    EXPECT_EQ(ActivityRows().rowCount(), 0);
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("EventLog.txt"))));
}

TEST_F(Logs, ActivityListLengthRule)
{
    struct Case { int maxDisplay; int rowsBefore; int rowsAfter; };
    // A message removes at most one row, the oldest, and does so when the list already has
    // MaxDisplay rows or more. With 100 rows and a limit of 50 the list thus stays at 100 instead
    // of shrinking. An empty list has nothing to remove, so it grows to 1 even at limit 0.
    const Case cases[] = {
        {100, 99, 100},   // room left: grows
        {100, 100, 100},  // full: oldest removed
        {50, 100, 100},   // lowered below the rows: keeps its length
        {0, 0, 1},        // zero: nothing to remove, row still added
        {0, 3, 3},
        {-4, 2, 2},
    };
    for (const Case& c : cases) {
        QStringList rows;
        for (int i = 0; i < c.rowsBefore; ++i)
            rows << QStringLiteral("old %1").arg(i);
        ActivityRows().setStringList(rows);
        V.MaxDisplay = static_cast<qint16>(c.maxDisplay);
        DisplayMessage(QStringLiteral("new"));
        const QStringList after = ActivityRows().stringList();
        EXPECT_EQ(after.size(), c.rowsAfter) << c.maxDisplay << " " << c.rowsBefore;
        EXPECT_EQ(after.last(), QStringLiteral("Fri, Dec 18, 2026 - 19:25:54 - new"));
        // An unchanged length means that one row went for the new one, and it must have been "old
        // 0".
        if (c.rowsBefore > 0 && c.rowsAfter == c.rowsBefore) {
            EXPECT_EQ(after.first(), QStringLiteral("old 1"));
        }
    }
}

TEST_F(Logs, ControlCharactersBecomeBlanks)
{
    struct Case {
        QString text;
        QString line;
    };
    // Characters below 0x20 turn into one blank each, so CR LF gives two and columns do not move;
    // 0x7F stays. Otherwise a line break in a message would split its log line. A lone line feed
    // is not an empty message and is still written.
    const Case cases[] = {
        { QStringLiteral("Studio\r\nA [0003] Silence Detected"),
            QStringLiteral("Studio  A [0003] Silence Detected") },
        { QStringLiteral("Tab\there"), QStringLiteral("Tab here") },
        { QString::fromLatin1("a\x01\x1F\x7F z"), QString::fromLatin1("a  \x7F z") },
        { QStringLiteral("\n"), QStringLiteral(" ") },
    };
    for (const Case& c : cases) {
        QFile::remove(PathOf(QStringLiteral("EventLog.txt")));
        QFile::remove(PathOf(QStringLiteral("Errorlog.txt")));
        ActivityRows().setStringList({});
        DisplayMessage(c.text);
        WriteErrorLog(c.text, QStringLiteral("Loc\nation"));
        EXPECT_EQ(ActivityRows().stringList(),
            QStringList { QStringLiteral("Fri, Dec 18, 2026 - 19:25:54 - ") + c.line });
        EXPECT_EQ(ReadFile(QStringLiteral("EventLog.txt")),
            ActivityHeader + "Fri, Dec 18, 2026 - 19:25:54       " + QByteArray(20, ' ') + c.line.toLatin1()
                + "\r\n");
        // The location is treated alike: "Loc ation" has 9 characters and 27 blanks fill it to 36.
        EXPECT_EQ(ReadFile(QStringLiteral("Errorlog.txt")),
            ErrorHeader + "12/18/2026 7:25:54 PM   Loc ation" + QByteArray(27, ' ') + c.line.toLatin1()
                + "\r\n");
    }
}

TEST_F(Logs, RowAndLineShareOneClockRead)
{
    int reads = 0;
    Clock::Set([&reads] { return QDateTime(QDate(2026, 12, 18), QTime(19, 25, 54)).addSecs(reads++); });
    DisplayMessage(QStringLiteral("one"));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(
        ActivityRows().stringList(), QStringList { QStringLiteral("Fri, Dec 18, 2026 - 19:25:54 - one") });
    EXPECT_EQ(ReadFile(QStringLiteral("EventLog.txt")).mid(ActivityHeader.size(), 28),
        QByteArray("Fri, Dec 18, 2026 - 19:25:54"));
}

TEST_F(Logs, LogFollowsTheProgramFolder)
{
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    DisplayMessage(QStringLiteral("here"));
    // The path is set with its closing separator. The next message must go to the new folder and
    // start a log with its own header there, while the first log stays as it was.
    V.AppPath = QDir::toNativeSeparators(other.path()) + QDir::separator();
    DisplayMessage(QStringLiteral("there"));
    const QByteArray stamp = "Fri, Dec 18, 2026 - 19:25:54       " + QByteArray(20, ' ');
    EXPECT_EQ(ReadFile(QStringLiteral("EventLog.txt")), ActivityHeader + stamp + "here\r\n");
    QFile moved(other.filePath(QStringLiteral("EventLog.txt")));
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), ActivityHeader + stamp + "there\r\n");
}

TEST_F(Logs, LogChangedFromOutsideIsTakenAsItIsNow)
{
    const QByteArray stamp = "Fri, Dec 18, 2026 - 19:25:54       " + QByteArray(20, ' ');
    const QString log = PathOf(QStringLiteral("EventLog.txt"));
    struct Case {
        const char* name;
        std::function<void()> change;
        QByteArray after; // the log after the second line
        QByteArray moved; // old.txt
    };
    // Nothing about the log may be remembered between two messages. A file kept open would put
    // "two" into old.txt after the move, and a remembered header would be missing after the
    // deletion. The replaced file has content, so it gets no header.
    const Case cases[] = {
        { "moved away", [&] { QFile::rename(log, PathOf(QStringLiteral("old.txt"))); },
            ActivityHeader + stamp + "two\r\n", ActivityHeader + stamp + "one\r\n" },
        { "deleted", [&] { QFile::remove(log); }, ActivityHeader + stamp + "two\r\n", {} },
        { "replaced",
            [&] {
                QFile::remove(log);
                WriteFile(QStringLiteral("EventLog.txt"), "kept\r\n");
            },
            "kept\r\n" + stamp + "two\r\n", {} },
        { "appended to",
            [&] {
                // Closed when the lambda ends, which puts the note on disk before the next message
                // is written.
                QFile f(log);
                ASSERT_TRUE(f.open(QIODevice::Append));
                f.write("note\r\n");
            },
            ActivityHeader + stamp + "one\r\nnote\r\n" + stamp + "two\r\n", {} },
    };
    for (const Case& c : cases) {
        QFile::remove(log);
        QFile::remove(PathOf(QStringLiteral("old.txt")));
        DisplayMessage(QStringLiteral("one"));
        c.change();
        DisplayMessage(QStringLiteral("two"));
        EXPECT_EQ(ReadFile(QStringLiteral("EventLog.txt")), c.after) << c.name;
        EXPECT_EQ(ReadFile(QStringLiteral("old.txt")), c.moved) << c.name;
    }
}

TEST_F(Logs, StampsReadAsTheirFormats)
{
    // Every day of a leap year and a year before 2010, at hours around noon and midnight.
    for (const int year : { 2005, 2028 }) {
        // Minutes follow the day of the month and seconds the day of the year, so one- and
        // two-digit values both occur. Hours 0 and 12 are the ones where a 12-hour clock shows 12
        // with AM and PM.
        for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1)) {
            for (const int hour : { 0, 1, 11, 12, 13, 23 }) {
                const QDateTime t(d, QTime(hour, d.day() % 60, (d.dayOfYear() * 7) % 60));
                // The C locale gives English names whatever the language of the machine.
                ASSERT_EQ(ActivityStamp(t),
                    QLocale::c().toString(t, QStringLiteral("ddd, MMM dd, yyyy - HH:mm:ss")))
                    << d.toString(Qt::ISODate).toStdString();
                ASSERT_EQ(ErrorLogStamp(t), QLocale::c().toString(t, QStringLiteral("M/d/yyyy h:mm:ss AP")));
                ASSERT_EQ(FileStamp(t), QLocale::c().toString(t, QStringLiteral("MMddyy HHmm")));
            }
        }
    }
    // Month, day and hour have no leading zero here, but minutes and seconds do; the file stamp
    // below fills all its parts to two digits.
    EXPECT_EQ(
        ErrorLogStamp(QDateTime(QDate(2026, 1, 2), QTime(0, 5, 9))), QStringLiteral("1/2/2026 12:05:09 AM"));
    EXPECT_EQ(FileStamp(QDateTime(QDate(2005, 3, 4), QTime(7, 8))), QStringLiteral("030405 0708"));
}

} // namespace
