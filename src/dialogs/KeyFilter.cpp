/*
 * Puts a handler in front of a line edit as an event filter, parented to the box and so deleted
 * with it. Each event is tried as a key press, then as a loss of focus, then as untyped text.
 */
#include "dialogs/KeyFilter.h"

#include "dialogs/EntryKeys.h"

#include <QLineEdit>
#include <optional>
#include <utility>

KeyFilterActions RefuseKeys(std::function<bool(char16_t key)> accepts)
{
    // The handler's true means "taken", so the answer of accepts is turned round.
    return { [accepts = std::move(accepts)](char16_t key) { return !accepts(key); }, {}, true };
}

KeyFilter::KeyFilter(QLineEdit* box, KeyFilterActions actions)
    : QObject(box)
    , box_(box)
    , actions_(std::move(actions))
{
    box_->installEventFilter(this);
}

KeyFilter* KeyFilter::Attach(QLineEdit* box, KeyFilterActions actions)
{
    return new KeyFilter(box, std::move(actions));
}

bool KeyFilter::Press(char16_t key)
{
    return actions_.key && actions_.key(key);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    // A box being destroyed is a line edit no more: it takes no keys and is not left.
    if (watched != box_ || !qobject_cast<QLineEdit*>(watched))
        return false;
    if (const std::optional<char16_t> key = PressedKeyCode(*event))
        return Press(*key);
    // Runs without consuming the event, so the box still handles its own loss of focus.
    if (actions_.leave && LeavesForAnotherControl(*event))
        actions_.leave();
    return actions_.typedOnly && RefuseUntypedText(*event);
}
