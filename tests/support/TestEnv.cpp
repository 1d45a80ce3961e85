#include "dialogs/Modal.h"
#include "records/AppFolder.h"
#include "records/Clock.h"
#include "records/ProgramState.h"
#include "records/Variables.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>

void TestEnv::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    ResetProgramState();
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
    ResetProgramState();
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

void TestEnv::WriteConfig(quint16 port, const QList<int>& dests, int alarmRelay) const
{
    QByteArray text = "[CONFIGURATION]\r\nServer IP Address=127.0.0.1\r\nServer IP Port=" + QByteArray::number(port)
        + "\r\nMaximum Log File Size=5000\r\nMaximum Display=100\r\nAlarm Relay=" + QByteArray::number(alarmRelay)
        + "\r\nDefault View=Normal\r\nProgram Mode=Output\r\nOutput Count=" + QByteArray::number(dests.size())
        + "\r\n";
    for (int n = 1; n <= dests.size(); ++n)
        text += "[OUTPUT" + QByteArray::number(n) + "]\r\nOutput=" + QByteArray::number(dests[n - 1])
            + "\r\nDisplay Options=0\r\nCustom Label=None\r\nEvent Count=0\r\n";
    WriteFile(QStringLiteral("zalconfig.ini"), text);
}

void TestEnv::SetNow(const QDateTime& t)
{
    Clock::SetFixed(t);
}

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}
