#pragma once
// Pieces of the poll tick that are decided apart from the window.

#include <QtGlobal>

// True when the clock moved from minute-of-week Old to New by a jump that
// calls for replanning: forward by 5 or more, or back, except across the
// week's end from 10074 or later to 5 or less.
bool ClockJumped(qint16 Old, qint16 New);

// Counts down or re-sends the requests still pending. True when any is
// pending, which ends the tick.
bool ResendPendingRequests();
