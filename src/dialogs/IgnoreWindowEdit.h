#pragma once
// What the ignore-window editor decides: the row text of a window and the
// check of a window typed as a start and an end time.

#include "records/Variables.h"

#include <QString>
#include <optional>

// Start, " - ", end.
QString IgnoreRowText(const QString& Start, const QString& End);

// The part of a typed time that fails first, a missing part counting as
// failing; None when it reads as a time.
enum class TimePart { None, Hours, Minutes, Seconds, NotNumber };
TimePart FirstBadPart(const QString& Text);

// A window typed as start and end, checked start first: the window with
// both times as "hh:mm:ss", or the text of the box that refuses it, or
// neither when a part is not a number.
struct WindowCheck {
    std::optional<IgnoreWindow> Window;
    QString Refusal;
};
WindowCheck CheckWindow(const QString& Start, const QString& End);
