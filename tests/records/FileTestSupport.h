#pragma once
// Helpers of the file tests: the hand-made fixtures and the error log.

#include "records/WholeFile.h"
#include "support/TestEnv.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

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

// Breaks save off at every byte offset of what it writes: the file at path
// still holds its old content whole. Unbroken, it then holds after.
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
    // Nothing is left beside the file but what was there (and the error log).
    QStringList left = folder.entryList(QDir::Files | QDir::Hidden);
    left.removeAll(QStringLiteral("Errorlog.txt"));
    QStringList had = files;
    had.removeAll(QStringLiteral("Errorlog.txt"));
    EXPECT_EQ(left, had);
    save();
    EXPECT_EQ(FileBytes(path), after);
}
