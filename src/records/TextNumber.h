#pragma once
// Numbers written as text in the configuration file and typed addresses.

#include <QStringView>

// The decimal value at the start of text: leading blanks skipped, then an
// optional sign, digits and a fraction; reading stops at the first other
// character. No digits give 0. Rounded to a whole number, halves to even.
double LeadingNumber(QStringView text);
