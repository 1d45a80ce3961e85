#include "records/Logs.h"

#include "records/Clock.h"
#include "records/Cp1252.h"
#include "records/Variables.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace {

// One log file. The handle is kept open for appending while it still
// writes to the file at the log's path; size is what that file holds.
struct LogFile {
    LogFile(const QString& fileName, const QString& prefix)
        : name(fileName)
        , rotatedPrefix(prefix)
    {
    }
    const QString name;
    const QString rotatedPrefix;
    QFile file;
    QString path;
    qint64 size = 0;
    QString copyBase; // path of the last rotated copy, without number and extension
    int copyNumber = 1; // next copy of that minute; 1 has no number
};

LogFile& activityLog()
{
    static LogFile log(QStringLiteral("EventLog.txt"), QStringLiteral("EventLog "));
    return log;
}

LogFile& errorLog()
{
    static LogFile log(QStringLiteral("Errorlog.txt"), QStringLiteral("Errorlog "));
    return log;
}

LogSink& sink()
{
    static LogSink s;
    return s;
}

// The time stamps are built from the date and time alone: English names
// and fixed digits, whatever the system's settings.
constexpr const char* DayNames[] = { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" };
constexpr const char* MonthNames[]
    = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };

QString digits(int n, int width)
{
    return QString::number(n).rightJustified(width, QLatin1Char('0'));
}

QStringList commonHeadTop()
{
    const QString indent(19, QLatin1Char(' '));
    return {QString(13, QLatin1Char(' ')) + QStringLiteral("T A R V E L L E"),
            QString(),
            indent + QStringLiteral("Quellmark Monitor"),
            indent + QStringLiteral("Audio routing switcher monitoring"),
            indent + QStringLiteral("Activity and error logs"),
            QString(),
            QString()};
}

QString padded(const QString& s, qsizetype width)
{
    return s.size() >= width ? s : s + QString(width - s.size(), QLatin1Char(' '));
}

// Control characters become blanks: one event is one line.
QString oneLine(const QString& text)
{
    const auto isControl = [](QChar c) { return c.unicode() < 0x20; };
    if (std::none_of(text.cbegin(), text.cend(), isControl))
        return text;
    QString s = text;
    for (QChar& c : s)
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    return s;
}

QByteArray encoded(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += ToCp1252(line) + "\r\n";
    return bytes;
}

void closeLog(LogFile& log)
{
    log.file.close();
    log.path.clear();
    log.size = 0;
}

bool openLog(LogFile& log, const QString& path, QIODevice::OpenMode extra)
{
    closeLog(log);
    log.file.setFileName(path);
    if (!log.file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered | extra))
        return false;
    log.path = path;
    log.size = log.file.size();
    return true;
}

// Nothing moved, deleted or changed the file at path since our last line.
bool stillOurs(const LogFile& log, const QString& path)
{
    if (!log.file.isOpen() || log.path != path)
        return false;
    const QFileInfo info(path);
    const qint64 size = info.size(); // one look at the file; exists() then reuses it
    return info.exists() && size == log.size;
}

// Opens the file at path as it is now; a missing file leaves the log
// closed. False when it is there but cannot be opened.
bool reopen(LogFile& log, const QString& path)
{
    closeLog(log);
    return !QFileInfo::exists(path) || openLog(log, path, {});
}

bool writeBytes(LogFile& log, const QByteArray& bytes)
{
    if (!log.file.isOpen())
        return false;
    const qint64 n = log.file.write(bytes);
    if (n != bytes.size() || !log.file.flush()) {
        closeLog(log);
        return false;
    }
    log.size += n;
    return true;
}

bool startLog(LogFile& log, const QStringList& header)
{
    return openLog(log, AppFile(log.name), QIODevice::Truncate) && writeBytes(log, encoded(header));
}

// The first name no file has: "EventLog MMDDYY HHMM.txt", then "-2", "-3"
// and on within the same minute.
QString freeCopyPath(LogFile& log, const QString& stamp)
{
    const QString base = AppFile(log.rotatedPrefix + stamp);
    if (base != log.copyBase) {
        log.copyBase = base;
        log.copyNumber = 1;
    }
    for (;; ++log.copyNumber) {
        const QString number = log.copyNumber == 1 ? QString() : QStringLiteral("-%1").arg(log.copyNumber);
        const QString copy = base + number + QStringLiteral(".txt");
        if (!QFileInfo::exists(copy))
            return copy;
    }
}

bool isFull(const LogFile& log)
{
    return log.file.isOpen() && V.MaxLogFileSize > 0 && log.size >= qint64(V.MaxLogFileSize) * 1024;
}

// Moves the full log to its copy; false when it stays where it is.
bool rotate(LogFile& log, const QString& path, const QDateTime& moment)
{
    closeLog(log);
    return QFile::rename(path, freeCopyPath(log, FileStamp(moment)));
}

// Appends one line: rotates the log by size first, and starts it with its
// header when it is missing. False when the line could not be written.
bool appendLine(LogFile& log, void (*createLog)(), const QString& line, const QDateTime& moment)
{
    if (sink()) {
        sink()(log.name, line);
        return true;
    }
    const QString path = AppFile(log.name);
    if (!stillOurs(log, path) && !reopen(log, path))
        return false;
    if (isFull(log) && !rotate(log, path, moment))
        return false;
    if (!log.file.isOpen())
        createLog();
    if (!log.file.isOpen() && !openLog(log, path, {}))
        return false; // the header failed, and so does the line
    return writeBytes(log, ToCp1252(line) + "\r\n");
}

bool writingErrorLog = false;

