#pragma once
// How the dialogs name switcher channels: the name a channel has in its
// table, "Uknown" beyond it, and the "[nnnn] name" entries of the lists.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QVector>
#include <optional>

// The name of a channel (from 0) of a table of count channels; none when
// the channel lies beyond the table.
std::optional<QString> NameInTable(const QVector<QString>& alphas, qint16 count, qint16 channel);
// The same name, or "Uknown" beyond the table.
QString ChannelAlpha(const QVector<QString>& alphas, qint16 count, qint16 channel);
// "Uknown": the name of a channel beyond its table.
QString UnknownName();

// "[" n in "0000" form "] " name.
QString ChannelText(int n, const QString& name);
// "Undefined", then the entries of channels 1 .. count; a channel beyond
// the names is named beyond, and namesShort is set.
QStringList ChannelTexts(
    const QVector<QString>& names, int count, bool* namesShort = nullptr, const QString& beyond = QString());
