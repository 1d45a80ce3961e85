/*
 * Pins down how a time field behaves while a user types into it, using tables of input and
 * expected outcome. The first two tests cover text alone: which short entries can be completed to
 * eight characters, and which strings already count as a complete time. The TimeEntryKey tests
 * pass text, caret, selection and one key code to a function and compare all four parts of its
 * result through a shared helper. The last test covers the step before that, turning a Qt key
 * event into such a code or into nothing.
 */
#include "dialogs/EntryKeys.h"
#include "dialogs/TimeEntry.h"

#include <QKeyEvent>
#include <gtest/gtest.h>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Hour and minute are required in the sense that a colon must follow the hour, but the last part
// may be empty and then reads as zero: "12:" gives 12:00:00. An empty part with another colon
// after it is refused, as in "12::5". Single digits are padded on the left, so "12:3" means three
// minutes past, not thirty.
TEST(ReadTime, ReadsShortTimesAsEightCharacters)
{
    const struct {
        QString text;
        std::optional<QString> time;
    } rows[] = {
        { u"12:3"_s, u"12:03:00"_s },
        { u"12:"_s, u"12:00:00"_s },
        { u"12:34:"_s, u"12:34:00"_s },
        { u"12:34:5"_s, u"12:34:05"_s },
        { u"7:5:3"_s, u"07:05:03"_s },
        { u"12:34:56"_s, u"12:34:56"_s },
        { u"23:59:59"_s, u"23:59:59"_s },
        { u"0:0"_s, u"00:00:00"_s },
        { u"1"_s, std::nullopt },
        { u""_s, std::nullopt },
        { u"12"_s, std::nullopt },
        { u"24:00:00"_s, std::nullopt },
        { u"25:00:00"_s, std::nullopt },
        { u"12:60:00"_s, std::nullopt },
        { u"12:34:60"_s, std::nullopt },
        { u"99:99:99"_s, std::nullopt },
        { u"123:4"_s, std::nullopt },
        { u":30"_s, std::nullopt },
        { u"12::5"_s, std::nullopt },
        { u"12:34::"_s, std::nullopt },
        { u"12:34:5:"_s, std::nullopt },
        { u"1a:00"_s, std::nullopt },
        { u" 12:30"_s, std::nullopt },
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch, so the row's text is added to tell
    // which one failed.
    for (const auto& row : rows)
        EXPECT_EQ(ReadTime(row.text), row.time) << row.text.toStdString();
}

// Stricter than ReadTime: "12:3" can be completed there but is no valid time here, because each
// part needs both digits.
TEST(ReadTime, ValidTimesAreExactlyHhMmSs)
{
    EXPECT_TRUE(IsValidTime(u"00:00:00"_s));
    EXPECT_TRUE(IsValidTime(u"23:59:59"_s));
    EXPECT_FALSE(IsValidTime(u"12:3"_s));
    EXPECT_FALSE(IsValidTime(u"7:05:03"_s));
    EXPECT_FALSE(IsValidTime(u"24:00:00"_s));
    // Leading digits alone would take these; a stored time never holds them.
    EXPECT_FALSE(IsValidTime(u"12:34:5:"_s));
    EXPECT_FALSE(IsValidTime(u"12:34::5"_s));
}

// One key press and its expected outcome. A selLength of 0 means no selection, and those rows
// leave selStart at 0 wherever the caret is. The text in after includes the effect of the key even
// where consumed is false.
struct KeyRow {
    QString text;
    int caret, selStart, selLength;
    char16_t key;
    QString after;
    int caretAfter;
    bool consumed;
    TimeKeyAction action;
};

void Check(const KeyRow& row)
{
    const TimeKeyResult r = TimeEntryKey(row.text, row.caret, row.selStart, row.selLength, row.key);
    // The key is printed as a number, since codes such as Backspace or 22 have no readable
    // character.
    const std::string what = row.text.toStdString() + " key " + std::to_string(int(row.key));
    EXPECT_EQ(r.text, row.after) << what;
    EXPECT_EQ(r.caret, row.caretAfter) << what;
    EXPECT_EQ(r.consumed, row.consumed) << what;
    EXPECT_EQ(r.action, row.action) << what;
}

constexpr auto None = TimeKeyAction::None;

// A digit that brings the text to two or five characters also gets a colon, and the key is then
// consumed: "12:3" plus 4 becomes "12:34:" with the caret at 6. A plain insertion is reported as
// not consumed, while a refused key is consumed with the text unchanged. Insertion in the middle
// moves no colons, so "12:934:5" can arise and is left for Enter to judge.
TEST(TimeEntryKey, DigitsBuildTheTimeAndColonsComeByThemselves)
{
    const KeyRow rows[] = {
        { u""_s, 0, 0, 0, u'1', u"1"_s, 1, false, None },
        { u"1"_s, 1, 0, 0, u'2', u"12:"_s, 3, true, None },
        { u"12:"_s, 3, 0, 0, u'3', u"12:3"_s, 4, false, None },
        { u"12:3"_s, 4, 0, 0, u'4', u"12:34:"_s, 6, true, None },
        { u"12:34:"_s, 6, 0, 0, u'5', u"12:34:5"_s, 7, false, None },
        { u"12:34:5"_s, 7, 0, 0, u'6', u"12:34:56"_s, 8, false, None },
        // The colon is appended whatever the caret.
        { u"1"_s, 0, 0, 0, u'5', u"15:"_s, 3, true, None },
        // Elsewhere a digit goes in at the caret, over the selection.
        { u"12:34:5"_s, 3, 0, 0, u'9', u"12:934:5"_s, 4, false, None },
        { u"12:34:5"_s, 7, 0, 2, u'0', u"0:34:5"_s, 1, false, None },
        // Only digits are taken.
        { u"12:3"_s, 4, 0, 0, u'x', u"12:3"_s, 4, true, None },
        { u"12"_s, 2, 0, 0, u':', u"12"_s, 2, true, None },
        { u""_s, 0, 0, 0, u' ', u""_s, 0, true, None },
        { u"12:3"_s, 4, 0, 0, char16_t(22), u"12:3"_s, 4, true, None },
    };
    for (const KeyRow& row : rows)
        Check(row);
}

// The pair goes only when the colon is the last character: "12:34:" becomes "12:3" and the key is
// consumed. Elsewhere one character or the selection is removed and colons stay, so "12:34:56"
// with the minutes selected becomes "12::56". On an empty field nothing changes.
TEST(TimeEntryKey, BackspaceTakesAColonWithTheDigitBeforeIt)
{
    const KeyRow rows[] = {
        { u"12:"_s, 3, 0, 0, KeyBackspace, u"1"_s, 1, true, None },
        { u"12:34:"_s, 6, 0, 0, KeyBackspace, u"12:3"_s, 4, true, None },
        { u"12:3"_s, 4, 0, 0, KeyBackspace, u"12:"_s, 3, false, None },
        { u"12:34:5"_s, 2, 0, 0, KeyBackspace, u"1:34:5"_s, 1, false, None },
        { u"12:34:56"_s, 8, 0, 0, KeyBackspace, u"12:34:5"_s, 7, false, None },
        { u"12:34:56"_s, 8, 3, 2, KeyBackspace, u"12::56"_s, 3, false, None },
        { u""_s, 0, 0, 0, KeyBackspace, u""_s, 0, false, None },
    };
    for (const KeyRow& row : rows)
        Check(row);
}

// Full means eight characters with nothing selected, whether or not they form a time: 99:99:99 is
// full too, and Enter reports it as invalid without altering it.
TEST(TimeEntryKey, AFullFieldTakesOnlyBackspaceAndEnter)
{
    const QString full = u"12:34:56"_s;
    const KeyRow rows[] = {
        { full, 8, 0, 0, u'7', full, 8, true, None },
        { full, 8, 0, 0, u'a', full, 8, true, None },
        // Esc is swallowed too: it restores only while the field is not full.
        { full, 8, 0, 0, KeyEscape, full, 8, true, None },
        { full, 8, 0, 0, KeyEnter, full, 8, true, TimeKeyAction::Valid },
        { u"99:99:99"_s, 8, 0, 0, KeyEnter, u"99:99:99"_s, 8, true, TimeKeyAction::Invalid },
        // With a selection the field is not full.
        { full, 8, 0, 2, u'0', u"0:34:56"_s, 1, false, None },
        { full, 8, 0, 8, KeyEscape, full, 8, true, TimeKeyAction::Escape },
    };
    for (const KeyRow& row : rows)
        Check(row);
}

// A valid entry is rewritten in full and the caret moves to 8. An invalid one keeps its text and
// caret, as with "12:60:00" at caret 3. Esc changes nothing itself; it only reports the action.
TEST(TimeEntryKey, EnterNormalisesAValidEntryAndEscAsksForTheStoredOne)
{
    const KeyRow rows[] = {
        { u"12:3"_s, 4, 0, 0, KeyEnter, u"12:03:00"_s, 8, true, TimeKeyAction::Valid },
        { u"12:34:5"_s, 7, 0, 0, KeyEnter, u"12:34:05"_s, 8, true, TimeKeyAction::Valid },
        { u"23:59:59"_s, 8, 0, 0, KeyEnter, u"23:59:59"_s, 8, true, TimeKeyAction::Valid },
        { u"25:00:00"_s, 8, 0, 0, KeyEnter, u"25:00:00"_s, 8, true, TimeKeyAction::Invalid },
        { u"12:60:00"_s, 3, 0, 0, KeyEnter, u"12:60:00"_s, 3, true, TimeKeyAction::Invalid },
        { u"1"_s, 1, 0, 0, KeyEnter, u"1"_s, 1, true, TimeKeyAction::Invalid },
        { u""_s, 0, 0, 0, KeyEnter, u""_s, 0, true, TimeKeyAction::Invalid },
        { u"12:3"_s, 2, 0, 0, KeyEscape, u"12:3"_s, 2, true, TimeKeyAction::Escape },
    };
    for (const KeyRow& row : rows)
        Check(row);
}

// The event's text alone cannot decide: Delete and Tab carry a character yet give no code, while
// Ctrl+A carries none and gives 1. Shift+Insert gives the same 22 as Ctrl+V, a code the key table
// above expects to be swallowed.
TEST(EntryKeyCode, HandlesCharactersEnterEscAndBackspaceOnly)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        std::optional<char16_t> code;
    } rows[] = {
        { Qt::Key_Return, Qt::NoModifier, u"\r"_s, KeyEnter },
        { Qt::Key_Enter, Qt::KeypadModifier, u"\r"_s, KeyEnter },
        { Qt::Key_Escape, Qt::NoModifier, u"\x1b"_s, KeyEscape },
        { Qt::Key_Backspace, Qt::NoModifier, u"\b"_s, KeyBackspace },
        { Qt::Key_Backspace, Qt::ControlModifier, u""_s, char16_t(127) },
        { Qt::Key_5, Qt::NoModifier, u"5"_s, u'5' },
        { Qt::Key_5, Qt::KeypadModifier, u"5"_s, u'5' },
        { Qt::Key_U, Qt::ShiftModifier, u"U"_s, u'U' },
        { Qt::Key_V, Qt::ControlModifier, u"\x16"_s, char16_t(22) },
        { Qt::Key_Insert, Qt::ShiftModifier, u""_s, char16_t(22) },
        { Qt::Key_A, Qt::ControlModifier, u""_s, char16_t(1) },
        { Qt::Key_Left, Qt::NoModifier, u""_s, std::nullopt },
        { Qt::Key_Home, Qt::NoModifier, u""_s, std::nullopt },
        { Qt::Key_End, Qt::NoModifier, u""_s, std::nullopt },
        { Qt::Key_Delete, Qt::NoModifier, u"\x7f"_s, std::nullopt },
        { Qt::Key_Tab, Qt::NoModifier, u"\t"_s, std::nullopt },
        { Qt::Key_Backtab, Qt::ShiftModifier, u""_s, std::nullopt },
        { Qt::Key_F1, Qt::NoModifier, u""_s, std::nullopt },
        { Qt::Key_Shift, Qt::ShiftModifier, u""_s, std::nullopt },
    };
    for (const auto& row : rows) {
        const QKeyEvent e(QEvent::KeyPress, row.key, row.modifiers, row.text);
        // The name shown leaves out modifiers, so the two rows for the 5 key look alike in a
        // failure message.
        EXPECT_EQ(EntryKeyCode(e), row.code) << QKeySequence(row.key).toString().toStdString();
    }
}

} // namespace
