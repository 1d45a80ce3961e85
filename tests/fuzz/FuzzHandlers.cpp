// Feeds arbitrary frames to the switcher image handlers and the senders.
//
// The input is cut into frames after each 0xFF. A frame that starts with
// the command byte of a handler goes to it whole. Any other first byte b
// picks handler b mod 7; the frame then gets that handler's command byte
// and, when b has bit 7 set, a correct checksum.

#include "link/ByteManipulation.h"
#include "link/Crosspoints.h"
#include "link/NameTables.h"
#include "link/Sending.h"
#include "link/SilenceDetect.h"
#include "records/Clock.h"
#include "records/Logs.h"
#include "records/Variables.h"
#include "support/NullSocket.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {


OutputRecord Monitored(qint16 dest, qint16 option)
{
    OutputRecord o;
    o.Dest = dest;
    o.DisplayOptions = option;
    o.Label = QStringLiteral("Label");
    o.Active = FlagTrue;
    return o;
}

// The program state as after start-up, with a few monitored outputs. Made
// once; each run starts from a copy, whose arrays are shared until written.
Variables StartUpState(const QString& folder)
{
    // A fixed clock: reading the real one, time zone and all, for every log
    // line would cost more than the handling.
    Clock::SetFixed(QDateTime(QDate(2026, 12, 18), QTime(19, 25, 54)));
    ResetVariables();
    V.AppPath = folder;
    V.MaxDisplay = 100;
    SizeDefaultSwitcher();
    V.Outputs = { Monitored(1, DisplayDestinationLabel), Monitored(6, DisplayActiveSource),
        Monitored(6, DisplayCustomLabel), Monitored(256, DisplayActiveSource),
        Monitored(300, DisplayDestinationLabel), Monitored(UndefinedChannel, DisplayActiveSource),
        Monitored(2, 9) };
    V.OutputCount = qint16(V.Outputs.size());
    V.AlarmRelay = 2;
    SilenceOutRecord far;
    far.Output = 20000;
    V.SilenceOuts = { SilenceOutRecord { 12, UndefinedChannel, 0, 0, 8, 5, 824 }, far };
    V.SilenceOutCount = 2;
    return V;
}

qint16 Word(const QByteArray& f, int at)
{
    return at + 1 < f.size() ? qint16(quint8(f[at]) | (quint8(f[at + 1]) << 8)) : qint16(0);
}

void Dispatch(int handler, const QByteArray& frame)
{
    switch (handler) {
    case 0:
        ProcessAlphaTable(frame);
        break;
    case 1:
        ProcessCrosspointMap(frame);
        break;
    case 2:
        ReceiveRelayState(frame);
        break;
    case 3:
        ReceiveSilenceDetect(frame);
        break;
    case 4:
        SendCrosspoint(Word(frame, 1), Word(frame, 3), Word(frame, 5));
        break;
    case 5:
        SendSilenceDetectConfig(Word(frame, 1) & 1, Word(frame, 3), Word(frame, 5));
        break;
    default:
        SendSilenceOutConfig(Word(frame, 1));
        break;
    }
}

void Feed(QByteArray frame)
{
    static const char commands[] = { char(0xFC), char(0xF6), char(0xF7), char(0xCB) };
    const quint8 first = quint8(frame[0]);
    for (int h = 0; h < 4; ++h) {
        if (frame[0] == commands[h])
            return Dispatch(h, frame);
    }
    const int handler = first % 7;
    if (handler < 4) {
        frame[0] = commands[handler];
        if ((first & 0x80) && frame.size() >= 3)
            frame[frame.size() - 2] = char(CalcChecksum(frame, 2));
    }
    Dispatch(handler, frame);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    static NullSocket socket;
    static const Variables startState = StartUpState(QDir::toNativeSeparators(folder.path()) + QDir::separator());
    SetSwitcherSocket(&socket);
    V = startState;
    ActivityRows().setStringList({});
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    qsizetype start = 0;
    while (start < input.size()) {
        const qsizetype end = input.indexOf(EOM, start);
        const qsizetype stop = end < 0 ? input.size() : end + 1;
        Feed(input.mid(start, stop - start));
        start = stop;
    }
    return 0;
}
