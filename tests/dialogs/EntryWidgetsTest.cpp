/*
 * Drives the time field and the channel box with synthetic keys, focus changes, paste and drop,
 * and checks the text, the selection and what their callbacks receive. A test attaches TimeField
 * or ChannelEntry to a widget of one shown dialog and then sends events with Type, Key and Leave.
 * The attached handler edits the widget and calls the lambdas it was given, which write to fixture
 * members or to a local show record where the assertions read them. Attaching has to come before
 * the events, because a plain Qt widget would handle the same keys differently.
 */
#include "dialogs/ChannelEntry.h"
#include "dialogs/Modal.h"
#include "dialogs/TimeEntry.h"
#include "records/Constants.h"
#include "support/Input.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A dialog with a default button, holding the field under test.
class Entries : public TestEnv {
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        // Message boxes are answered here with Ok instead of being shown. Each is kept as
        // title|text|buttons with the buttons as a number; QMessageBox::Ok is 1024, which is why
        // the expected strings end so.
        Modal::AnswerBoxes(
            [this](const QString& title, const QString& text, QMessageBox::StandardButtons buttons) {
                boxes << title + u"|"_s + text + u"|"_s + QString::number(int(buttons));
                return QMessageBox::Ok;
            });
        // The dialog is the parent of the widgets below, so field and box are plain pointers that
        // go stale once it is destroyed.
        dialog = std::make_unique<QDialog>();
        auto* layout = new QVBoxLayout(dialog.get());
        field = new QLineEdit(dialog.get());
        box = new QComboBox(dialog.get());
        box->setEditable(true);
        // Undefined takes index 0, so the index of an input equals its number: index 12 is "[0012]
        // In 12". That makes 17 items.
        box->addItem(u"Undefined"_s);
        for (int n = 1; n <= 16; ++n)
            box->addItem(u"[%1] In %2"_s.arg(n, 4, 10, QLatin1Char('0')).arg(n));
        auto* ok = new QPushButton(u"&Ok"_s, dialog.get());
        // A Return that a field lets through would click this button, and okClicks would show it.
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++okClicks; });
        layout->addWidget(field);
        layout->addWidget(box);
        layout->addWidget(ok);
        dialog->show();
    }
    void TearDown() override
    {
        // Destroyed while the fixture's members still exist, because the attached callbacks reach
        // them through this.
        dialog.reset();
        TestEnv::TearDown();
    }
    // The downlink box of a show whose source is stored from 0.
    void AttachDownlink(bool enterOnLeave = true)
    {
        // storedEntry turns the stored number into a list index: stored 4 counts from 0 and gives
        // entry 5, UndefinedChannel gives entry 0. It reads the member on each call, so a test can
        // change stored after attaching. The empty canSelect puts no bar on selecting.
        ChannelEntry::Attach(box,
            { .storedEntry = [this] { return StoredEntry(stored, ChannelCount::FromZero); },
                .bound = [] { return 16; },
                .canSelect = {},
                .selected =
                    [this](int entry, ChannelSelect how) {
                        picks.push_back({ entry, how });
                    },
                .enterOnLeave = enterOnLeave });
    }

    std::unique_ptr<QDialog> dialog;
    QLineEdit* field = nullptr;
    QComboBox* box = nullptr;
    QStringList boxes;
    int okClicks = 0;
    int stored = 4;
    std::vector<std::pair<int, ChannelSelect>> picks;
};

TEST_F(Entries, TypingOneToSixGivesTheSixTexts)
{
    // No callbacks are given: the shaping of the text while typing does not depend on them.
    TimeField::Attach(field, {});
    QStringList texts;
    // The colon comes with the second and the fourth digit, not with the digit after it. The
    // seventh digit is dropped because the time is already full.
    for (const QString& digit : { u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s }) {
        Type(field, digit);
        texts << field->text();
        EXPECT_EQ(field->cursorPosition(), field->text().size());
    }
    EXPECT_EQ(texts,
        (QStringList {
            u"1"_s, u"12:"_s, u"12:3"_s, u"12:34:"_s, u"12:34:5"_s, u"12:34:56"_s, u"12:34:56"_s }));
    Key(field, Qt::Key_Backspace, u"\b"_s);
    Key(field, Qt::Key_Backspace, u"\b"_s);
    EXPECT_EQ(field->text(), u"12:34:"_s);
    // A colon goes together with the digit before it: "12:34:" becomes "12:3". Taking the colon
    // alone would leave "12:34", a text that typing does not produce.
    Key(field, Qt::Key_Backspace, u"\b"_s);
    EXPECT_EQ(field->text(), u"12:3"_s);
    // Letters are refused, and so is a typed colon, since the field sets its own.
    Type(field, u"a:"_s);
    EXPECT_EQ(field->text(), u"12:3"_s);
}

