/*
 * Turns channel numbers into the names that panels and log lines show, reading the tables in V
 * without changing them. DestinationOf and ActiveSourceOf count outputs from 1, while NameInTable
 * and ChannelAlpha count channels from 0. OutputDisplayName chooses a name by the display option,
 * and OutputLogName adds the number to it.
 */
#include "link/OutputNames.h"

namespace {

const QString Unknown = UnknownName();
const QString NothingRouted = QStringLiteral("-Off-");

} // namespace

ChannelName DestinationOf(qint16 Dest)
{
    if (Dest > V.SwitcherOutputCount)
        return { Unknown };
    if (!InRange(V.OutputAlphas, Dest - 1))
        return { Unknown, 0, true };
    return { V.OutputAlphas[Dest - 1], Dest };
}

ChannelName ActiveSourceOf(qint16 Dest)
{
    if (Dest > V.SwitcherOutputCount)
        return { Unknown };
    if (!InRange(V.Crosspoints, Dest - 1))
        return { Unknown, 0, true };
    const CrosspointRecord& map = V.Crosspoints[Dest - 1];
    // Asked before Sources[0] is read: a map without sources for this output sets only the count
    // to 0 and leaves the old source in place.
    if (map.SourceCount == 0)
        return { NothingRouted };
    const qint16 s = map.Sources[0];
    if (s >= V.SwitcherInputCount)
        return { Unknown };
    if (!InRange(V.InputAlphas, s))
        return { Unknown, 0, true };
    // Sources count inputs from 0, the shown number from 1.
    return { V.InputAlphas[s], s + 1 };
}

QString UnknownName()
{
    return QStringLiteral("Uknown");
}

std::optional<QString> NameInTable(const QVector<QString>& alphas, qint16 count, qint16 channel)
{
    if (channel < 0 || channel >= count || !InRange(alphas, channel))
        return std::nullopt;
    return alphas[channel];
}

QString ChannelAlpha(const QVector<QString>& alphas, qint16 count, qint16 channel)
{
    return NameInTable(alphas, count, channel).value_or(Unknown);
}

QString Format0000(int n)
{
    // The sign is added apart, so the digits keep their padding: -7 gives -0007.
    const QString digits = QStringLiteral("%1").arg(qAbs(n), 4, 10, QLatin1Char('0'));
    return n < 0 ? QStringLiteral("-") + digits : digits;
}

QString OutputDisplayName(const OutputRecord& Output)
{
    switch (Output.DisplayOptions) {
    case DisplayDestinationLabel:
        return DestinationOf(Output.Dest).Name;
    case DisplayActiveSource:
        return ActiveSourceOf(Output.Dest).Name;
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
