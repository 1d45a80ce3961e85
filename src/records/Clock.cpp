/*
 * Readings go through one replaceable function; while it is empty, the system's local time is
 * used.
 */
#include "records/Clock.h"

#include "records/Variables.h"

namespace {
std::function<QDateTime()>& source()
{
    static std::function<QDateTime()> s;
    return s;
}
} // namespace

namespace Clock {

QDateTime Now()
{
    return source() ? source()() : QDateTime::currentDateTime();
}

void Set(std::function<QDateTime()> s)
{
    source() = std::move(s);
}

void SetFixed(const QDateTime& moment)
{
    Set([moment] { return moment; });
}

void Reset()
{
    source() = nullptr;
}

void TakeClock()
{
    // Reading once keeps time and date on the same side of midnight.
    const QDateTime now = Now();
    V.CurrentTime = QTime(now.time().hour(), now.time().minute(), now.time().second());
    V.Today = Weekday(now.date());
    V.CurrentDate = now.date();
}

qint16 Weekday(const QDate& date)
{
    // Qt counts Monday as 1, so Sunday's 7 becomes 6.
    return static_cast<qint16>(date.dayOfWeek() - 1);
}

} // namespace Clock
