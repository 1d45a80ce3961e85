#pragma once
// A switcher image sized as after start-up, a fake socket for what is
// sent, and helpers to build frames and read the logs.

#include "link/ByteManipulation.h"
#include "link/Crosspoints.h"
#include "records/Clock.h"
#include "records/Logs.h"
#include "records/Variables.h"
#include "support/SocketEnv.h"
#include "support/TestEnv.h"

#include <QStringList>

class HandlerEnv : public SocketEnv {
protected:
    void SetUp() override
    {
        SocketEnv::SetUp();
        SizeAsAtStartUp();
    }

    // 256 inputs and outputs, default output names, no relays.
    static void SizeAsAtStartUp()
    {
        SizeDefaultSwitcher();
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
