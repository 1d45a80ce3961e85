#include "watch/ShowFaults.h"

#include "records/Logs.h"

std::optional<QTime> ShowTime(const QString& Text)
{
    const QTime t = QTime::fromString(Text, QStringLiteral("HH:mm:ss"));
    if (!t.isValid())
        return std::nullopt;
    return t;
}

std::optional<std::array<int, 3>> ShowDate(const QString& Text)
{
    bool okMonth = false, okDay = false, okYear = false;
    const int month = Text.mid(0, 2).toInt(&okMonth);
    const int day = Text.mid(3, 2).toInt(&okDay);
    const int year = Text.mid(6, 4).toInt(&okYear);
    if (!okMonth || !okDay || !okYear)
        return std::nullopt;
    return std::array<int, 3> { year, month, day };
}

void ReportShowFault(ShowRecord& Show, ShowFault Kind, const QString& Location, const AppError& Err)
{
    if ((Show.FaultsReported & Kind) != 0)
        return;
    Show.FaultsReported = static_cast<quint8>(Show.FaultsReported | Kind);
    ReportError(Location, QStringLiteral("Display Error"), Err);
}

void ClearShowFault(ShowRecord& Show, ShowFault Kind)
{
    Show.FaultsReported = static_cast<quint8>(Show.FaultsReported & ~Kind);
}
