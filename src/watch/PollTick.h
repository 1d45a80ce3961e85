#pragma once
// One tick of the 500 ms main loop, and its steps in the order it runs them.

#include <QtGlobal>
#include <utility>

// The whole tick. An error ends it, reported as "Error processing timer".
void PollTick();

// Takes the clock into CurrentTime and Today; the minute of the week
// before and after.
std::pair<qint16, qint16> TakeTickClock();
// True when the clock moved from minute-of-week Old to New by a jump that
// calls for replanning: forward by 5 or more, or back, except across the
// week's end from 10074 or later to 5 or less.
bool ClockJumped(qint16 Old, qint16 New);
// Counts holds down and runs the planned events that are due, or late by
// less than three minutes (New is this tick's minute of the week). A plan
// beyond its output's events is made anew.
void RunDueEvents(qint16 New);
// A new connection attempt while the link is down.
void Reconnect();
// Keep-alive polls on ticks 3 to 5; a silent switcher is disconnected.
void KeepAlive();
// Counts down or re-sends the requests still pending. True when any is
// pending, which ends the tick.
bool ResendPendingRequests();
// On-air shows, their lamps, the show silence status window and the show alarm.
void MonitorShows();
