#pragma once
// A switcher image sized as after start-up, a fake socket for what is
// sent, and helpers to build frames and read the logs.

#include "ByteManipulation.h"
#include "Clock.h"
#include "FakeSocket.h"
#include "FileAccess.h"
#include "TestEnv.h"
#include "Variables.h"
#include "tcpComm.h"

#include <QStringList>

#include <ostream>

class HandlerEnv : public TestEnv {
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        SizeAsAtStartUp();
        SetSwitcherSocket(&socket);
    }
    void TearDown() override
    {
        SetSwitcherSocket(nullptr);
        TestEnv::TearDown();
    }

    // 256 inputs and outputs, default output names, no relays.
    static void SizeAsAtStartUp()
    {
        V.SwitcherOutputCount = V.SwitcherInputCount = 256;
        V.OutputAlphas = QVector<QString>(257);
        V.InputAlphas = QVector<QString>(257);
        V.RelayStates = QVector<qint16>(257, 0);
        V.OutputSilence = QVector<OutputSilenceRecord>(257);
        V.Crosspoints = QVector<CrosspointRecord>(256);
        V.SilenceOutTable = QVector<qint16>(256, 0);
        for (int n = 1; n <= 256; ++n)
            V.OutputAlphas[n - 1] = QStringLiteral("Out %1").arg(n, 4, 10, QLatin1Char('0'));
        V.AlarmRelay = UndefinedChannel;
        V.MaxDisplay = 100;
    }

    // Monitored outputs in panel order.
    static void Panels(const QVector<OutputRecord>& outputs)
    {
        V.Outputs = outputs;
        V.OutputCount = static_cast<qint16>(outputs.size());
    }

    // Command byte and data bytes, then checksum and end byte.
    static QByteArray Framed(const char* hex)
    {
        QByteArray f = Hex(hex);
        FinishFrame(f);
        return f;
    }

    // The activity rows written, without their time stamp.
    static QStringList Lines()
    {
        const QString stamp = ActivityStamp(Clock::Now()) + QStringLiteral(" - ");
        QStringList out;
        for (const QString& row : ActivityRows().stringList())
            out << (row.startsWith(stamp) ? row.mid(stamp.size()) : row);
        return out;
    }

    QByteArray ErrorLog() const { return ReadFile(QStringLiteral("Errorlog.txt")); }

    FakeSocket socket;
};

inline OutputRecord Panel(
    qint16 dest, qint16 option = DisplayDestinationLabel, const QString& label = QString())
{
    OutputRecord o;
    o.Dest = dest;
    o.DisplayOptions = option;
    o.Label = label;
    o.Active = FlagTrue;
    return o;
}

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
