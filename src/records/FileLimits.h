#pragma once
// Largest counts the files take. Larger values read from a file are
// reported and replaced; the writers refuse them.

#include <QtGlobal>

// The three digits of the Output Count field.
inline constexpr qint16 MaxOutputCount = 999;
// Events of one output: the schedule editor numbers its rows in four digits.
inline constexpr qint16 MaxEventCount = 9999;