// The show editor's end time: stored on a valid Enter, put back otherwise.
struct ShowEnd {
    QVector<QString> shows { u"20:00:00"_s };
    qsizetype current = 0;
    bool Readable() const { return current < shows.size(); }
    TimeFieldActions Actions(QLineEdit* field)
    {
        // Serves both a bad entry and Esc. Returning false means there was nothing to put back;
        // the field then keeps its text, and after a bad entry the error box follows. The lambda
        // holds this, so the ShowEnd object must live as long as the field can receive events.
        auto restore = [this, field] {
            if (!Readable())
                return false;
            field->setText(shows[current]);
            return true;
        };
        return { .valid =
                     [this](const QString& time) {
                         if (!Readable())
                             return false;
                         // Receives the time already filled out to hh:mm:ss and only stores it;
                         // rewriting the field is left to the caller.
                         shows[current] = time;
                         return true;
                     },
            .invalid = restore,
            .escape = restore,
            .enterOnLeave = true };
    }
};

TEST_F(Entries, EnterStoresTheNormalisedTimeAndRewritesTheField)
{
    ShowEnd show;
    TimeField::Attach(field, show.Actions(field));
    // The three digits become "12:3" in the field. Enter reads the 3 as minutes and the missing
    // seconds as 0, giving 12:03:00.
    Type(field, u"123"_s);
    Key(field, Qt::Key_Return, u"\r"_s);
    EXPECT_EQ(show.shows[0], u"12:03:00"_s);
    EXPECT_EQ(field->text(), u"12:03:00"_s);

    // Hour 25 is out of range, so the invalid callback runs and the stored 12:03:00 replaces the
    // text.
    field->setText(u"25:00:00"_s);
    Key(field, Qt::Key_Enter, u"\r"_s, Qt::KeypadModifier);
    EXPECT_EQ(show.shows[0], u"12:03:00"_s);
    EXPECT_EQ(field->text(), u"12:03:00"_s);

    field->setText(u"12:3"_s);
    // "12:3" would pass as a time, yet Esc drops it without storing.
    Key(field, Qt::Key_Escape, u"\x1b"_s);
    EXPECT_EQ(field->text(), u"12:03:00"_s);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(Entries, AFailedActionShowsTheEntryErrorBox)
{
    ShowEnd show;
    // 3 is not below the list's size of 1, so Readable fails and each callback returns false.
    show.current = 3; // no such show
    TimeField::Attach(field, show.Actions(field));
    field->setText(u"25:00:00"_s);
    Key(field, Qt::Key_Return, u"\r"_s);
    // The box quotes the text directly in front of "Is", with no space between them.
    EXPECT_EQ(boxes, QStringList { u"Entry Error|25:00:00Is not a valid time.  Please re-enter.|1024"_s });
    EXPECT_EQ(field->text(), u"25:00:00"_s);
    // A valid entry whose store fails keeps its text as typed.
    field->setText(u"12:3"_s);
    // The box and the field both show "12:3", not 12:03:00: the field is rewritten only after the
    // store has succeeded.
    Key(field, Qt::Key_Return, u"\r"_s);
    EXPECT_EQ(boxes.value(1), u"Entry Error|12:3Is not a valid time.  Please re-enter.|1024"_s);
    EXPECT_EQ(field->text(), u"12:3"_s);
}

TEST_F(Entries, LeavingTheFieldActsAsEnterWhereTheFieldSaysSo)
{
    ShowEnd show;
    TimeField::Attach(field, show.Actions(field));
    field->setText(u"12:3"_s);
    Leave(field, Qt::ActiveWindowFocusReason); // a message box or another program
    Leave(field, Qt::PopupFocusReason);
    EXPECT_EQ(show.shows[0], u"20:00:00"_s);
    // Tab is a real departure, so it stores as Enter would; the two reasons before it left
    // 20:00:00 alone.
    Leave(field, Qt::TabFocusReason);
    EXPECT_EQ(show.shows[0], u"12:03:00"_s);

    // The ignore-window editor's fields: no lost-focus handler, "24:00:00" on a bad entry.
    auto* start = new QLineEdit(dialog.get());
    auto unset = [start] {
        start->setText(QString::fromLatin1(UnsetTime));
        return true;
    };
    // With no valid callback a good time has nowhere to be stored. Both other callbacks put the
    // unset time and return true, so no error box follows.
    TimeField::Attach(start, { .valid = {}, .invalid = unset, .escape = unset, .enterOnLeave = false });
    start->setText(u"12:60:00"_s);
    // 60 minutes are invalid, but with enterOnLeave false the text stays until Return is pressed.
    Leave(start, Qt::TabFocusReason);
    EXPECT_EQ(start->text(), u"12:60:00"_s);
    Key(start, Qt::Key_Return, u"\r"_s);
    EXPECT_EQ(start->text(), u"24:00:00"_s);
}

TEST_F(Entries, PasteIsRefusedAndNavigationPassesThrough)
{
    TimeField::Attach(field, {});
    // The clipboard holds digits, which the filter for typed characters would accept, so only
    // refusing the paste itself keeps them out.
    QApplication::clipboard()->setText(u"99"_s);
    Type(field, u"12"_s);
    Key(field, Qt::Key_V, u"\x16"_s, Qt::ControlModifier);
    Key(field, Qt::Key_Insert, QString(), Qt::ShiftModifier);
    EXPECT_EQ(field->text(), u"12:"_s);
    QMimeData dropped;
    dropped.setText(u"99"_s);
    // The whole drag sequence is sent by hand. sendEvent returns after delivery, so the text can
    // be checked straight away.
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDragMoveEvent move(QPoint(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &move);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
    EXPECT_EQ(field->text(), u"12:"_s);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(field, &menu);
    // An open context menu would be a visible top-level QMenu, so its absence is looked for there.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QMenu*>(w) && w->isVisible()) << "a menu with Paste";
    Key(field, Qt::Key_Home);
    EXPECT_EQ(field->cursorPosition(), 0);
    // Delete works as in any line edit: it takes the 1, and the remaining "2:" is not reshaped.
    Key(field, Qt::Key_Delete, u"\x7f"_s);
    EXPECT_EQ(field->text(), u"2:"_s);
    Key(field, Qt::Key_End);
    EXPECT_EQ(field->cursorPosition(), 2);
}

TEST_F(Entries, EnterAndEscNeverCloseTheDialog)
{
    TimeField::Attach(field, {});
    AttachDownlink();
    for (QWidget* target : { static_cast<QWidget*>(field), static_cast<QWidget*>(box) }) {
        Key(target, Qt::Key_Return, u"\r"_s);
        Key(target, Qt::Key_Enter, u"\r"_s, Qt::KeypadModifier);
        Key(target, Qt::Key_Escape, u"\x1b"_s);
    }
    EXPECT_TRUE(dialog->isVisible());
    // Rejected is 0 as well, so it is the visibility check above that shows Esc did not close the
    // dialog.
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_EQ(okClicks, 0);
    // An editable combo box by default adds its typed text as an item on Return, which would make
    // the count 18.
    EXPECT_EQ(box->count(), 17); // the box added no item of its text either
    // Without the fields the same keys would reach the dialog.
    auto* plain = new QLineEdit(dialog.get());
    Key(plain, Qt::Key_Return, u"\r"_s);
    EXPECT_EQ(okClicks, 1);
}

TEST_F(Entries, ATypedNumberSelectsItsChannel)
{
    AttachDownlink();
    box->setCurrentIndex(5); // input 4, stored 4 from 0
    // Selected, so that the typed digits replace the item's text instead of being added to it.
    box->lineEdit()->selectAll();
    Type(box, u"12"_s);
    EXPECT_EQ(box->currentText(), u"12"_s);
    // Digits only edit the text; nothing is selected before Enter.
    EXPECT_TRUE(picks.empty());
    Key(box, Qt::Key_Return, u"\r"_s);
    EXPECT_EQ(box->currentIndex(), 12);
    EXPECT_EQ(box->currentText(), u"[0012] In 12"_s);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0], std::make_pair(12, ChannelSelect::Key));
    // The callback here only records, so the test stores the value itself: entry 12 is 11 counted
    // from 0.
    stored = 11; // as the selection handler stores it

    // The letter selects Undefined at once, without Enter.
    Type(box, u"u"_s);
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(picks.back(), std::make_pair(0, ChannelSelect::Key));
    stored = UndefinedChannel;

    // Esc on the stored entry selects it again: its text comes back, nothing to store.
    box->lineEdit()->selectAll();
    Type(box, u"99"_s);
    // Typing 99 left the index at 0, which is also the stored entry. The selection therefore does
    // not change and is reported as KeyReselect, not Key.
    Key(box, Qt::Key_Escape, u"\x1b"_s);
    EXPECT_EQ(box->currentText(), u"Undefined"_s);
    EXPECT_EQ(picks.back(), std::make_pair(0, ChannelSelect::KeyReselect));

    // The arrows pass to the box, which reports the operator's choice.
    Key(box, Qt::Key_Down);
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(picks.back(), std::make_pair(1, ChannelSelect::Click));
}

