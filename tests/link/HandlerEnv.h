#pragma once
// A switcher image sized as after start-up, a fake socket for what is
// sent, and helpers to build frames and panels.

#include "link/ByteManipulation.h"
#include "records/Variables.h"
#include "support/SocketEnv.h"
#include "support/TestEnv.h"

#include <QByteArray>
#include <QStringList>
#include <QVector>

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

// An alpha table of names of length L, records stored from F.
inline QByteArray AlphaFrame(int type, int L, int F, const QStringList& names)
{
    QByteArray f;
    f.append(char(0xFC)).append(char(type)).append(char(L));
    AppendPair(f, int(names.size()));
    AppendPair(f, F);
    for (int i = 0; i < names.size(); ++i) {
        f += names[i].toLatin1().leftJustified(L, ' ', true);
        AppendPair(f, i);
    }
    FinishFrame(f);
    return f;
}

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
