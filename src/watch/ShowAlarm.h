#pragma once
// The loss-alarm relay driven by the on-air shows.

// Counts the on-air shows whose downlink is silent and whose alarm is not
// cancelled (ShowAlarmCount), after setting each one's DownlinkAlarm to its
// ShowSilenceState. With a count, the relay is latched; without one it is
// released, unless a monitored output still wants it. Nothing is sent when
// no alarm relay is configured or the switcher's relay table lacks it.
void CheckSilenceAlarm();