TEST_F(Entries, ALongNumberGoesBackToTheStoredEntryAndStillTakesTheDigit)
{
    AttachDownlink();
    box->setCurrentIndex(2);
    // Set directly, as a number already too long when the next key comes.
    box->setEditText(u"16384"_s);
    Type(box, u"5"_s);
    // Stored 4 brings back entry 5, "[0005] In 5", and the digit is then added to that text,
    // giving "In 55". The index moved from 2 to 5, so one Key selection is reported.
    EXPECT_EQ(box->currentIndex(), 5);
    EXPECT_EQ(box->currentText(), u"[0005] In 55"_s);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0], std::make_pair(5, ChannelSelect::Key));
}

TEST_F(Entries, LeavingTheBoxActsAsEnter)
{
    AttachDownlink();
    box->lineEdit()->selectAll();
    Type(box, u"7"_s);
    // Losing focus to a popup, such as the box's own list, must not enter the half-typed number.
    Leave(box, Qt::PopupFocusReason);
    EXPECT_TRUE(picks.empty());
    Leave(box, Qt::MouseFocusReason);
    EXPECT_EQ(box->currentIndex(), 7);
    EXPECT_EQ(picks.size(), 1u);
}

TEST_F(Entries, OnlyTheChosenElementOfAnArrayHandlesKeys)
{
    auto* other = new QComboBox(dialog.get());
    other->setEditable(true);
    other->addItems({ u"Undefined"_s, u"[0001] Relay 1"_s, u"[0002] Relay 2"_s });
    other->setCurrentIndex(2);
    const QList<QComboBox*> array { other, box };
    // Index 2 is past the end of a list of two, so nothing is attached and null comes back.
    EXPECT_EQ(ChannelEntry::Attach(array, 2, {}), nullptr);
    ChannelEntry::Attach(array, 1,
        { .storedEntry = [] { return 3; },
            .bound = {},
            .canSelect = {},
            .selected = {},
            .enterOnLeave = false });
    // This box has no handler, so the letter only changes its text and the index stays at 2.
    Type(other, u"u"_s);
    EXPECT_EQ(other->currentIndex(), 2);
    Type(box, u"u"_s);
    EXPECT_EQ(box->currentIndex(), 0);
}

