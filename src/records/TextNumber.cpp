/*
 * Reads a number digit by digit from the front of a text and rounds it to a whole value.
 */
#include "records/TextNumber.h"

#include <cmath>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

double LeadingNumber(QStringView text)
{
    const QChar* p = text.data();
    const QChar* const end = p + text.size();
    while (p != end && (*p == QLatin1Char(' ') || *p == QLatin1Char('\t')))
        ++p;
    double sign = 1.0;
    if (p != end && (*p == QLatin1Char('-') || *p == QLatin1Char('+')))
        sign = *p++ == QLatin1Char('-') ? -1.0 : 1.0;
    double value = 0.0;
    for (; p != end && isDigit(*p); ++p)
        value = value * 10.0 + (p->unicode() - u'0');
    if (p != end && *p == QLatin1Char('.')) {
        double scale = 0.1;
        for (++p; p != end && isDigit(*p); ++p, scale /= 10.0)
            value += scale * (p->unicode() - u'0');
    }
    // Halves go to even under the default rounding mode: "2.5" gives 2, "-3.5" gives -4. The sign
    // is applied first.
    return std::nearbyint(sign * value);
}
