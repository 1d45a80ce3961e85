#include "link/OutputNames.h"

namespace {

const QString Unknown = QStringLiteral("Uknown");
const QString NothingRouted = QStringLiteral("-Off-");

bool DestKnown(qint16 Dest)
{
    return Dest >= 1 && Dest <= V.SwitcherOutputCount;
}

QString DestinationName(qint16 Dest)
{
    if (!DestKnown(Dest) || !InRange(V.OutputAlphas, Dest - 1))
        return Unknown;
    return V.OutputAlphas[Dest - 1];
}

QString ActiveSourceName(qint16 Dest)
{
    if (!DestKnown(Dest) || !InRange(V.Crosspoints, Dest - 1))
        return Unknown;
    const CrosspointRecord& map = V.Crosspoints[Dest - 1];
    if (map.SourceCount == 0)
        return NothingRouted;
    const qint16 s = map.Sources[0];
    if (s >= V.SwitcherInputCount || !InRange(V.InputAlphas, s))
        return Unknown;
    return V.InputAlphas[s];
}

} // namespace

QString Format0000(int n)
{
    const QString digits = QStringLiteral("%1").arg(qAbs(n), 4, 10, QLatin1Char('0'));
    return n < 0 ? QStringLiteral("-") + digits : digits;
}

QString OutputDisplayName(const OutputRecord& Output)
{
    switch (Output.DisplayOptions) {
    case DisplayDestinationLabel:
        return DestinationName(Output.Dest);
    case DisplayActiveSource:
        return ActiveSourceName(Output.Dest);
    case DisplayCustomLabel:
        return Output.Label;
    default:
        return QString();
    }
}

QString OutputLogName(const OutputRecord& Output)
{
    return OutputDisplayName(Output) + QStringLiteral(" [") + Format0000(Output.Dest) + QStringLiteral("]");
}