TEST_F(Entries, NoCurrentItemMeansNoSelection)
{
    qint16 currentItem = UndefinedChannel;
    int reads = 0;
    ChannelEntry::Attach(box,
        { .storedEntry = [&] { return ++reads; },
            .bound = [] { return 16; },
            .canSelect = [&] { return currentItem != UndefinedChannel; },
            .selected =
                [this](int entry, ChannelSelect how) {
                    picks.push_back({ entry, how });
                },
            .enterOnLeave = true });
    box->setCurrentIndex(3);
    Type(box, u"u"_s);
    Key(box, Qt::Key_Escape, u"\x1b"_s);
    EXPECT_EQ(box->currentIndex(), 3);
    EXPECT_TRUE(picks.empty());
    // canSelect is asked first. While it says no, the stored entry is not even read, as it would
    // belong to no item.
    EXPECT_EQ(reads, 0);
    currentItem = 0;
    Key(box, Qt::Key_Escape, u"\x1b"_s);
    // Index 1 comes from the very first read, so Esc read the stored entry exactly once.
    EXPECT_EQ(box->currentIndex(), 1);
}

TEST_F(Entries, DestroyingAFocusedFieldIsNotLeavingIt)
{
    int leaves = 0;
    // Both outcomes of an Enter are counted, whether the text is valid or not. The result is true
    // after the increment, so no error box can follow.
    const TimeFieldActions count { .valid = [&](const QString&) { return ++leaves > 0; },
        .invalid = [&] { return ++leaves > 0; },
        .escape = {},
        .enterOnLeave = true };
    auto* other = new QLineEdit(dialog.get());
    TimeField::Attach(field, count);
    TimeField::Attach(other, count);
    AttachDownlink();
    // Focus is given only inside an active window; without this the assertion on focusWidget below
    // could fail.
    QApplication::setActiveWindow(dialog.get());
    for (QWidget* focused : { static_cast<QWidget*>(field), static_cast<QWidget*>(box) }) {
        focused->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), focused);
        // Deleting the focused widget takes its focus away in mid-destruction, when the handler
        // must not call back.
        delete focused;
    }
    field = nullptr;
    box = nullptr;
    other->setFocus();
    QApplication::processEvents();
    // The second field is focused now, so this covers one destroyed along with its parent dialog.
    // TearDown then resets an empty pointer, which does nothing.
    dialog.reset();
    EXPECT_EQ(leaves, 0);
    EXPECT_TRUE(picks.empty());
}

} // namespace
