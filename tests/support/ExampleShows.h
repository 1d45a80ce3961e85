#pragma once
// A shows file (ZALShows.dat) with one show on air every day and a pool of
// three outputs, written byte by byte without the program's writer, to try
// show monitoring against the simulated switcher.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace ExampleShows {

// Counted from 1, as on the monitor and the simulator's terminal.
constexpr int Downlink = 5;
constexpr int StudioLeft = 7;
constexpr int StudioRight = 8;
constexpr int ShowOutputLeft = 3;
constexpr int ShowOutputRight = 4;
constexpr int Pool[] = {10, 11, 12};
constexpr int Threshold = 824;  // -20 dB
constexpr int DetectTime = 8;
constexpr int ReturnTime = 5;
const QString Title = QStringLiteral("Example Show");

struct OnAir {
    QTime Start, End;
    QDate From, To;
};

// From a minute before now for hours, within the day (no show runs across
// midnight), every day for a year.
OnAir From(const QDateTime& now, int hours = 3);

// The whole file, little-endian, one byte per character.
QByteArray File(const OnAir& when);

} // namespace ExampleShows
