#pragma once
// The lamp of each show panel: the on-air show's downlink state, its
// ignore windows and its cancelled alarm. The window only paints.

#include <QtGlobal>
#include <optional>

struct ShowRecord;

// Show panels the window has at most (4 rows of 6).
inline constexpr qint16 MaxShowPanels = 24;

// Red for silent (1), green for audio (0), light grey for any other state
// and for none.
quint32 StateColour(std::optional<quint8> State);

// Now (CurrentTime) lies strictly inside one of the show's ignore windows.
// A window that is not "hh:mm:ss", or missing from the list, is skipped
// and sets *Bad.
bool InIgnoreWindow(const ShowRecord& Show, bool* Bad = nullptr);

// The colour that the lamp of show iShow must show now: light grey while
// the link is down, without a downlink monitor or inside an ignore window;
// otherwise the colour of its ShowSilenceState. Changes nothing, so the
// window can ask it whenever it rewrites a panel or the link drops.
quint32 ShowLampColour(qint16 iShow);

// Follows the downlink state of on-air show iShow into ShowSilenceState and
// DownlinkAlarm, clears its cancelled alarm when audio returns or the state
// changes while the lamp is grey, and paints the lamp of its panel when the
// window has one. Every on-air show is followed, with or without a panel.
// While the link is down it only paints the lamp grey.
void UpdateShowSilenceDisplay(qint16 iShow);
