/*
 * Builds the bytes of a shows file holding a single show. From turns a moment into an on-air
 * window, and File appends that window and the constants to one buffer through small helpers that
 * write numbers, text, times and dates. Only the title carries its length, so every other field is
 * found by its position, and the order of the appends is the format.
 */
#include "support/ExampleShows.h"

#include <iterator>

namespace ExampleShows {

namespace {

constexpr int None = 16383;

void Int16(QByteArray& b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

void Text(QByteArray& b, const QString& t)
{
    b.append(t.toLatin1());
}

QString Time(const QTime& t)
{
    return t.toString(QStringLiteral("HH:mm:ss"));
}

QString Date(const QDate& d)
{
    return d.toString(QStringLiteral("MM/dd/yyyy"));
}

} // namespace

OnAir From(const QDateTime& now, int hours)
{
    const QTime t = now.time();
    const int second = t.msecsSinceStartOfDay() / 1000;
    const int last = 24 * 3600 - 1;
    // Clamped because QTime wraps at midnight: at 00:00:30 the start would be -30 s and becomes
    // 00:00:00, and at 22:00:00 with 3 hours the end would be 90000 s and becomes 86399, 23:59:59.
    const QTime start = QTime(0, 0).addSecs(qMax(0, second - 60));
    const QTime end = QTime(0, 0).addSecs(qMin(last, second + hours * 3600));
    return {start, end, now.date(), now.date().addYears(1)};
}

QByteArray File(const OnAir& when)
{
    QByteArray b;
    Int16(b, 1);  // format version
    Int16(b, 1);  // one show
    b.append(char(Title.size()));
    Text(b, Title);
    Text(b, Time(when.Start));
    Text(b, Time(when.End));
    Text(b, Date(when.From));
    Text(b, Date(when.To));
    b.append(char(0x7F));  // every day
    b.append(char(0));     // not on air when written
    // Channels are stored counted from 0, so downlink 5 goes in as 4.
    Int16(b, Downlink - 1);
    Int16(b, 1);  // one show output: left, right, cue
    Int16(b, ShowOutputLeft - 1);
    Int16(b, ShowOutputRight - 1);
    Int16(b, None);
    Int16(b, 1);  // one studio source: left, right, cue
    Int16(b, StudioLeft - 1);
    Int16(b, StudioRight - 1);
    Int16(b, None);
    Int16(b, 0);  // no ignore windows
    Int16(b, Threshold);
    Int16(b, DetectTime);
    Int16(b, ReturnTime);
    Int16(b, int(std::size(Pool)));
    for (int o : Pool)
        Int16(b, o - 1);
    return b;
}

} // namespace ExampleShows
