#include "records/TextNumber.h"

#include <cmath>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

double LeadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    double sign = 1.0;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        sign = text[i++] == QLatin1Char('-') ? -1.0 : 1.0;
    double value = 0.0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        value = value * 10.0 + text[i].digitValue();
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        double scale = 0.1;
        for (++i; i < text.size() && isDigit(text[i]); ++i, scale /= 10.0)
            value += scale * text[i].digitValue();
    }
    return std::nearbyint(sign * value);
}