void writeErrorLine(const QString& Message, const QString& Location, const QDateTime& moment)
{
    const QString line = padded(padded(ErrorLogStamp(moment), 24) + Location, 60) + Message;
    const bool ok = appendLine(errorLog(), CreateErrorLog, line, moment);
    if (ok || writingErrorLog)
        return; // a failing error log does not report its own failure twice
    writingErrorLog = true;
    ReportError(QStringLiteral("Error Writing to Error Log"), QStringLiteral("File Error"),
        MakeError(ErrFileWrite, errorLog().name));
    writingErrorLog = false;
}

// Message and Detail are single lines already; stamp is moment's activity stamp.
void writeActivityLine(
    const QString& Message, const QString& Detail, const QString& stamp, const QDateTime& moment)
{
    const QString line = padded(padded(stamp, 35) + Detail, 55) + Message;
    const bool ok = Detail.size() <= 20 && appendLine(activityLog(), CreateActivityLog, line, moment);
    if (!ok)
        ReportError(QStringLiteral("Error Writing to Activity Log"), QStringLiteral("File Error"),
            MakeError(Detail.size() > 20 ? ErrTooLong : ErrFileWrite, activityLog().name));
}

void addRow(const QString& row)
{
    QStringListModel& rows = ActivityRows();
    const int count = rows.rowCount();
    if (count > 0 && count >= V.MaxDisplay)
        rows.removeRows(0, 1);
    const int at = rows.rowCount();
    if (!rows.insertRows(at, 1)) {
        ReportError(QStringLiteral("Error Displaying Message "), QStringLiteral("Display Error"),
            MakeError(ErrBadIndex));
    } else {
        rows.setData(rows.index(at), row);
    }
}

} // namespace

QString AppFile(const QString& name)
{
    return V.AppPath + name;
}

QString ActivityStamp(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime c = t.time();
    if (!d.isValid() || !c.isValid())
        return {};
    return QLatin1String(DayNames[d.dayOfWeek() - 1]) + QStringLiteral(", ")
        + QLatin1String(MonthNames[d.month() - 1]) + QLatin1Char(' ') + digits(d.day(), 2)
        + QStringLiteral(", ") + digits(d.year(), 4) + QStringLiteral(" - ") + digits(c.hour(), 2)
        + QLatin1Char(':') + digits(c.minute(), 2) + QLatin1Char(':') + digits(c.second(), 2);
}

QString ErrorLogStamp(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime c = t.time();
    if (!d.isValid() || !c.isValid())
        return {};
    const int hour = c.hour() % 12 == 0 ? 12 : c.hour() % 12;
    return digits(d.month(), 1) + QLatin1Char('/') + digits(d.day(), 1) + QLatin1Char('/')
        + digits(d.year(), 4) + QLatin1Char(' ') + digits(hour, 1) + QLatin1Char(':') + digits(c.minute(), 2)
        + QLatin1Char(':') + digits(c.second(), 2)
        + (c.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

QString FileStamp(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime c = t.time();
    if (!d.isValid() || !c.isValid())
        return {};
    return digits(d.month(), 2) + digits(d.day(), 2) + digits(d.year() % 100, 2) + QLatin1Char(' ')
        + digits(c.hour(), 2) + digits(c.minute(), 2);
}

void ReportError(const QString& Location, const QString& /*Caption*/, const AppError& err)
{
    const QString sign = err.Number < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    const QString number = QString::number(err.Number < 0 ? -qint64(err.Number) : qint64(err.Number));
    WriteErrorLog(QStringLiteral("Error # ") + sign + number + QStringLiteral(" - ") + err.Description, Location);
}

void CreateErrorLog()
{
    QStringList lines = commonHeadTop();
    lines << QStringLiteral("ZAL Quellmark Monitor Error Logfile") << QString()
          << QStringLiteral(" DATE     TIME           LOCATION                      MESSAGE DESCRIPTION")
          << QString(80, QLatin1Char('-'));
    startLog(errorLog(), lines); // failures are dropped
}

void CreateActivityLog()
{
    QStringList lines = commonHeadTop();
    lines << QStringLiteral("ZAL Quellmark Monitor Logfile") << QString::fromLatin1(VersionText) << QString()
          << QStringLiteral(" DATE              TIME             MESSAGE DESCRIPTION")
          << QString(80, QLatin1Char('-'));
    if (!startLog(activityLog(), lines))
        ReportError(QStringLiteral("Error Creating Activity Log"), QStringLiteral("File Error"),
            MakeError(ErrFileWrite, activityLog().name));
}

void WriteErrorLog(const QString& Message, const QString& Location)
{
    writeErrorLine(oneLine(Message), oneLine(Location), Clock::Now());
}

void WriteActivityLog(const QString& Message, const QString& Detail)
{
    const QDateTime now = Clock::Now();
    writeActivityLine(oneLine(Message), oneLine(Detail), ActivityStamp(now), now);
}

QStringListModel& ActivityRows()
{
    static QStringListModel rows;
    return rows;
}

void DisplayMessage(const QString& Message)
{
    if (Message.isEmpty())
        return;
    const QString text = oneLine(Message);
    const QDateTime now = Clock::Now();
    const QString stamp = ActivityStamp(now);
    addRow(stamp + QStringLiteral(" - ") + text);
    writeActivityLine(text, QString(), stamp, now);
}

void ResetLogs()
{
    for (LogFile* log : { &activityLog(), &errorLog() }) {
        closeLog(*log);
        log->copyBase.clear();
        log->copyNumber = 1;
    }
    sink() = nullptr;
}

void SendLogLinesTo(LogSink s)
{
    sink() = std::move(s);
}
