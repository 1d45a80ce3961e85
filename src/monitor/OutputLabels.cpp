/*
 * Picks an output's texts by its display option and joins them into a tooltip.
 */
#include "monitor/OutputLabels.h"

#include "link/OutputNames.h"

namespace {

PanelTexts FromChannel(const ChannelName& c)
{
    return { c.Name, c.Number > 0 ? Format0000(c.Number) : QString(), c.Bad };
}

} // namespace

PanelTexts OutputPanelTexts(const OutputRecord& o, const PanelTexts& previous)
{
    switch (o.DisplayOptions) {
    case DisplayDestinationLabel:
        return FromChannel(DestinationOf(o.Dest));
    case DisplayActiveSource:
        return FromChannel(ActiveSourceOf(o.Dest));
    case DisplayCustomLabel:
        return { o.Label, QString() };
    default:
        // Bad is left at false here, so an index error already reported for the panel before is
        // not reported again for this one.
        return { previous.Name, previous.Number };
    }
}

QString PanelToolTip(const PanelTexts& t)
{
    if (t.Number.isEmpty())
        return t.Name;
    return t.Name + QStringLiteral("    [") + t.Number + QStringLiteral("]");
}
