/*
 * Checks two functions that work on plain values, without a window: StoredEntry, which turns a
 * stored channel into a position in a channel box, and ChannelEntryKey, which decides what a key
 * typed in such a box does. A ChannelKeyInput describes the box at the moment of the key; the
 * result says whether the key is kept from the box, which entry to select if any, and whether that
 * entry was already selected. Most tests are tables of rows passed to Check, and Downlink supplies
 * the usual box of 257 entries.
 */
#include "dialogs/ChannelEntry.h"
#include "dialogs/EntryKeys.h"

#include <gtest/gtest.h>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Entry 0 is "Undefined", so a channel counted from zero moves up by one (11 becomes 12) and one
// counted from one stays as it is. In both counts 16383 means no channel and gives entry 0. A
// value that is already an entry passes unchanged.
TEST(StoredEntry, MapsTheStoredChannelToItsEntry)
{
    EXPECT_EQ(StoredEntry(11, ChannelCount::FromZero), 12);
    EXPECT_EQ(StoredEntry(0, ChannelCount::FromZero), 1);
    EXPECT_EQ(StoredEntry(16383, ChannelCount::FromZero), 0);
    EXPECT_EQ(StoredEntry(12, ChannelCount::FromOne), 12);
    EXPECT_EQ(StoredEntry(16383, ChannelCount::FromOne), 0);
    EXPECT_EQ(StoredEntry(3, ChannelCount::Entry), 3);
}

// One key press and its expected result. An empty target means that the selection stays as it is,
// which differs from target 0, the "Undefined" entry.
struct Row {
    ChannelKeyInput in;
    bool consumed;
    std::optional<int> target;
    bool reselect = false;
};

void Check(const Row& row)
{
    const ChannelKeyResult r = ChannelEntryKey(row.in);
    // The key is printed as a number because Enter, Esc and Backspace have no visible character.
    const std::string what = "'" + row.in.text.toStdString() + "' key " + std::to_string(int(row.in.key))
        + " entries " + std::to_string(row.in.entries);
    EXPECT_EQ(r.consumed, row.consumed) << what;
    EXPECT_EQ(r.target, row.target) << what;
    EXPECT_EQ(r.reselect, row.reselect) << what;
}

// The downlink box: "Undefined" and 256 inputs, the show's source stored as entry 5.
ChannelKeyInput Downlink(const QString& text, char16_t key, int current = 3)
{
    return { .entries = 257, .text = text, .key = key, .stored = 5, .bound = 256, .current = current };
}

TEST(ChannelEntryKey, EnterSelectsTheTypedChannelOrElseTheStoredOne)
{
    const Row rows[] = {
        { Downlink(u"12"_s, KeyEnter), true, 12 },
        { Downlink(u"256"_s, KeyEnter), true, 256 },
        { Downlink(u"1"_s, KeyEnter), true, 1 },
        { Downlink(u"0"_s, KeyEnter), true, 5 },
        { Downlink(u"257"_s, KeyEnter), true, 5 },
        { Downlink(u"-3"_s, KeyEnter), true, 5 },
        { Downlink(u"12.4"_s, KeyEnter), true, 12 },
        { Downlink(u"12.6"_s, KeyEnter), true, 13 },
        { Downlink(u" 12 "_s, KeyEnter), true, 12 },
        { Downlink(u"1e9"_s, KeyEnter), true, 5 },
        // Not a number: back to the stored entry; the key still never reaches the box.
        { Downlink(u"[0012] In 12"_s, KeyEnter), true, 5 },
        { Downlink(u""_s, KeyEnter), true, 5 },
        { Downlink(u"inf"_s, KeyEnter), true, 5 },
        { Downlink(u"12"_s, KeyEscape), true, 5 },
        { Downlink(u"12"_s, u'u'), true, 0 },
        { Downlink(u"12"_s, u'U'), true, 0 },
    };
    for (const Row& row : rows)
        Check(row);
}

