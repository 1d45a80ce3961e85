/*
 * Reads and replaces files whole, and remembers by path which ones could not be read.
 * ReportUnreadable sets the mark, and the next SaveRecordsFile for that path copies the old file
 * aside before replacing it. The marks and the two test seams are shared by the whole process
 * until ResetWholeFiles clears them.
 */
#include "records/WholeFile.h"

#include "records/Clock.h"
#include "records/Logs.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace {

SaveFault& fault()
{
    static SaveFault f;
    return f;
}

FlushFault& flushFault()
{
    static FlushFault f;
    return f;
}

QSet<QString>& unreadable()
{
    static QSet<QString> paths;
    return paths;
}

QString nameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// Copies a marked file aside. The mark goes once the copy exists.
AppError keepUnreadableCopy(const QString& path, const QString& readLocation)
{
    if (!unreadable().contains(path))
        return {};
    // With the file gone there is nothing to keep. Dropping the mark stops a later file at this
    // path from being copied as unreadable.
    if (!QFile::exists(path)) {
        unreadable().remove(path);
        return {};
    }
    const QString copy = UnreadableCopyPath(path);
    // QFile::copy refuses to overwrite, and the stamp in the name only goes down to minutes, so a
    // second copy within the same minute would fail without this removal.
    if (QFile::exists(copy))
        QFile::remove(copy);
    // The mark stays set on failure, so the next save tries the copy again.
    if (!QFile::copy(path, copy))
        return MakeError(ErrFileWrite, QStringLiteral("copy of unreadable ") + nameOf(path));
    unreadable().remove(path);
    WriteErrorLog(QStringLiteral("Unreadable ") + nameOf(path) + QStringLiteral(" kept as ") + nameOf(copy),
        readLocation);
    return {};
}

// Everything written and flushed: a full disk shows here, before the commit.
bool writtenWhole(QSaveFile& f, const QString& path, const QByteArray& bytes)
{
    // A break offset of 10 for 100 bytes writes 10 and then fails; -1 writes all 100. Any offset
    // from 0 up fails the save, even one at or past the end.
    const qint64 breakAt = fault() ? fault()(path, bytes.size()) : -1;
    const qint64 n = breakAt >= 0 ? qMin<qint64>(breakAt, bytes.size()) : bytes.size();
    if (f.write(bytes.constData(), n) != n || breakAt >= 0)
        return false;
    const bool flushed = f.flush() && !(flushFault() && flushFault()(path));
    return flushed && f.error() == QFileDevice::NoError;
}

} // namespace

bool ReadWhole(const QString& path, QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // readAll has no failure result of its own, so error() decides. After a false return, bytes
    // may hold part of the content.
    bytes = f.readAll();
    return f.error() == QFileDevice::NoError;
}

AppError SaveWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return MakeError(ErrFileOpen, nameOf(path));
    if (!writtenWhole(f, path, bytes)) {
        f.cancelWriting();
        return MakeError(ErrFileWrite, nameOf(path));
    }
    // The rename happens here; until commit succeeds the old file stays in place.
    if (!f.commit())
        return MakeError(ErrFileWrite, nameOf(path));
    return {};
}

void SetSaveFault(SaveFault f)
{
    fault() = std::move(f);
}

void SetFlushFault(FlushFault f)
{
    flushFault() = std::move(f);
}

void MarkUnreadable(const QString& path)
{
    unreadable().insert(path);
}

bool IsMarkedUnreadable(const QString& path)
{
    return unreadable().contains(path);
}

QString UnreadableCopyPath(const QString& path)
{
    return path + QStringLiteral(" unreadable ") + FileStamp(Clock::Now());
}

QString RecordsPath(const RecordsFile& file)
{
    return AppFile(file.Name);
}

void ReportUnreadable(const RecordsFile& file, const AppError& err)
{
    ReportError(file.ReadLocation, QStringLiteral("File Error"), err);
    MarkUnreadable(RecordsPath(file));
}

bool SaveRecordsFile(const RecordsFile& file, const std::function<AppError(QByteArray&)>& compose)
{
    const QString path = RecordsPath(file);
    QByteArray bytes;
    AppError err = compose(bytes);
    // Each step runs only if the one before succeeded. Composing comes first, so a refused content
    // leaves both the file and its mark alone.
    if (err.Number == ErrNone)
        err = keepUnreadableCopy(path, file.ReadLocation);
    if (err.Number == ErrNone)
        err = SaveWhole(path, bytes);
    if (err.Number == ErrNone)
        return true;
    ReportError(file.WriteLocation, QStringLiteral("File Error"), err);
    return false;
}

void ResetWholeFiles()
{
    unreadable().clear();
    fault() = nullptr;
    flushFault() = nullptr;
}
