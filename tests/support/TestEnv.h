#pragma once
// A clean program state per test: start values, a temporary program
// folder, the real clock replaced, dialogs and message boxes answered.

#include "records/MainWindowPort.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Records every request the lower layers make of the main window.
class RecorderWindow : public MainWindowPort {
public:
    void UpdateOutputs() override { calls << QStringLiteral("UpdateOutputs"); }
    void UpdateStatus() override { calls << QStringLiteral("UpdateStatus"); }
    void UpdateShows() override { calls << QStringLiteral("UpdateShows"); }
    void SetAlarmLamp(quint32 bgr) override
    {
        alarmLamp = bgr;
        calls << QStringLiteral("SetAlarmLamp");
    }
    void SetLinkStatus(const QString& text) override
    {
        linkStatus = text;
        calls << QStringLiteral("SetLinkStatus");
    }
    void SetShowLamp(qint16 panel, quint32 bgr) override
    {
        showLamps[panel] = bgr;
        calls << QStringLiteral("SetShowLamp");
    }
    void RefreshShowSilenceStatus() override { calls << QStringLiteral("RefreshShowSilenceStatus"); }
    QStringList calls;
    quint32 alarmLamp = 0;
    QString linkStatus;
    QMap<qint16, quint32> showLamps;   // last fill of each show panel's lamp
};

class TestEnv : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program folder of this test, with a trailing separator.
    QString Folder() const;
    QString PathOf(const QString& name) const;
    QByteArray ReadFile(const QString& name) const;
    void WriteFile(const QString& name, const QByteArray& bytes) const;
    void SetNow(const QDateTime& t);
    // A zalconfig.ini naming this server and one output per entry of dests.
    void WriteConfig(quint16 port, const QList<int>& dests = {1}, int alarmRelay = 16383) const;

    QTemporaryDir dir;
    RecorderWindow recorder;
};

QByteArray Hex(const char* hex);  // "F4 00 7F" -> bytes
