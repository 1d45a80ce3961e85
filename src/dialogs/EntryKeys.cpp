/*
 * Turns Qt events into the small answers an entry field's filter acts on: a key code, whether the
 * focus went to another control, whether text came in untyped. A key press goes through
 * PressedKeyCode to EntryKeyCode, which tries paste, then the named keys, then Ctrl+letter, and
 * last the key's own text. Nothing is kept between calls.
 */
#include "dialogs/EntryKeys.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QString>

namespace {

constexpr char16_t ControlV = 22;
constexpr char16_t ControlBackspace = 127;

} // namespace

std::optional<char16_t> EntryKeyCode(const QKeyEvent& event)
{
    // Tested before the letters because a platform's paste keys need not be Ctrl+V: Shift+Insert
    // must give 22 too where it pastes.
    if (event.matches(QKeySequence::Paste))
        return ControlV;
    // With Shift masked out, Shift+Backspace still counts as plain Backspace; with Ctrl or Alt
    // held it gives 127.
    const Qt::KeyboardModifiers held = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyEnter;
    case Qt::Key_Escape:
        return KeyEscape;
    case Qt::Key_Backspace:
        return held == Qt::NoModifier ? KeyBackspace : ControlBackspace;
    default:
        break;
    }
    // Ctrl+A gives 1 and Ctrl+Z gives 26.
    if (held.testFlag(Qt::ControlModifier) && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return char16_t(event.key() - Qt::Key_A + 1);
    const QString text = event.text();
    // Tab and Delete carry unprintable text and arrows carry none, so they end here.
    if (text.isEmpty() || !text.at(0).isPrint())
        return std::nullopt;
    return text.at(0).unicode();
}

std::optional<char16_t> PressedKeyCode(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return std::nullopt;
    return EntryKeyCode(static_cast<const QKeyEvent&>(event));
}

bool LeavesForAnotherControl(const QEvent& event)
{
    if (event.type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

bool RefuseUntypedText(QEvent& event)
{
    switch (event.type()) {
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        event.ignore();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        return static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton;
    case QEvent::InputMethod:
        // A composition still in progress commits nothing yet and passes.
        return !static_cast<const QInputMethodEvent&>(event).commitString().isEmpty();
    default:
        return false;
    }
}
