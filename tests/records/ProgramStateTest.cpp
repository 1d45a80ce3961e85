/*
 * Tests that one reset call undoes the shared state a run leaves behind, and that log lines can be
 * diverted from their files to a callback. The first test dirties the variables, the save faults,
 * the main window, the program folder and the log sink, calls ResetProgramState, then checks the
 * parts and saves and logs once more. Order matters there: the row is logged before the sink is
 * set, so the event log file is really open when the reset comes.
 */
#include "records/AppFolder.h"
#include "records/Clock.h"
#include "records/Logs.h"
#include "records/ProgramState.h"
#include "records/Variables.h"
#include "records/WholeFile.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

class ProgramState : public TestEnv {
protected:
    // Handles of this process open on a file of that name.
    static int OpenHandles(const QString& name)
    {
        int n = 0;
        // The entries are links to what the descriptors have open, so a target ending in a slash
        // and the name counts as one handle. Without /proc the result is 0, which is why the test
        // looks for the folder before it expects 1.
        const QDir fds(QStringLiteral("/proc/self/fd"));
        for (const QString& fd : fds.entryList(QDir::Files | QDir::System))
            if (QFile::symLinkTarget(fds.filePath(fd)).endsWith(QLatin1Char('/') + name))
                ++n;
        return n;
    }
};

TEST_F(ProgramState, OneCallPutsBackEveryPart)
{
    V.OutputCount = 7;
    V.MaxDisplay = 100;
    DisplayMessage(QStringLiteral("row"));
    MarkUnreadable(PathOf(QStringLiteral("zalconfig.ini")));
    SetSaveFault([](const QString&, qint64) { return qint64(0); });
    SetFlushFault([](const QString&) { return true; });
    RecorderWindow other;
    SetMainWindow(&other);
    SetProgramFolder(QStringLiteral("/nowhere"));
    QStringList caught;
    SendLogLinesTo([&caught](const QString&, const QString& line) { caught << line; });
    if (QDir(QStringLiteral("/proc/self/fd")).exists()) {
        EXPECT_EQ(OpenHandles(QStringLiteral("EventLog.txt")), 1);
    }

    ResetProgramState();

    EXPECT_EQ(V.OutputCount, 0);
    EXPECT_EQ(ActivityRows().rowCount(), 0);
    EXPECT_FALSE(IsMarkedUnreadable(PathOf(QStringLiteral("zalconfig.ini"))));
    EXPECT_EQ(ProgramFolder(),
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator());
    // The fixture holds the clock at this date, as the stamps in the next test show, and the reset
    // has to let go of it.
    EXPECT_NE(Clock::Now().date(), QDate(2026, 12, 18));
    EXPECT_NE(&MainWindow(), &other);
    if (QDir(QStringLiteral("/proc/self/fd")).exists()) {
        EXPECT_EQ(OpenHandles(QStringLiteral("EventLog.txt")), 0);
    }
    // Saves and log lines reach their files again.
    V.AppPath = Folder();
    EXPECT_EQ(SaveWhole(PathOf(QStringLiteral("saved.dat")), "abc").Number, ErrNone);
    EXPECT_EQ(ReadFile(QStringLiteral("saved.dat")), QByteArray("abc"));
    WriteErrorLog(QStringLiteral("to the file"), QString());
    EXPECT_TRUE(caught.isEmpty());
    EXPECT_TRUE(ReadFile(QStringLiteral("Errorlog.txt")).endsWith("to the file\r\n"));
}

TEST_F(ProgramState, LinesGoToTheSinkWhileItIsSet)
{
    QStringList caught;
    SendLogLinesTo(
        [&caught](const QString& log, const QString& line) { caught << log + QLatin1Char('|') + line; });
    V.MaxLogFileSize = 1;
    DisplayMessage(QStringLiteral("event"));
    WriteErrorLog(QStringLiteral("error"), QStringLiteral("Here"));
    // An empty function turns the sink off. It has to go before caught, which the lambda holds by
    // reference, leaves scope.
    SendLogLinesTo({});
    EXPECT_EQ(caught,
        (QStringList { QStringLiteral("EventLog.txt|Fri, Dec 18, 2026 - 19:25:54")
                + QString(27, QLatin1Char(' ')) + QStringLiteral("event"),
            QStringLiteral("Errorlog.txt|12/18/2026 7:25:54 PM   Here") + QString(32, QLatin1Char(' '))
                + QStringLiteral("error") }));
    EXPECT_TRUE(QDir(Folder()).entryList(QDir::Files).isEmpty());
}

} // namespace
