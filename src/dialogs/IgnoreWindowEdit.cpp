/*
 * Checks a window typed as two times and words the refusal when one is bad. CheckWindow passes the
 * start and then the end to FirstBadPart, stops at the first failure, and reads both times only
 * when neither failed. ReadTime alone decides what is a valid time; the part-by-part walk only
 * finds which part to blame.
 */
#include "dialogs/IgnoreWindowEdit.h"

#include "dialogs/TimeEntry.h"

#include <QStringList>

namespace {

bool AllDigits(const QString& part)
{
    for (const QChar c : part) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString Refusal(const char* which, TimePart part)
{
    const char* what = part == TimePart::Hours ? "Hours must be less than 24"
        : part == TimePart::Minutes            ? "Minutes must be less than 60"
                                               : "Seconds must be less than 60";
    return QStringLiteral("Invalid %1 time.  %2").arg(QLatin1String(which), QLatin1String(what));
}

} // namespace

QString IgnoreRowText(const QString& Start, const QString& End)
{
    return Start + QStringLiteral(" - ") + End;
}

TimePart FirstBadPart(const QString& Text)
{
    if (ReadTime(Text))
        return TimePart::None;
    const QStringList parts = Text.split(QLatin1Char(':'));
    const int largest[3] = { 23, 59, 59 };
    for (int i = 0; i < 3; ++i) {
        // Position 0, 1, 2 becomes Hours, Minutes, Seconds, so the order of the TimePart values
        // matters here.
        const auto part = TimePart(i + 1);
        // Seconds may be left out, and the last part given may be empty: "12:" reads 12:00:00.
        if (i >= parts.size()) {
            if (i == 2 && parts.size() == 2)
                continue;
            return part;
        }
        const QString& p = parts[i];
        if (p.isEmpty()) {
            if (i > 0 && i == parts.size() - 1)
                continue;
            return part;
        }
        // Comes before the range test, so "12:7x" is NotNumber while "12:75" is Minutes.
        if (!AllDigits(p))
            return TimePart::NotNumber;
        // The length is tested first because toInt gives 0 for a number too large for an int,
        // which would pass the range test.
        if (p.size() > 2 || p.toInt() > largest[i])
            return part;
    }
    return TimePart::Seconds; // more parts than three
}

WindowCheck CheckWindow(const QString& Start, const QString& End)
{
    WindowCheck check;
    const struct {
        const QString& text;
        const char* which;
    } times[] = { { Start, "start" }, { End, "end" } };
    for (const auto& t : times) {
        const TimePart bad = FirstBadPart(t.text);
        // Returns with Window and Refusal both empty, which tells the caller that no box text
        // applies.
        if (bad == TimePart::NotNumber)
            return check;
        if (bad != TimePart::None) {
            check.Refusal = Refusal(t.which, bad);
            return check;
        }
    }
    // FirstBadPart gives None only when ReadTime succeeded, so both results hold a value here.
    check.Window = IgnoreWindow { *ReadTime(Start), *ReadTime(End) };
    return check;
}
