#include "dialogs/KeyFilter.h"

#include "dialogs/TimeEntry.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <optional>
#include <utility>

KeyFilterActions RefuseKeys(std::function<bool(char16_t key)> accepts)
{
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
    switch (event->type()) {
    case QEvent::KeyPress:
        if (const std::optional<char16_t> key = EntryKeyCode(*static_cast<QKeyEvent*>(event)))
            return Press(*key);
        return false;
    case QEvent::FocusOut: {
        // A popup or another window taking the focus is not leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (actions_.leave && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            actions_.leave();
        return false;
    }
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (!actions_.typedOnly)
            return false;
        event->ignore();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        return actions_.typedOnly && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
    case QEvent::InputMethod:
        return actions_.typedOnly && !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty();
    default:
        return false;
    }
}
