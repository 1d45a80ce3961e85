#include "records/Logs.h"

#include "records/Clock.h"
#include "records/Cp1252.h"
#include "records/Variables.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

const QString ActivityLogName = QStringLiteral("EventLog.txt");
const QString ErrorLogName = QStringLiteral("Errorlog.txt");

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

QString padded(const QString& s, int width)
{
    return s.size() >= width ? s : s + QString(width - s.size(), QLatin1Char(' '));
}

// Appends one line to a log: rotates it by size first, and creates it with
// its header when it is missing. False when the line could not be written.
bool AppendToLog(const QString& name, const QString& rotatedPrefix, void (*createLog)(), const QString& line)
{
    const QString path = AppFile(name);
    const QFileInfo log(path);
    bool exists = log.exists();
    if (exists && V.MaxLogFileSize > 0 && log.size() >= qint64(V.MaxLogFileSize) * 1024) {
        const QString copy = AppFile(rotatedPrefix + FileStamp(Clock::Now()) + QStringLiteral(".txt"));
        if (QFile::exists(copy) && !QFile::remove(copy))
            return false;
        if (!QFile::copy(path, copy) || !QFile::remove(path))
            return false;
        exists = false;
    }
    if (!exists)
        createLog();
    return AppendLines(path, {line});
}

bool writingErrorLog = false;

} // namespace

QString AppFile(const QString& name)
{
    return V.AppPath + name;
}

QString ActivityStamp(const QDateTime& t)
{
    return QLocale::c().toString(t, QStringLiteral("ddd, MMM dd, yyyy - HH:mm:ss"));
}

QString ErrorLogStamp(const QDateTime& t)
{
    return QLocale::c().toString(t, QStringLiteral("M/d/yyyy h:mm:ss AP"));
}

QString FileStamp(const QDateTime& t)
{
    return QLocale::c().toString(t, QStringLiteral("MMddyy HHmm"));
}

bool AppendLines(const QString& path, const QStringList& lines, bool truncate)
{
    QFile f(path);
    const auto mode = QIODevice::WriteOnly | (truncate ? QIODevice::Truncate : QIODevice::Append);
    if (!f.open(mode))
        return false;
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += ToCp1252(line) + "\r\n";
    const bool ok = f.write(bytes) == bytes.size();
    f.close();
    return ok && f.error() == QFileDevice::NoError;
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
    AppendLines(AppFile(ErrorLogName), lines, true);  // failures are dropped
}

void CreateActivityLog()
{
    QStringList lines = commonHeadTop();
    lines << QStringLiteral("ZAL Quellmark Monitor Logfile") << QString::fromLatin1(VersionText) << QString()
          << QStringLiteral(" DATE              TIME             MESSAGE DESCRIPTION")
          << QString(80, QLatin1Char('-'));
    if (!AppendLines(AppFile(ActivityLogName), lines, true))
        ReportError(QStringLiteral("Error Creating Activity Log"), QStringLiteral("File Error"),
                    MakeError(ErrFileWrite, ActivityLogName));
}

void WriteErrorLog(const QString& Message, const QString& Location)
{
    const QString line = padded(padded(ErrorLogStamp(Clock::Now()), 24) + Location, 60) + Message;
    const bool ok = AppendToLog(ErrorLogName, QStringLiteral("Errorlog "), CreateErrorLog, line);
    if (ok || writingErrorLog)
        return;  // a failing error log does not report its own failure twice
    writingErrorLog = true;
    ReportError(QStringLiteral("Error Writing to Error Log"), QStringLiteral("File Error"),
                MakeError(ErrFileWrite, ErrorLogName));
    writingErrorLog = false;
}

void WriteActivityLog(const QString& Message, const QString& Detail)
{
    const QString line = padded(padded(ActivityStamp(Clock::Now()), 35) + Detail, 55) + Message;
    const bool ok = Detail.size() <= 20
        && AppendToLog(ActivityLogName, QStringLiteral("EventLog "), CreateActivityLog, line);
    if (!ok)
        ReportError(QStringLiteral("Error Writing to Activity Log"), QStringLiteral("File Error"),
                    MakeError(Detail.size() > 20 ? ErrTooLong : ErrFileWrite, ActivityLogName));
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
    QStringListModel& rows = ActivityRows();
    const QString row = ActivityStamp(Clock::Now()) + QStringLiteral(" - ") + Message;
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
    WriteActivityLog(Message, QString());
}
