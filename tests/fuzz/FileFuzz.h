#pragma once
// Shared by the file reader fuzz targets: a program folder of their own,
// the input written as the file, and the check that what a reader took in
// is written out so that it reads back the same.


#include "records/Variables.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>

namespace FileFuzz {

// In memory where the machine offers it: the readers and writers open and
// close their files on every run.
inline const QString& Folder()
{
    static QTemporaryDir dir(QFile::exists(QStringLiteral("/dev/shm"))
            ? QStringLiteral("/dev/shm/qm-fuzz-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/qm-fuzz-XXXXXX"));
    static const QString folder = dir.path() + QLatin1Char('/');
    return folder;
}

inline void Put(const QString& name, const QByteArray& bytes)
{
    QFile f(Folder() + name);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

inline QByteArray Get(const QString& name)
{
    QFile f(Folder() + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads input as the file name and writes it back: the file written reads
// back the same. Start values that the reader normalises settle after one
// round, so the second and third files written must be the same.
inline void ReadBackStable(const QString& name, const QByteArray& input, const std::function<void()>& setUp,
    const std::function<void()>& read, const std::function<void()>& write)
{
    QByteArray previous = input;
    for (int round = 0; round < 3; ++round) {
        setUp();
        Put(name, previous);
        read();
        QFile::remove(Folder() + name);
        write();
        const QByteArray written = Get(name);
        if (written.isEmpty())
            return; // the writer refused what was read
        if (round == 2 && written != previous)
            std::abort();
        previous = written;
    }
}

} // namespace FileFuzz
