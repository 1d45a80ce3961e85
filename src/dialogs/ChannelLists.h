#pragma once
// The "[nnnn] name" entries of the dialogs' channel lists; the names
// themselves follow link/OutputNames.

#include "link/OutputNames.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QVector>
#include <optional>

// "[" n in "0000" form "] " name.
QString ChannelText(int n, const QString& name);
// "Undefined", then the entries of channels 1 .. count; a channel beyond
// the names is named beyond, and namesShort is set.
QStringList ChannelTexts(
    const QVector<QString>& names, int count, bool* namesShort = nullptr, const QString& beyond = QString());
