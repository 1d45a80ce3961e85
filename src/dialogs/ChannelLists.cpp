#include "dialogs/ChannelLists.h"

#include "link/OutputNames.h"
#include "records/Variables.h"

std::optional<QString> NameInTable(const QVector<QString>& alphas, qint16 count, qint16 channel)
{
    if (channel < 0 || channel >= count || !InRange(alphas, channel))
        return std::nullopt;
    return alphas[channel];
}

QString ChannelAlpha(const QVector<QString>& alphas, qint16 count, qint16 channel)
{
    return NameInTable(alphas, count, channel).value_or(UnknownName());
}

QString UnknownName()
{
    return QStringLiteral("Uknown");
}

QString ChannelText(int n, const QString& name)
{
    return QStringLiteral("[") + Format0000(n) + QStringLiteral("] ") + name;
}

QStringList ChannelTexts(const QVector<QString>& names, int count, bool* namesShort, const QString& beyond)
{
    QStringList texts { QStringLiteral("Undefined") };
    for (int n = 1; n <= count; ++n)
        texts << ChannelText(n, names.value(n - 1, beyond));
    if (namesShort)
        *namesShort = count > names.size();
    return texts;
}
