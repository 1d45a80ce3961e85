/*
 * Reads the fixed-position time and date texts without throwing, and limits error lines to one per
 * record and kind of fault. Callers pair ReportShowFault on a bad read with ClearShowFault on a
 * good one; the bits in FaultsReported carry that between ticks.
 */
#include "watch/ShowFaults.h"

#include "records/Logs.h"

#include <QStringView>

namespace {

// Two digits at i, or -1.
int TwoDigits(const QString& Text, int i)
{
    const char16_t a = Text[i].unicode(), b = Text[i + 1].unicode();
    if (a < u'0' || a > u'9' || b < u'0' || b > u'9')
        return -1;
    return (a - u'0') * 10 + (b - u'0');
}

} // namespace

// By hand: the poll tick reads every show's and every planned event's
// times, and QTime::fromString costs microseconds a call.
std::optional<QTime> ShowTime(const QString& Text)
{
    // The length test guards the fixed indices up to 7 used below. "9:00:00" has seven characters
    // and is refused.
    if (Text.size() != 8 || Text[2] != u':' || Text[5] != u':')
        return std::nullopt;
    const int h = TwoDigits(Text, 0), m = TwoDigits(Text, 3), s = TwoDigits(Text, 6);
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)
        return std::nullopt;
    return QTime(h, m, s);
}

// The separators and the ranges of month and day are not checked. The order year, month, day lets
// CheckDate compare the arrays directly; a text too short for a position gives none.
std::optional<std::array<int, 3>> ShowDate(const QString& Text)
{
    bool okMonth = false, okDay = false, okYear = false;
    const QStringView t(Text);
    const int month = t.mid(0, 2).toInt(&okMonth);
    const int day = t.mid(3, 2).toInt(&okDay);
    const int year = t.mid(6, 4).toInt(&okYear);
    if (!okMonth || !okDay || !okYear)
        return std::nullopt;
    return std::array<int, 3> { year, month, day };
}

void ReportShowFault(ShowRecord& Show, ShowFault Kind, const QString& Location, const AppError& Err)
{
    if ((Show.FaultsReported & Kind) != 0)
        return;
    // One bit per kind: times (1) and monitor (8) together make 9, and clearing the times leaves
    // 8.
    Show.FaultsReported = static_cast<quint8>(Show.FaultsReported | Kind);
    ReportError(Location, QStringLiteral("Display Error"), Err);
}

void ClearShowFault(ShowRecord& Show, ShowFault Kind)
{
    Show.FaultsReported = static_cast<quint8>(Show.FaultsReported & ~Kind);
}
