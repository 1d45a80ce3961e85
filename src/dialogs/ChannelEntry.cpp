#include "dialogs/ChannelEntry.h"

#include "dialogs/EntryKeys.h"
#include "records/Constants.h"

#include <QComboBox>
#include <algorithm>
#include <cmath>

namespace {

// Numbers that start the box's text from this size on send the key back to the stored entry.
constexpr int LongNumber = 16384;

// The number that the text starts with, 0 when it starts with no digit, at most LongNumber.
int LeadingNumber(const QString& text)
{
    int n = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9' || n >= LongNumber)
            break;
        n = n * 10 + (c.unicode() - u'0');
    }
    return std::min(n, LongNumber);
}

// The typed number, rounded to the nearest whole number, when the text is one.
std::optional<double> TypedNumber(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return std::nearbyint(value);
}

} // namespace

int StoredEntry(int value, ChannelCount count)
{
    if (count == ChannelCount::Entry)
        return value;
    if (value == UndefinedChannel)
        return 0;
    return count == ChannelCount::FromZero ? value + 1 : value;
}

ChannelKeyResult ChannelEntryKey(const ChannelKeyInput& in)
{
    ChannelKeyResult r;
    const char16_t key = in.key;
    // Enter and Esc never reach the box or its dialog: the box would add its
    // text to the list and the dialog would close or press its default button.
    r.consumed = key == KeyEnter || key == KeyEscape;
    if (in.entries <= 0)
        return r;

    const bool digit = key >= u'0' && key <= u'9';
    if (key == KeyEnter) {
        const double largest = std::min(in.bound, in.entries - 1);
        const std::optional<double> n = TypedNumber(in.text);
        r.target = n && *n >= 1 && *n <= largest ? int(*n) : in.stored;
    } else if (key == KeyEscape) {
        r.target = in.stored;
    } else if (key == u'U' || key == u'u') {
        r.consumed = true;
        r.target = 0;
    } else if (digit || key == KeyBackspace) {
        if (LeadingNumber(in.text) >= LongNumber)
            r.target = in.stored;
    } else {
        r.consumed = true;
    }

    if (!in.canSelect || (r.target && (*r.target < 0 || *r.target >= in.entries)))
        r.target.reset();
    r.reselect = r.target && *r.target == in.current;
    return r;
}

ChannelEntry::ChannelEntry(QComboBox* box, ChannelEntryOptions options)
    : QObject(box)
    , box_(box)
    , options_(std::move(options))
{
    box_->installEventFilter(this);
    connect(box_, &QComboBox::activated, this, [this](int entry) {
        if (options_.selected)
            options_.selected(entry, ChannelSelect::Click);
    });
}

ChannelEntry* ChannelEntry::Attach(QComboBox* box, ChannelEntryOptions options)
{
    return new ChannelEntry(box, std::move(options));
}

ChannelEntry* ChannelEntry::Attach(
    const QList<QComboBox*>& array, qsizetype element, ChannelEntryOptions options)
{
    if (element < 0 || element >= array.size() || !array[element])
        return nullptr;
    return Attach(array[element], std::move(options));
}

bool ChannelEntry::Press(char16_t key)
{
    if (busy_)
        return true;
    busy_ = true;
    ChannelKeyInput in;
    in.entries = box_->count();
    in.text = box_->currentText();
    in.key = key;
    in.canSelect = !options_.canSelect || options_.canSelect();
    // The stored entry is read only while a key can select it.
    in.stored = in.canSelect && options_.storedEntry ? options_.storedEntry() : 0;
    in.bound = options_.bound ? options_.bound() : in.entries - 1;
    in.current = box_->currentIndex();
    const ChannelKeyResult r = ChannelEntryKey(in);
    if (r.target) {
        // Selecting the entry already selected still puts its text back in the box.
        box_->setCurrentIndex(*r.target);
        if (options_.selected)
            options_.selected(*r.target, r.reselect ? ChannelSelect::KeyReselect : ChannelSelect::Key);
    }
    busy_ = false;
    return r.consumed;
}

bool ChannelEntry::eventFilter(QObject* watched, QEvent* event)
{
    // A box being destroyed is a combo box no more: it takes no keys and is not left.
    if (watched != box_ || !qobject_cast<QComboBox*>(watched))
        return false;
    if (const std::optional<char16_t> key = PressedKeyCode(*event))
        return Press(*key);
    if (options_.enterOnLeave && LeavesForAnotherControl(*event))
        Press(KeyEnter);
    return false;
}
