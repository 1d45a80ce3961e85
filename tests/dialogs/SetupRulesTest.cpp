// The Setup dialog's plain rules: the keys its boxes take, how a number
// is read from a box, and the relay list with its placeholder.

#include "dialogs/SetupRules.h"
#include "records/Constants.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(SetupKeys, AddressTakesDigitsAndDotsNumbersTakeDigitsAndSlash)
{
    // The rows sit on the edges of the accepted ranges: 47 is the slash just below '0' and 58 the
    // colon just above '9'. Of the control characters only Backspace passes; Enter, Esc and the 22
    // of Ctrl+V are refused.
    const struct {
        char16_t key;
        bool address, number;
    } rows[] = {
        { u'0', true, true },
        { u'9', true, true },
        { u'.', true, false },
        { u'/', false, true }, // character 47, next to the digits
        { 8, true, true }, // Backspace
        { u'-', false, false },
        { u':', false, false }, // character 58
        { u'a', false, false },
        { u' ', false, false },
        { 13, false, false },
        { 27, false, false },
        { 22, false, false }, // Ctrl+V
    };
    for (const auto& r : rows) {
        EXPECT_EQ(AddressKey(r.key), r.address) << int(r.key);
        EXPECT_EQ(NumberKey(r.key), r.number) << int(r.key);
    }
}

// Reading stops at the first character that isn't a digit, so 80/123 gives 80, while /80 and an
// empty text give 0. The result is 64 bits wide and stops at 2147483648, one above the largest
// 32-bit value, so a caller can still tell that a number is too large.
TEST(SetupNumbers, TheLeadingDigitsMakeTheNumber)
{
    const struct {
        const char* text;
        qint64 value;
    } rows[] = {
        { "1250", 1250 },
        { "80/123", 80 },
        { "/80", 0 },
        { "", 0 },
        { "007", 7 },
        { "0", 0 },
        { "2147483647", 2147483647 },
        { "2147483648", 2147483648 },
        // Past every setting's range it stops growing, however long the text.
        { "99999999999999999999999999", 2147483648 },
    };
    for (const auto& r : rows)
        EXPECT_EQ(LeadingDigits(QString::fromLatin1(r.text)), r.value) << r.text;
}

TEST(SetupRelays, EntryNStandsForRelayN)
{
    const QVector<QString> names { u"Alarm"_s, u"Bell"_s, u"Horn"_s };
    // Relay 2 lies within the three known ones, so no placeholder is added. The entry number
    // equals the relay number, entry 0 means undefined, and entries outside the list, here -1 and
    // 4, read as undefined too.
    const RelayList list = BuildRelayList(names, 3, 2);
    EXPECT_EQ(list.Texts, (QStringList { u"Undefined"_s, u"[0001] Alarm"_s, u"[0002] Bell"_s, u"[0003] Horn"_s }));
    EXPECT_EQ(list.Placeholder, -1);
    EXPECT_FALSE(list.NamesShort);
    EXPECT_EQ(RelayEntryOf(list, 2), 2);
    EXPECT_EQ(RelayEntryOf(list, UndefinedChannel), 0);
    const struct {
        int entry;
        qint16 relay;
    } rows[] = { { 0, UndefinedChannel }, { -1, UndefinedChannel }, { 1, 1 }, { 3, 3 }, { 4, UndefinedChannel } };
    for (const auto& r : rows)
        EXPECT_EQ(RelayOf(list, r.entry), r.relay) << r.entry;
}

// A stored relay without an entry of its own gets one at the end, so opening and saving doesn't
// lose it. With one known relay and 9 stored, the list is Undefined, Alarm and "[0009] ", and
// entry 2 must give back 9, not 2.
TEST(SetupRelays, AStoredRelayBeyondTheKnownOnesKeepsItsValue)
{
    const struct {
        const char* what;
        QVector<QString> names;
        int count;
        qint16 stored;
        QString placeholder;
    } rows[] = {
        { "before the switcher sent its relays", {}, 0, 2, u"[0002] "_s },
        { "beyond the relays known", { u"Alarm"_s }, 1, 9, u"[0009] "_s },
        { "stored 0", { u"Alarm"_s }, 1, 0, u"[0000] "_s },
    };
    for (const auto& r : rows) {
        const RelayList list = BuildRelayList(r.names, r.count, r.stored);
        ASSERT_EQ(list.Texts.size(), r.count + 2) << r.what;
        EXPECT_EQ(list.Texts.last(), r.placeholder) << r.what;
        const int entry = RelayEntryOf(list, r.stored);
        EXPECT_EQ(entry, r.count + 1) << r.what;
        EXPECT_EQ(RelayOf(list, entry), r.stored) << r.what;
        EXPECT_EQ(RelayOf(list, 0), UndefinedChannel) << r.what;
    }
    // An undefined relay already has entry 0 and needs no placeholder.
    EXPECT_EQ(BuildRelayList({}, 0, UndefinedChannel).Texts, QStringList { u"Undefined"_s });
}

TEST(SetupRelays, ACountAboveTheNamesKeepsItsEntries)
{
    // The count decides the number of entries, not the names. Relays 2 and 3 get empty names and
    // NamesShort reports the gap, while the stored 3 is found at its normal entry.
    const RelayList list = BuildRelayList({ u"Alarm"_s }, 3, 3);
    EXPECT_TRUE(list.NamesShort);
    EXPECT_EQ(list.Texts, (QStringList { u"Undefined"_s, u"[0001] Alarm"_s, u"[0002] "_s, u"[0003] "_s }));
    EXPECT_EQ(RelayEntryOf(list, 3), 3);
    EXPECT_EQ(RelayOf(list, 3), 3);
}

} // namespace
