#pragma once
// The one source of the date and time; tests replace it to run any moment.

#include <QDateTime>
#include <functional>

namespace Clock {
QDateTime Now();
void Set(std::function<QDateTime()> source);
void SetFixed(const QDateTime& moment);
void Reset();
// CurrentTime (whole seconds), Today and CurrentDate from one reading of the clock.
void TakeClock();
// Weekday of a date, 0 = Monday .. 6 = Sunday.
qint16 Weekday(const QDate& date);
} // namespace Clock
