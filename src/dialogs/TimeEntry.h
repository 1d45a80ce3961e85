#pragma once
// The time entry field: a typing mask for "hh:mm:ss" on a line edit, and the
// one reading of a typed time that every time field's reader shares.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;

// A typed time as "hh:mm:ss": "12:3" -> "12:03:00", "12:" -> "12:00:00",
// "7:5:3" -> "07:05:03". None unless it is a time of day (hours 0-23,
// minutes and seconds 0-59); "1" and "" are none.
std::optional<QString> ReadTime(const QString& text);
// True when t is exactly "hh:mm:ss" and a time of day.
bool IsValidTime(const QString& t);

enum class TimeKeyAction {
    None,
    Valid, // Enter on a time: the new text is the time "hh:mm:ss"
    Invalid, // Enter on anything else: the text is unchanged
    Escape,
};

struct TimeKeyResult {
    QString text; // the field's text after the key
    int caret = 0; // the caret after the key
    bool consumed = true; // false: the widget makes the ordinary edit, giving text and caret
    TimeKeyAction action = TimeKeyAction::None;
};

// The time field's rule for one key (as EntryKeyCode gives it) on a field
// holding text, with the caret and the selection (start, length) as they
// are before the key.
TimeKeyResult TimeEntryKey(
    const QString& text, int caret, int selectionStart, int selectionLength, char16_t key);

// The entry error box of a time field: its text followed by
// "Is not a valid time.  Please re-enter.".
void ShowTimeEntryError(QLineEdit& field);

// What one time field does on Enter and Esc. An empty action does nothing;
// an action that returns false has failed, and the entry error box is shown.
struct TimeFieldActions {
    // Enter on a valid entry; when it succeeds the field is rewritten to time.
    std::function<bool(const QString& time)> valid;
    std::function<bool()> invalid;
    std::function<bool()> escape;
    // Leaving the field acts as Enter.
    bool enterOnLeave = false;
};

// The key filter of one time field; it belongs to the field.
class TimeField : public QObject {
public:
    static TimeField* Attach(QLineEdit* field, TimeFieldActions actions);
    // Runs the rule for one key as if typed into the field.
    void Press(char16_t key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TimeField(QLineEdit* field, TimeFieldActions actions);
    bool Run(const std::function<bool()>& action);

    QLineEdit* field_;
    TimeFieldActions actions_;
    bool busy_ = false;
};
