#include "TestEnv.h"

#include "AppFolder.h"
#include "Clock.h"
#include "Modal.h"
#include "Variables.h"

#include <QDir>
#include <QFile>

void TestEnv::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    ResetVariables();
    Modal::Reset();
    SetProgramFolder(dir.path());
    V.AppPath = Folder();
    SetNow(QDateTime(QDate(2026, 12, 18), QTime(19, 25, 54)));
    SetMainWindow(&recorder);
}

void TestEnv::TearDown()
{
    SetMainWindow(nullptr);
    Clock::Reset();
    Modal::Reset();
    SetProgramFolder(QString());
    ResetVariables();
}

QString TestEnv::Folder() const
{
    return QDir::toNativeSeparators(dir.path()) + QDir::separator();
}

QString TestEnv::PathOf(const QString& name) const
{
    return Folder() + name;
}

QByteArray TestEnv::ReadFile(const QString& name) const
{
    QFile f(PathOf(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void TestEnv::WriteFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(PathOf(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

void TestEnv::SetNow(const QDateTime& t)
{
    Clock::SetFixed(t);
}

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}
