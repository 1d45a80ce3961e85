#pragma once
// Helpers of the file tests: the hand-made fixtures and the error log.

#include "records/WholeFile.h"
#include "support/TestEnv.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// A file of tests/records/fixtures.
inline QByteArray Fixture(const char* name)
{
    QFile f(QStringLiteral(QM_FIXTURE_DIR "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A hex listing of the fixtures folder: '#' starts a comment line.
inline QByteArray FixtureListing(const char* name)
{
    QByteArray hex;
    for (const QByteArray& line : Fixture(name).split('\n'))
        if (!line.trimmed().startsWith('#'))
            hex += line;
    return Hex(hex.constData());
}

inline QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of an error log after its header, each without the columns of
// its time stamp: the location filled to 36 columns, then the message.
inline std::vector<std::string> ErrorEntries(const QByteArray& log)
{
    QList<QByteArray> lines = log.split('\n').mid(11);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    std::vector<std::string> entries;
    for (const QByteArray& line : lines)
        entries.push_back(line.mid(24).chopped(1).toStdString());
    return entries;
}

// An error-log entry as ErrorEntries gives it.
inline std::string Entry(const char* location, const QString& message)
{
    return QString(QString::fromLatin1(location).leftJustified(36) + message).toStdString();
}

class FileTest : public TestEnv {
protected:
    int ErrorLines(const char* location) const
    {
        return int(ReadFile(QStringLiteral("Errorlog.txt")).count(QByteArray(QByteArray("   ") + location)));
    }
    std::vector<std::string> ErrorEntries() const
    {
        return ::ErrorEntries(ReadFile(QStringLiteral("Errorlog.txt")));
    }
};

// Breaks save off at every byte offset of what it writes, then at its
// flush: the file at path still holds its old content whole. Unbroken, it
// then holds after.
template <typename Save> void ExpectOldOrNewWhole(const QString& path, const QByteArray& after, Save save)
{
    const QByteArray before = FileBytes(path);
    const QDir folder = QFileInfo(path).absoluteDir();
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);
    for (qint64 k = 0; k <= after.size(); ++k) {
        qint64 size = -1;
        SetSaveFault([&](const QString&, qint64 n) {
            size = n;
            return k;
        });
        save();
        SetSaveFault({});
        ASSERT_EQ(size, after.size());
        ASSERT_EQ(FileBytes(path), before) << "break at " << k;
    }
    // A flush that fails (a full disk) leaves it whole too.
    SetFlushFault([](const QString&) { return true; });
    save();
    SetFlushFault({});
    ASSERT_EQ(FileBytes(path), before) << "flush fails";
    // Nothing is left beside the file but what was there (and the error log).
    QStringList left = folder.entryList(QDir::Files | QDir::Hidden);
    left.removeAll(QStringLiteral("Errorlog.txt"));
    QStringList had = files;
    had.removeAll(QStringLiteral("Errorlog.txt"));
    EXPECT_EQ(left, had);
    save();
    EXPECT_EQ(FileBytes(path), after);
}
