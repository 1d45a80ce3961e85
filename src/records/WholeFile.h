#pragma once
// Files read and written whole. A save writes the new content beside the old
// file, which is replaced by a rename only once everything is written. A file
// that could not be read whole is kept as a copy before it is first rewritten.

#include "records/Errors.h"

#include <QByteArray>
#include <QString>
#include <functional>

// The whole content of the file at path; false when it cannot be read.
bool ReadWhole(const QString& path, QByteArray& bytes);

// Replaces the file at path by bytes. On failure the old file is untouched.
AppError SaveWhole(const QString& path, const QByteArray& bytes);

// Test seam: for a save of size bytes to path, the offset at which the
// write breaks off, or -1 when it does not. An empty function clears it.
using SaveFault = std::function<qint64(const QString& path, qint64 size)>;
void SetSaveFault(SaveFault fault);

// The file at path was not read whole.
void MarkUnreadable(const QString& path);
bool IsMarkedUnreadable(const QString& path);
// Name of the kept copy: the file name, " unreadable " and "MMDDYY HHMM".
QString UnreadableCopyPath(const QString& path);

// Keeps a marked file as its copy (with an error-log line at readLocation),
// then saves bytes in its place. Nothing is replaced when the copy fails.
AppError ReplaceFile(const QString& path, const QByteArray& bytes, const QString& readLocation);
