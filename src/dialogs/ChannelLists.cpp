/*
 * Builds list texts in which a channel's position equals its number, because "Undefined" takes
 * entry 0.
 */
#include "dialogs/ChannelLists.h"

#include "link/OutputNames.h"
#include "records/Variables.h"

QString ChannelText(int n, const QString& name)
{
    return QStringLiteral("[") + Format0000(n) + QStringLiteral("] ") + name;
}

QStringList ChannelTexts(const QVector<QString>& names, int count, bool* namesShort, const QString& beyond)
{
    QStringList texts { QStringLiteral("Undefined") };
    // Channel n takes its name from index n - 1.
    for (int n = 1; n <= count; ++n)
        texts << ChannelText(n, names.value(n - 1, beyond));
    if (namesShort)
        *namesShort = count > names.size();
    return texts;
}
