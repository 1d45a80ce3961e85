/*
 * Enforces the typing rule of a time field and applies it to a line edit. TimeEntryKey works out
 * the result of one key from plain values, without touching a widget; TimeField::Press feeds it
 * the field's state and carries out the result. The event filter sends keys, and if asked the loss
 * of focus, to Press. Enter is judged by ReadTime, so what the field accepts and what other
 * readers accept agree.
 */
#include "dialogs/TimeEntry.h"

#include "dialogs/EntryKeys.h"
#include "dialogs/Modal.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <algorithm>

namespace {

constexpr int FullLength = 8;

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// One part of a typed time: at most two digits, none counting as 0.
std::optional<int> ReadPart(const QString& part, int largest)
{
    // The limit of two characters also keeps the value below 100, so the sum cannot overflow.
    if (part.size() > 2)
        return std::nullopt;
    int value = 0;
    for (const QChar c : part) {
        if (!IsDigit(c.unicode()))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value > largest)
        return std::nullopt;
    return value;
}

QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The ordinary edit of a line edit: the selection, or else the character
// before the caret, gives way to the inserted text.
TimeKeyResult OrdinaryEdit(
    QString text, int caret, int selectionStart, int selectionLength, const QString& insert)
{
    // The result is marked as not consumed: text and caret only foretell what the widget will do
    // when Press lets it make the edit.
    if (selectionLength > 0) {
        text.remove(selectionStart, selectionLength);
        caret = selectionStart;
    } else if (insert.isEmpty() && caret > 0) {
        text.remove(caret - 1, 1);
        --caret;
    }
    text.insert(caret, insert);
    return { text, caret + int(insert.size()), false, TimeKeyAction::None };
}

} // namespace

std::optional<QString> ReadTime(const QString& text)
{
    // "12" splits into one part and is refused; "12:34:" splits into three, the last one empty and
    // read as 0.
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    // Only the last part may be left empty: "12:" and "12:34:" read, "12::5" does not.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        if (parts[i].isEmpty())
            return std::nullopt;
    }
    const std::optional<int> hours = ReadPart(parts[0], 23);
    const std::optional<int> minutes = ReadPart(parts[1], 59);
    const std::optional<int> seconds = parts.size() == 3 ? ReadPart(parts[2], 59) : 0;
    if (!hours || !minutes || !seconds)
        return std::nullopt;
    return TwoDigits(*hours) + QLatin1Char(':') + TwoDigits(*minutes) + QLatin1Char(':')
        + TwoDigits(*seconds);
}

bool IsValidTime(const QString& t)
{
    // ReadTime pads what it reads, so only a text already in full form comes back equal; an empty
    // optional equals no text.
    return t.size() == FullLength && ReadTime(t) == t;
}

TimeKeyResult TimeEntryKey(
    const QString& text, int caret, int selectionStart, int selectionLength, char16_t key)
{
    const int length = int(text.size());
    // QLineEdit reports a selection start of -1 when nothing is selected; the clamps turn that
    // into 0 and keep the edits below inside the text.
    caret = std::clamp(caret, 0, length);
    selectionStart = std::clamp(selectionStart, 0, length);
    selectionLength = std::clamp(selectionLength, 0, length - selectionStart);
    const TimeKeyResult unchanged { text, caret, true, TimeKeyAction::None };

    // A full field has no room for another digit, but a selection can still be replaced by one.
    if (length >= FullLength && selectionLength == 0 && key != KeyBackspace && key != KeyEnter)
        return unchanged;
    if (key == KeyEnter) {
        if (const std::optional<QString> time = ReadTime(text))
            return { *time, int(time->size()), true, TimeKeyAction::Valid };
        return { text, caret, true, TimeKeyAction::Invalid };
    }
    if (key == KeyEscape)
        return { text, caret, true, TimeKeyAction::Escape };
    if (key == KeyBackspace) {
        // "hh:" and "hh:mm:" lose the colon together with the digit before it.
        if (length == 3 || length == 6) {
            // "12:" becomes "1" and "12:34:" becomes "12:3", wherever the caret is.
            const QString kept = text.left(length - 2);
            return { kept, int(kept.size()), true, TimeKeyAction::None };
        }
        return OrdinaryEdit(text, caret, selectionStart, selectionLength, QString());
    }
    // A typed colon is refused as well, because the mask adds the colons itself.
    if (!IsDigit(key))
        return unchanged;
    // The second digit of a pair brings its colon: "1" and 2 give "12:", "12:3" and 4 give
    // "12:34:". The digit goes to the end whatever the caret or selection.
    if (length == 1 || length == 4) {
        const QString grown = text + QChar(key) + QLatin1Char(':');
        return { grown, int(grown.size()), true, TimeKeyAction::None };
    }
    return OrdinaryEdit(text, caret, selectionStart, selectionLength, QString(QChar(key)));
}

void ShowTimeEntryError(QLineEdit& field)
{
    Modal::Box(field.window(), QMessageBox::Critical, QStringLiteral("Entry Error"),
        field.text() + QStringLiteral("Is not a valid time.  Please re-enter."));
}

// The field is the parent, so Qt deletes the filter with it and callers of Attach need not keep
// the pointer.
TimeField::TimeField(QLineEdit* field, TimeFieldActions actions)
    : QObject(field)
    , field_(field)
    , actions_(std::move(actions))
{
    field_->installEventFilter(this);
}

TimeField* TimeField::Attach(QLineEdit* field, TimeFieldActions actions)
{
    return new TimeField(field, std::move(actions));
}

bool TimeField::Run(const std::function<bool()>& action)
{
    // A missing action counts as success, so only an action that returns false brings up the error
    // box.
    if (action && !action()) {
        ShowTimeEntryError(*field_);
        return false;
    }
    return true;
}

void TimeField::Press(char16_t key)
{
    // An action or the error box may take the focus from the field, which with enterOnLeave would
    // press Enter again; the flag drops such nested keys.
    if (busy_)
        return;
    busy_ = true;
    const TimeKeyResult r = TimeEntryKey(field_->text(), field_->cursorPosition(), field_->selectionStart(),
        int(field_->selectedText().size()), key);
    if (!r.consumed) {
        // The ordinary edit, made by the widget itself so it stays undoable.
        if (key == KeyBackspace)
            field_->backspace();
        else
            field_->insert(QString(QChar(key)));
    } else if (r.action == TimeKeyAction::Valid) {
        // The field is rewritten only after the action succeeds, so a failed entry stays as typed
        // and the error box quotes it.
        if (Run([&] { return !actions_.valid || actions_.valid(r.text); }))
            field_->setText(r.text);
    } else if (r.action == TimeKeyAction::Invalid) {
        Run(actions_.invalid);
    } else if (r.action == TimeKeyAction::Escape) {
        Run(actions_.escape);
    } else if (r.text != field_->text()) {
        field_->setText(r.text);
        // setText leaves the caret at the end, so the caret has to be set after it.
        field_->setCursorPosition(r.caret);
    }
    busy_ = false;
}

bool TimeField::eventFilter(QObject* watched, QEvent* event)
{
    // A field being destroyed is a line edit no more: it takes no keys and is not left.
    if (watched != field_ || !qobject_cast<QLineEdit*>(watched))
        return false;
    if (const std::optional<char16_t> key = PressedKeyCode(*event)) {
        // The event stops here; passed on, the line edit would handle the same key a second time.
        Press(*key);
        return true;
    }
    if (actions_.enterOnLeave && LeavesForAnotherControl(*event))
        Press(KeyEnter);
    // Text reaches the field only through the rule.
    return RefuseUntypedText(*event);
}
