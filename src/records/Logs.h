#pragma once
// The activity and error logs, error reporting and the activity list.

#include "records/Errors.h"

#include <QDateTime>
#include <QString>
#include <QStringListModel>
#include <functional>

// One line in Errorlog.txt for the current error (err), at Location.
void ReportError(const QString& Location, const QString& Caption, const AppError& err = {});
void WriteErrorLog(const QString& Message, const QString& Location);
void WriteActivityLog(const QString& Message, const QString& Detail);
void CreateActivityLog();
void CreateErrorLog();
// A time-stamped row in the activity list and a line in EventLog.txt.
void DisplayMessage(const QString& Message);

// The rows of the main window's activity list (lstDisplay).
QStringListModel& ActivityRows();

// Texts of the log lines, from a given moment.
QString ActivityStamp(const QDateTime& t);   // "ddd, mmm dd, yyyy - hh:mm:ss"
QString ErrorLogStamp(const QDateTime& t);   // short date, then long time
QString FileStamp(const QDateTime& t);       // "MMDDYY HHMM"

// The full path of a file in AppPath.
QString AppFile(const QString& name);

// Each log stays open between lines while it is the file at its path.
// Closes both and forgets their rotated copies; lines go to the files.
void ResetLogs();

// Test seam: every log line (without its line end) goes to sink instead
// of a file, with the log's file name; no header, no rotation. An empty
// function sends the lines to the files again.
using LogSink = std::function<void(const QString& logName, const QString& line)>;
void SendLogLinesTo(LogSink sink);
