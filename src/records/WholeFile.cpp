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
    if (!QFile::exists(path)) {
        unreadable().remove(path);
        return {};
    }
    const QString copy = UnreadableCopyPath(path);
    if (QFile::exists(copy))
        QFile::remove(copy);
    if (!QFile::copy(path, copy))
        return MakeError(ErrFileWrite, QStringLiteral("copy of unreadable ") + nameOf(path));
    unreadable().remove(path);
    WriteErrorLog(QStringLiteral("Unreadable ") + nameOf(path) + QStringLiteral(" kept as ") + nameOf(copy),
        readLocation);
    return {};
}

} // namespace

bool ReadWhole(const QString& path, QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    bytes = f.readAll();
    return f.error() == QFileDevice::NoError;
}

AppError SaveWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return MakeError(ErrFileOpen, nameOf(path));
    const qint64 breakAt = fault() ? fault()(path, bytes.size()) : -1;
    if (breakAt >= 0) {
        f.write(bytes.constData(), qMin<qint64>(breakAt, bytes.size()));
        f.cancelWriting();
        return MakeError(ErrFileWrite, nameOf(path));
    }
    if (f.write(bytes) != bytes.size() || !f.commit())
        return MakeError(ErrFileWrite, nameOf(path));
    return {};
}

void SetSaveFault(SaveFault f)
{
    fault() = std::move(f);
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

AppError ReplaceFile(const QString& path, const QByteArray& bytes, const QString& readLocation)
{
    const AppError kept = keepUnreadableCopy(path, readLocation);
    if (kept.Number != ErrNone)
        return kept;
    return SaveWhole(path, bytes);
}
