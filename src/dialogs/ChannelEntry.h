#pragma once
// Channel-number entry on an editable combo box whose list holds "Undefined"
// at entry 0 and channel n at entry n: a typed number and Enter select entry
// n, "U" selects "Undefined", Esc goes back to the stored entry.

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QComboBox;

// How a stored value names its entry.
enum class ChannelCount {
    FromZero, // a channel counted from 0: entry = value + 1
    FromOne, // a channel counted from 1: entry = value
    Entry, // the value is the entry itself
};

// The stored entry S of a stored channel; 16383 is entry 0 ("Undefined").
int StoredEntry(int value, ChannelCount count);

struct ChannelKeyInput {
    int entries = 0; // entries in the box's list
    QString text; // the box's text before the key
    char16_t key = 0; // as EntryKeyCode gives it
    int stored = 0; // the stored entry S
    int bound = 0; // the largest channel number the box takes
    int current = -1; // the entry selected now
    bool canSelect = true; // false: a key selects nothing
};

struct ChannelKeyResult {
    bool consumed = false; // false: the key reaches the box
    std::optional<int> target; // the entry to select
    bool reselect = false; // the target is selected already: nothing to store
};

// The channel-number rule for one key. A typed number is taken up to
// min(bound, entries - 1); a stored entry beyond the list selects nothing.
ChannelKeyResult ChannelEntryKey(const ChannelKeyInput& in);

// How an entry came to be selected, as the selection handler is told.
enum class ChannelSelect {
    Click, // the operator chose it in the box
    Key, // the key handler selected another entry
    KeyReselect, // the key handler selected the entry already selected
};

struct ChannelEntryOptions {
    std::function<int()> storedEntry; // S, read on every key
    std::function<int()> bound; // empty: the list's last entry
    std::function<bool()> canSelect; // empty: always
    // The box's selection handler.
    std::function<void(int entry, ChannelSelect how)> selected;
    // Leaving the box acts as Enter.
    bool enterOnLeave = false;
};

// The key filter of one combo box; it belongs to the box.
class ChannelEntry : public QObject {
public:
    static ChannelEntry* Attach(QComboBox* box, ChannelEntryOptions options);
    // Of a control array only the given element handles keys; none when it has no such element.
    static ChannelEntry* Attach(
        const QList<QComboBox*>& array, qsizetype element, ChannelEntryOptions options);
    // Runs the rule for one key as if typed; true when the key would not reach the box.
    bool Press(char16_t key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ChannelEntry(QComboBox* box, ChannelEntryOptions options);

    QComboBox* box_;
    ChannelEntryOptions options_;
    bool busy_ = false;
};
