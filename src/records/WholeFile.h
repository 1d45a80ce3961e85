#pragma once
// Files read and written whole. A save writes the new content beside the old
// file, which is replaced by a rename only once everything is written and
// flushed. A file that could not be read whole is kept as a copy before it
// is first rewritten.

#include "records/Errors.h"

#include <QByteArray>
#include <QString>
#include <functional>

// The whole content of the file at path; false when it cannot be read.
bool ReadWhole(const QString& path, QByteArray& bytes);

// Replaces the file at path by bytes. On failure the old file is untouched.
AppError SaveWhole(const QString& path, const QByteArray& bytes);

// Test seams. SaveFault: for a save of size bytes to path, the offset at
// which the write breaks off, or -1 when it does not. FlushFault: true when
// the flush of the save to path fails. An empty function clears either.
using SaveFault = std::function<qint64(const QString& path, qint64 size)>;
void SetSaveFault(SaveFault fault);
using FlushFault = std::function<bool(const QString& path)>;
void SetFlushFault(FlushFault fault);

// The file at path was not read whole.
void MarkUnreadable(const QString& path);
bool IsMarkedUnreadable(const QString& path);
// Name of the kept copy: the file name, " unreadable " and "MMDDYY HHMM".
QString UnreadableCopyPath(const QString& path);

// One of the program's record files in AppPath and the locations its
// read and write errors are reported at.
struct RecordsFile {
    QString Name;
    QString ReadLocation;
    QString WriteLocation;
};
QString RecordsPath(const RecordsFile& file);
// A read error: reported at ReadLocation, the file marked unreadable.
void ReportUnreadable(const RecordsFile& file, const AppError& err);
// The writers' tail: composes the content, keeps a marked file as its copy
// (with an error-log line at ReadLocation), replaces the file by the content,
// and reports any failure at WriteLocation, leaving the file as it was.
// Nothing is replaced when the copy fails.
bool SaveRecordsFile(const RecordsFile& file, const std::function<AppError(QByteArray&)>& compose);

// No marks, no seams.
void ResetWholeFiles();
