#pragma once
// The keys of the entry fields as their rules take them, and the events
// every entry field's filter reads the same way.

#include <QtGlobal>
#include <optional>

class QEvent;
class QKeyEvent;

// Key codes as the entry rules take them; any other code is a typed character.
inline constexpr char16_t KeyBackspace = 8;
inline constexpr char16_t KeyEnter = 13;
inline constexpr char16_t KeyEscape = 27;

// The code an entry field's rule handles for this key press, or none when the
// key is left to the widget (arrows, Home/End, Delete, Tab, function keys).
// Ctrl+letter gives its control code and paste gives Ctrl+V's, so both are
// refused like any other character the rule does not take.
std::optional<char16_t> EntryKeyCode(const QKeyEvent& event);
// EntryKeyCode of a key press; none for any other event.
std::optional<char16_t> PressedKeyCode(const QEvent& event);

// True when the field loses the focus to another control of its window,
// not to a popup or another window.
bool LeavesForAnotherControl(const QEvent& event);

// True, and the event ignored where it can be, for text that would reach
// the field other than by typed keys: a paste from the context menu or the
// middle button, a drop, an input method's text.
bool RefuseUntypedText(QEvent& event);
