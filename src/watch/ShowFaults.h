#pragma once
// A show's time and date texts read as values, and an unreadable field
// reported once per record rather than on every tick.

#include "records/Errors.h"
#include "records/Variables.h"

#include <QString>
#include <QTime>
#include <array>
#include <optional>

// Kinds of fault, bits of ShowRecord::FaultsReported. The show editor's OK
// sets FaultsReported to 0 in the records it commits, so that a record
// still bad is reported again.
enum ShowFault : quint8 {
    FaultTimes = 1,          // start or end time is not a time of day
    FaultDates = 2,          // a date holds no number at one of its positions
    FaultIgnoreWindows = 4,  // an ignore window is not "hh:mm:ss", or missing
    FaultMonitor = 8,        // a monitor output or its pool entry beyond its table
};

// "hh:mm:ss" as a time of day; none when the text is not one. Event times
// are read by it too.
std::optional<QTime> ShowTime(const QString& Text);

// Year, month and day of "MM/dd/yyyy", taken from their positions as
// numbers; none when a position holds no number.
std::optional<std::array<int, 3>> ShowDate(const QString& Text);

// Writes the error-log line unless a fault of this kind is already
// reported for the record.
void ReportShowFault(ShowRecord& Show, ShowFault Kind, const QString& Location, const AppError& Err);
// The field reads well again: a later fault of the kind is reported anew.
void ClearShowFault(ShowRecord& Show, ShowFault Kind);