// Digits and Backspace go through to the box. The limit is tested on the text before the key:
// 16383 is left alone, 16384 first brings back entry 5, and the key still goes through.
TEST(ChannelEntryKey, DigitsBuildTheNumberInTheBox)
{
    const Row rows[] = {
        { Downlink(u"12"_s, u'3'), false, std::nullopt },
        { Downlink(u""_s, u'3'), false, std::nullopt },
        { Downlink(u"Undefined"_s, u'3'), false, std::nullopt },
        { Downlink(u"16383"_s, u'3'), false, std::nullopt },
        { Downlink(u"12"_s, KeyBackspace), false, std::nullopt },
        // A text that starts with 16384 or more first goes back to the stored entry.
        { Downlink(u"16384"_s, u'3'), false, 5 },
        { Downlink(u"99999999999999999999"_s, KeyBackspace), false, 5 },
        // Any other key is discarded.
        { Downlink(u"12"_s, u'x'), true, std::nullopt },
        { Downlink(u"12"_s, u'['), true, std::nullopt },
        { Downlink(u"12"_s, char16_t(22)), true, std::nullopt },
    };
    for (const Row& row : rows)
        Check(row);
}

// With no entries there is nothing to select, so no row has a target. Even x, discarded in a
// filled list, is left to the box here.
TEST(ChannelEntryKey, AnEmptyListLeavesTheKeyToTheBoxButEnterAndEsc)
{
    const ChannelKeyInput empty { .entries = 0, .text = u"12"_s, .stored = 0, .bound = 256 };
    const struct {
        char16_t key;
        bool consumed;
    } rows[] = { { KeyEnter, true }, { KeyEscape, true }, { u'u', false }, { u'1', false }, { u'x', false } };
    for (const auto& row : rows) {
        ChannelKeyInput in = empty;
        in.key = row.key;
        Check({ in, row.consumed, std::nullopt });
    }
}

// The number must pass both limits. In the short list 12 is within the bound of 256, but 11
// entries end at position 10, so the stored entry 3 is selected.
TEST(ChannelEntryKey, ATypedNumberIsBoundByTheListToo)
{
    // The device box of five entries: its own bound is the entries less one.
    const ChannelKeyInput device { .entries = 5, .text = u"4"_s, .key = KeyEnter, .stored = 2, .bound = 4 };
    Check({ device, true, 4 });
    ChannelKeyInput five = device;
    five.text = u"5"_s;
    Check({ five, true, 2 });
    // A list built for ten inputs while the switcher now has 256.
    const ChannelKeyInput shortList {
        .entries = 11, .text = u"12"_s, .key = KeyEnter, .stored = 3, .bound = 256
    };
    Check({ shortList, true, 3 });
}

TEST(ChannelEntryKey, AStoredEntryBeyondTheListSelectsNothing)
{
    // Never "Undefined" in place of a defined channel the list does not show.
    const ChannelKeyInput beyond {
        .entries = 11, .text = u"Undefined"_s, .stored = 200, .bound = 256, .current = 0
    };
    const struct {
        QString text;
        char16_t key;
        bool consumed;
        std::optional<int> target;
    } rows[] = {
        { u"abc"_s, KeyEscape, true, std::nullopt },
        { u"abc"_s, KeyEnter, true, std::nullopt },
        { u"99"_s, KeyEnter, true, std::nullopt },
        { u"16384"_s, u'1', false, std::nullopt },
        { u"7"_s, KeyEnter, true, 7 },
        { u"7"_s, u'u', true, 0 },
    };
    for (const auto& row : rows) {
        ChannelKeyInput in = beyond;
        in.text = row.text;
        in.key = row.key;
        // Comparing an optional with 0 is true only when it holds 0; an empty one gives false. The
        // current entry is 0, so only the u row selects again what is selected.
        Check({ in, row.consumed, row.target, row.target == 0 });
    }
    // A stored entry below zero is treated like one past the end.
    ChannelKeyInput negative = beyond;
    negative.stored = -4;
    negative.key = KeyEscape;
    Check({ negative, true, std::nullopt });
}

// The keys are still kept from the box, so they change neither the selection nor the text.
TEST(ChannelEntryKey, WithoutACurrentItemAKeySelectsNothing)
{
    for (const char16_t key : { KeyEnter, KeyEscape, u'u' }) {
        ChannelKeyInput in = Downlink(u"12"_s, key);
        in.canSelect = false;
        Check({ in, true, std::nullopt });
    }
}

// The same key and text differ only in the current entry: 12 onto 12 is a reselection, 11 to 12 is
// a change.
TEST(ChannelEntryKey, TellsWhenTheSelectedEntryIsSelectedAgain)
{
    Check({ Downlink(u"12"_s, KeyEnter, 12), true, 12, true });
    Check({ Downlink(u"12"_s, KeyEnter, 11), true, 12, false });
    Check({ Downlink(u"abc"_s, KeyEscape, 5), true, 5, true });
    Check({ Downlink(u"abc"_s, u'u', 0), true, 0, true });
}

} // namespace
