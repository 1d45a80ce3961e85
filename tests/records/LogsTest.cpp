#include "records/Logs.h"
#include "records/Variables.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>

namespace {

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
    const Case cases[] = {{0, "Error #  0 - "}, {-5, "Error # -5 - "}, {57, "Error #  57 - "}};
    for (const Case& c : cases) {
        QFile::remove(PathOf(QStringLiteral("Errorlog.txt")));
        ReportError(QStringLiteral("Relay States Length Error"), QString(), {c.number, QString()});
        const QByteArray log = ReadFile(QStringLiteral("Errorlog.txt"));
        EXPECT_TRUE(log.endsWith(QByteArray(QByteArray(c.expected) + "\r\n"))) << c.number << log.constData();
        EXPECT_EQ(log.mid(ErrorHeader.size() + 24, 25), QByteArray("Relay States Length Error"));
    }
}

TEST_F(Logs, LongLocationIsNotCut)
{
    const QString location(50, QLatin1Char('L'));
    WriteErrorLog(QStringLiteral("M"), location);
    const QByteArray log = ReadFile(QStringLiteral("Errorlog.txt"));
    EXPECT_TRUE(log.endsWith(QByteArray(QByteArray(50, 'L') + "M\r\n")));
}

TEST_F(Logs, RotatesAtExactlyTheLimit)
{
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

TEST_F(Logs, SecondRotationInTheSameMinuteReplacesTheCopy)
{
    V.MaxLogFileSize = 1;
    WriteFile(QStringLiteral("Errorlog.txt"), QByteArray(1024, 'a'));
    WriteErrorLog(QStringLiteral("one"), QString());
    WriteFile(QStringLiteral("Errorlog.txt"), QByteArray(2048, 'b'));
    WriteErrorLog(QStringLiteral("two"), QString());
    EXPECT_EQ(ReadFile(QStringLiteral("Errorlog 121826 1925.txt")), QByteArray(2048, 'b'));
}

TEST_F(Logs, LargeLimitDoesNotOverflow)
{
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
    EXPECT_EQ(ReadFile(QStringLiteral("EventLog.txt")).size(), 100000 + 55 + 6);
}

TEST_F(Logs, FailingErrorLogStopsReporting)
{
    // A folder where the log should be: every write fails.
    QDir(dir.path()).mkdir(QStringLiteral("Errorlog.txt"));
    WriteErrorLog(QStringLiteral("lost"), QString());  // returns instead of reporting without end
    SUCCEED();
}

TEST_F(Logs, FailingActivityLogReportsToErrorLog)
{
    QDir(dir.path()).mkdir(QStringLiteral("EventLog.txt"));
    DisplayMessage(QStringLiteral("x"));
    EXPECT_TRUE(ReadFile(QStringLiteral("Errorlog.txt")).contains("Error Writing to Activity Log"));
    EXPECT_EQ(ActivityRows().rowCount(), 1);
}

TEST_F(Logs, EmptyMessageWritesNothing)
{
    DisplayMessage(QString());
    EXPECT_EQ(ActivityRows().rowCount(), 0);
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("EventLog.txt"))));
}

TEST_F(Logs, ActivityListLengthRule)
{
    struct Case { int maxDisplay; int rowsBefore; int rowsAfter; };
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
        if (c.rowsBefore > 0 && c.rowsAfter == c.rowsBefore) {
            EXPECT_EQ(after.first(), QStringLiteral("old 1"));
        }
    }
}

} // namespace
