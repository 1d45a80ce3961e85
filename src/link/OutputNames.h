#pragma once
// Names of switcher channels and of monitored outputs, as the panels show
// them and the operator log lines write them.

#include "records/Variables.h"

#include <QString>
#include <QVector>
#include <optional>

// A channel's name and its number from 1 (0 when none is shown). "Uknown"
// when the channel lies beyond its name table, "-Off-" when nothing is
// routed; Bad when a value points outside the switcher image's tables
// (the count and the table disagree, or a number below 0).
struct ChannelName {
    QString Name;
    int Number = 0;
    bool Bad = false;
};

// Switcher output Dest (from 1).
ChannelName DestinationOf(qint16 Dest);
// The input routed to switcher output Dest (from 1): the first source of
// its crosspoint record.
ChannelName ActiveSourceOf(qint16 Dest);

// "Uknown": the name of a channel beyond its table.
QString UnknownName();
// The name of a channel (from 0) of a table of count channels; none when
// the channel lies beyond the table.
std::optional<QString> NameInTable(const QVector<QString>& alphas, qint16 count, qint16 channel);
// The same name, or "Uknown" beyond the table.
QString ChannelAlpha(const QVector<QString>& alphas, qint16 count, qint16 channel);

// n in "0000" form (wider numbers keep all their digits).
QString Format0000(int n);
// The name the output's display option chooses: its destination name, the
// name of the input routed to it, or its custom label; empty for another option.
QString OutputDisplayName(const OutputRecord& Output);
// The name, then " [", Dest in "0000" form and "]".
QString OutputLogName(const OutputRecord& Output);
