#include "link/NameTables.h"

#include "link/ByteManipulation.h"
#include "link/Crosspoints.h"
#include "link/PendingBits.h"
#include "records/Cp1252.h"
#include "records/Logs.h"
#include "records/MainWindowPort.h"
#include "records/Variables.h"

namespace {

constexpr quint8 TableInputs = 10;
constexpr quint8 TableOutputs = 20;
constexpr quint8 TableOptos = 30;
constexpr quint8 TableRelays = 40;
// Command byte, type, L, N, F: the names start here.
constexpr qsizetype AlphaHeader = 7;

struct AlphaTable {
    quint8 Type = 0;
    QVector<QString> Names;
};

// The names of a frame whose length matches L and N; records before F stay empty.
QVector<QString> ReadNames(const QByteArray& Message, int L, int N, int F)
{
    QVector<QString> names(N);
    for (int i = qMax(F, 0); i < N; ++i)
        names[i] = FromCp1252(
            QByteArray::fromRawData(Message.constData() + AlphaHeader + qsizetype(L + 2) * i, L));
    return names;
}

void TakeInputNames(const QVector<QString>& Names)
{
    V.InputAlphas = Names;
    V.SwitcherInputCount = static_cast<qint16>(Names.size());
    ClearPendingRequest(ReqTypeInputNames);
    // A panel showing its routed source takes the new name too.
    MainWindow().UpdateOutputs();
    MainWindow().UpdateShows();
}

// Resizes the per-output tables to N entries, keeping those that remain.
// A crosspoint map that named outputs beyond the image has made their
// records already.
// An empty table leaves them as they are: nothing indexes them while the
// output count is 0, and an old number still finds an entry.
void ResizeOutputTables(qsizetype N)
{
    if (N < 1)
        return;
    V.OutputSilence.resize(N);
    if (V.SilenceOutTable.size() != N)
        V.OutputTableResized = FlagTrue;
    V.SilenceOutTable.resize(N);
    V.Crosspoints.resize(N);
}

void TakeOutputNames(const QVector<QString>& Names)
{
    const bool grown = Names.size() > V.SwitcherOutputCount;
    V.OutputAlphas = Names;
    V.SwitcherOutputCount = static_cast<qint16>(Names.size());
    ResizeOutputTables(Names.size());
    ClearPendingRequest(ReqTypeOutputNames);
    MainWindow().UpdateOutputs();
    MainWindow().UpdateShows();
    if (grown)
        AskAgainForRefusedMap();
}

void TakeOptoNames(const QVector<QString>& Names)
{
    V.OptoAlphas = Names;
    V.OptoCount = static_cast<qint16>(Names.size());
    ClearPendingRequest(ReqTypeOptoNames);
}

void TakeRelayNames(const QVector<QString>& Names)
{
    V.RelayAlphas = Names;
    V.RelayCount = static_cast<qint16>(Names.size());
    ClearPendingRequest(ReqTypeRelayNames);
    if (Names.isEmpty()) // the states kept, as for the output tables
        return;
    V.RelayStates.resize(Names.size());
    // States reported before the names were kept for them.
    ShowAlarmRelay(QStringLiteral("Error Processing Alpha Table"));
}

} // namespace

void ProcessAlphaTable(const QByteArray& Message)
{
    if (!ChecksumOk(Message))
        return;
    V.OutputTableResized = FlagFalse;
    if (Message.size() < AlphaHeader + 2) {
        ReportError(QStringLiteral("Error Processing Alpha Table"), QStringLiteral("IP Error"),
            MakeError(ErrEndOfData, QStringLiteral("%1 bytes").arg(Message.size())));
        return;
    }
    const quint8 type = static_cast<quint8>(Message[1]);
    const int L = static_cast<quint8>(Message[2]);
    const int N = PairAt(Message, 3);
    const int F = PairAt(Message, 5);
    if (Message.size() != qsizetype(L + 2) * N + AlphaHeader + 2)
        return;
    const QVector<QString> names = ReadNames(Message, L, N, F);
    switch (type) {
    case TableInputs:
        TakeInputNames(names);
        break;
    case TableOutputs:
        TakeOutputNames(names);
        break;
    case TableOptos:
        TakeOptoNames(names);
        break;
    case TableRelays:
        TakeRelayNames(names);
        break;
    default:
        break;
    }
    if (V.OutputTableResized == FlagTrue)
        BuildSilenceOutTable();
}
