#pragma once
// Logs, error reporting and the activity list.

#include "Errors.h"

#include <QString>
#include <QStringListModel>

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

// Appends Windows-1252 lines, each ending in CR LF. False on failure.
bool AppendLines(const QString& path, const QStringList& lines, bool truncate = false);
// The full path of a file in AppPath.
QString AppFile(const QString& name);

// The configuration file zalconfig.ini. ReadConfigFile ends, when the file
// was read or is missing, with the main window's UpdateOutputs.
bool ReadConfigFile();
bool WriteConfigFile();
// True for four dot-separated parts; the normalised address is left in
// ParsedIPAddress.
bool ValidateIPAddress(const QString& Text);

// The events file ZALEvents.dat: the schedules of all outputs.
void ReadEventsFile();
void WriteEventsFile();

// The shows file ZALShows.dat (shows and silence-monitor pool) and the
// dated text list of the shows.
void ReadShowsFile();
void WriteShowsFile();
void PrintShowList();
