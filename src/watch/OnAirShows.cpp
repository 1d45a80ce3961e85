/*
 * Rejudges the show list on each pass and acts on what changed. GetActiveShows moves each show's
 * Active into WasActive, tests day, times and dates, and collects the indices that pass. If they
 * differ from V.ActiveShows, the new list is stored first, then outputs are freed and monitors
 * created from the WasActive and Active pairs, and the window is told last. V.Today, V.CurrentTime
 * and V.CurrentDate must already hold this tick's clock.
 */
#include "watch/OnAirShows.h"

#include "records/Logs.h"
#include "records/MainWindowPort.h"
#include "records/Variables.h"
#include "watch/ShowFaults.h"
#include "watch/SilenceMonitors.h"

#include <QDate>
#include <QTime>
#include <QVector>
#include <array>
#include <exception>
#include <optional>

namespace {

const QString ActiveShowsError = QStringLiteral("Error determining active shows");
const QString DateError = QStringLiteral("Error checking show date");

// Days holds one bit per weekday, read at position V.Today: with Today 2 and Days 20, 20 >> 2 is
// 5, whose low bit is 1, so the show runs. The range test comes first because a shift by a
// negative count is undefined.
bool OnToday(const ShowRecord& s)
{
    return V.Today >= 0 && V.Today <= 6 && ((s.Days >> V.Today) & 1) == 1;
}

// Set, readable, and holding the time of this tick (both ends included).
bool TimesHoldNow(qint16 i, ShowRecord& s)
{
    const QLatin1String unset(UnsetTime);
    // An unset time simply means off air, so it returns before the parsing and is not reported as
    // a fault.
    if (s.StartTime == unset || s.EndTime == unset)
        return false;
    const std::optional<QTime> start = ShowTime(s.StartTime);
    const std::optional<QTime> end = ShowTime(s.EndTime);
    if (!start || !end) {
        ReportShowFault(s, FaultTimes, ActiveShowsError,
            MakeError(ErrBadFormat, QStringLiteral("show %1 times \"%2\" to \"%3\"").arg(i).arg(s.StartTime, s.EndTime)));
        return false;
    }
    ClearShowFault(s, FaultTimes);
    return *start <= V.CurrentTime && *end >= V.CurrentTime;
}

// The tests stop at the first failure, so the dates are read, and a bad one reported, only while
// day and times already match.
bool OnAir(qint16 i)
{
    ShowRecord& s = V.Shows[i];
    return OnToday(s) && TimesHoldNow(i, s) && CheckDate(i);
}

// Shows that the list holds; a count beyond it is logged.
int ShowsHeld()
{
    if (V.ShowCount > V.Shows.size())
        ReportError(ActiveShowsError, QStringLiteral("Display Error"),
            MakeError(ErrBadIndex, QStringLiteral("%1 shows counted, %2 listed").arg(V.ShowCount).arg(V.Shows.size())));
    return qBound(0, int(V.ShowCount), int(V.Shows.size()));
}

bool ListChanged(const QVector<qint16>& OnAirNow)
{
    if (OnAirNow.size() != V.ActiveShowCount || V.ActiveShows.size() < OnAirNow.size())
        return true;
    for (qsizetype p = 0; p < OnAirNow.size(); ++p) {
        if (V.ActiveShows[p] != OnAirNow[p])
            return true;
    }
    return false;
}

// All frees first, so that the outputs given back are free for the shows going on air.
void ActOnTransitions(int n)
{
    for (qint16 i = 0; i < n; ++i) {
        ShowRecord& s = V.Shows[i];
        if (s.WasActive != s.Active && s.Active != 1) {
            FreeSilenceOuts(i);
            s.AlarmCancelled = FlagFalse;
        }
    }
    for (qint16 i = 0; i < n; ++i) {
        ShowRecord& s = V.Shows[i];
        if (s.WasActive != s.Active && s.Active == 1) {
            CreateSilenceMonitors(i);
            s.AlarmCancelled = FlagFalse;
        }
    }
}

} // namespace

bool CheckDate(qint16 iShow)
{
    if (!InRange(V.Shows, iShow)) {
        ReportError(DateError, QStringLiteral("Display Error"), MakeError(ErrBadIndex, QStringLiteral("show %1").arg(iShow)));
        return false;
    }
    ShowRecord& s = V.Shows[iShow];
    const std::optional<std::array<int, 3>> start = ShowDate(s.StartDate);
    const std::optional<std::array<int, 3>> end = ShowDate(s.EndDate);
    if (!start || !end) {
        ReportShowFault(s, FaultDates, DateError,
            MakeError(ErrBadFormat, QStringLiteral("show %1 dates \"%2\" to \"%3\"").arg(iShow).arg(s.StartDate, s.EndDate)));
        return false;
    }
    ClearShowFault(s, FaultDates);
    const QDate d = V.CurrentDate;
    const std::array<int, 3> today { d.year(), d.month(), d.day() };
    // Arrays compare element by element, year, then month, then day, so month 3 day 1 sorts after
    // month 2 day 28 of the same year.
    return !(today < *start) && !(today > *end);
}

// A position outside the list yields -1, which names no show. The pointer leads into V.Shows, so
// do not keep it across a change of that list.
ShowRecord* OnAirShow(int Position)
{
    const qint16 s = V.ActiveShows.value(Position, qint16(-1));
    return InRange(V.Shows, s) ? &V.Shows[s] : nullptr;
}

ShowRecord* OnAirShow(int Position, const QString& Location)
{
    ShowRecord* show = OnAirShow(Position);
    if (!show) {
        const qint16 s = V.ActiveShows.value(Position, qint16(-1));
        ReportError(Location, QStringLiteral("Display Error"),
            MakeError(ErrBadIndex, QStringLiteral("on-air show %1 at position %2").arg(s).arg(Position)));
    }
    return show;
}

void GetActiveShows()
{
    try {
        QVector<qint16> onAir;
        int required = 0;
        const int n = ShowsHeld();
        for (qint16 i = 0; i < n; ++i) {
            // Must be saved before Active is overwritten below; ActOnTransitions finds the shows
            // that changed by comparing the two.
            V.Shows[i].WasActive = V.Shows[i].Active;
            const bool on = OnAir(i);
            V.Shows[i].Active = on ? 1 : 0;
            if (!on)
                continue;
            onAir << i;
            // One monitor for the show and one per studio source: two shows with 2 and 3 sources
            // need 3 + 4 = 7. A negative count adds nothing.
            required += 1 + qMax(0, int(V.Shows[i].StudioSourceCount));
        }
        if (ListChanged(onAir)) {
            V.ActiveShowCount = qint16(onAir.size());
            V.ActiveShows = onAir;
            ActOnTransitions(n);
            MainWindow().UpdateShows();
        }
        // Only ever raised here, and capped at 32767 so that it fits qint16.
        if (required > V.MaxRequiredMonitors)
            V.MaxRequiredMonitors = qint16(qMin(required, 32767));
    } catch (const std::exception& e) {
        ReportError(ActiveShowsError, QStringLiteral("Display Error"), MakeError(ErrBadFormat, QString::fromLocal8Bit(e.what())));
    }
}
