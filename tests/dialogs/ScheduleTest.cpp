// The schedule editor through its widgets: opening, the two modes, saving
// with its time check and re-sort, sources, Delete, Save as New, Cancel and
// Esc, OK with a pending edit, and the plan that follows every change.

#include "dialogs/frmSchedule.h"
#include "dialogs/Modal.h"
#include "records/Variables.h"
#include "ScheduleEnv.h"
#include "support/Input.h"
#include "support/WindowProbe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Builds one record from the values a test cares about. The day bits run from Monday in bit 0 to
// Sunday in bit 6, so 1 | 4 | 16 is Monday, Wednesday and Friday. DisplayOptions is left as the
// record's constructor made it; tests that need it set it afterwards.
EventRecord Event(
    const char* time, qint16 days, bool active = true, qint16 source = 16383, const char* label = "None")
{
    EventRecord e;
    e.Time = QString::fromLatin1(time);
    e.Days = days;
    e.Active = active ? FlagTrue : FlagFalse;
    // The take flag follows from the source: 0 and 16383 give FlagFalse, any other number gives
    // FlagTrue, even one beyond the eight inputs such as 300.
    e.TakeSource = source != 16383 && source != 0 ? FlagTrue : FlagFalse;
    e.Source = source;
    e.Label = QString::fromLatin1(label);
    return e;
}

// Bits 0 to 4 together: 1 + 2 + 4 + 8 + 16 = 31.
constexpr qint16 MoToFr = 31;

// Fixture that runs the real dialog on output index 1. A test fills the events with SetEvents,
// then passes Open a body that clicks and types while the dialog is up, and checks the stored
// records after Open has returned. The widget helpers go through d, so they may be called only
// from inside that body.
class ScheduleEditor : public ScheduleEnv {
protected:
    void SetUp() override
    {
        ScheduleEnv::SetUp();
        V.OutputCount = 2;
        V.Outputs.resize(2);
        // The two outputs have different channels, so list index 1 and channel 6 can't be mixed up
        // unnoticed: the title must come from Dest and read STUDIO B.
        V.Outputs[0].Dest = 1;
        V.Outputs[1].Dest = 6;
        V.Outputs[1].Events.resize(1);
        V.SelectedOutput = 1;
        // Day and time are fixed because NextEvent depends on them. On Monday at 10:00, weekday
        // events at 08:00, 11:00 and 17:00 make index 1 the next one.
        V.Today = 0; // Monday
        V.CurrentTime = QTime(10, 0, 0);
    }

    OutputRecord& Out() { return V.Outputs[1]; }
    // Replaces the events of the output under test. EventCount holds the number of real events,
    // while the vector keeps at least one record: an empty list gives a count of 0 and a single
    // record at index 0 for the placeholder. NextEvent is not touched, so a test that checks the
    // plan sets it itself.
    void SetEvents(const QVector<EventRecord>& events)
    {
        Out().Events = events;
        Out().EventCount = qint16(events.size());
        if (events.isEmpty())
            Out().Events.resize(1);
    }

    // Opens the editor and lets body act as the operator.
    int Open(const std::function<void()>& body)
    {
        frmSchedule dialog;
        // Set before Exec, because the body runs during that call and finds its widgets through d.
        d = &dialog;
        dialogScript.AnswerAs<frmSchedule>([&](frmSchedule& s) {
            body();
            // The script hands back the result the dialog already has, so the body must close the
            // dialog itself, which the tests do with OK or close().
            return s.result();
        });
        const int result = Modal::Exec(dialog);
        // The dialog is a local of this method; clearing the pointer keeps it from outliving the
        // object.
        d = nullptr;
        return result;
    }

    template <class W> W* C(const char* name) const { return Control<W>(d, name); }
    // The button numbers are 0 New, 1 Edit, 2 Delete, 3 Cancel, 4 Save, 5 Save as New and 7 Every
    // Day. There is no number 6.
    QPushButton* Auto(int k) const { return Element<QPushButton>(d, "cmdAuto", k); }
    QTreeWidget* List() const { return C<QTreeWidget>("lvEvents"); }
    QLineEdit* TimeBox() const { return C<QLineEdit>("txtAutoTime"); }
    QComboBox* SourceBox() const { return C<QComboBox>("cmbAutoSource"); }
    QCheckBox* Day(int k) const { return Element<QCheckBox>(d, "chkAutoDay", k); }
    QRadioButton* Display(int k) const { return Element<QRadioButton>(d, "optDisplay", k); }
    QRadioButton* Active(int k) const { return Element<QRadioButton>(d, "optAutoActive", k); }

    // "Browse" or "Edit" when buttons and controls agree on one mode.
    QString Mode() const
    {
        // The time box decides which mode is assumed; everything checked after it must agree,
        // otherwise the answer is "mixed" and the comparison in the test fails.
        const bool edit = TimeBox()->isEnabled();
        const QList<QWidget*> editing { C<QLineEdit>("txtCustom"), C<QCheckBox>("chkConnect"), SourceBox(),
            Auto(7), Day(0), Day(6), Display(0), Display(2), Active(0), Active(1) };
        for (QWidget* w : editing)
            if (w->isEnabled() != edit)
                return u"mixed"_s;
        // New, Edit and Delete must be hidden while editing, Cancel, Save and Save as New while
        // browsing. For k = 0 in Edit the right side is true, so the button has to be hidden; for
        // k = 3 it is false, so it has to show.
        for (int k = 0; k <= 5; ++k)
            if (Auto(k)->isHidden() != (edit == (k <= 2)))
                return u"mixed"_s;
        // The list and OK stay usable in both modes, since a row can be clicked and OK pressed in
        // the middle of an edit.
        if (!List()->isEnabled() || !C<QPushButton>("cmdOk")->isEnabled())
            return u"mixed"_s;
        return edit ? u"Edit"_s : u"Browse"_s;
    }

    // Joins the four columns of each row as time, status, source and days, so that one comparison
    // covers both the content and the order of the list.
    QStringList Rows() const
    {
        QStringList rows;
        for (int r = 0; r < List()->topLevelItemCount(); ++r) {
            const QTreeWidgetItem* row = List()->topLevelItem(r);
            rows << row->text(0) + u"|"_s + row->text(1) + u"|"_s + row->text(2) + u"|"_s + row->text(3);
        }
        return rows;
    }
    // Gives -1 when no row is selected and also when several are, so an expected row number proves
    // a single selection as well.
    int SelectedRow() const
    {
        const QList<QTreeWidgetItem*> rows = List()->selectedItems();
        return rows.size() == 1 ? List()->indexOfTopLevelItem(rows[0]) : -1;
    }
    // Sends a press and a release to the viewport, which is where an item view receives its mouse
    // events and whose coordinates visualItemRect uses. Row r must exist.
    void ClickRow(int r) const
    {
        QWidget* viewport = List()->viewport();
        const QPoint at = List()->visualItemRect(List()->topLevelItem(r)).center();
        for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
            // The release names the left button as its cause but reports no button as still held,
            // the way Qt delivers a real one.
            QMouseEvent e(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &e);
        }
    }
    // The event the controls show, in the list's own words.
    QString Shown() const
    {
        // The result has five parts: time, status, seven day marks from Monday to Sunday, source
        // and label, as in "17:30:00|I|xxxxxxx|Undefined|None". A "?" as status means that neither
        // radio button is checked. The source text is read even while its box is hidden.
        QString days;
        for (int k = 0; k < 7; ++k)
            days += Day(k)->isChecked() ? u"x"_s : u"-"_s;
        return TimeBox()->text() + u"|"_s
            + (Active(1)->isChecked()        ? u"A"_s
                    : Active(0)->isChecked() ? u"I"_s
                                             : u"?"_s)
            + u"|"_s + days + u"|"_s + (C<QCheckBox>("chkConnect")->isChecked() ? u"take "_s : u""_s)
            + SourceBox()->currentText() + u"|"_s + C<QLineEdit>("txtCustom")->text();
    }
    // Puts the text in without key events. Tests that are about key handling use Type or Key
    // instead.
    void SetTime(const QString& text) const { TimeBox()->setText(text); }
    void ExpectBox(const QString& title, const QString& text, QMessageBox::Icon icon,
        QMessageBox::StandardButtons buttons)
    {
        // Guards the call to last() on an empty list. The assertion leaves this helper only; the
        // calling test goes on.
        ASSERT_FALSE(boxScript.shown.isEmpty());
        // Looks at the latest box alone, so it has to be called right after the step that raised
        // it, before another box appears.
        const Modal::BoxRequest& box = boxScript.shown.last();
        EXPECT_EQ(box.Title, title);
        EXPECT_EQ(box.Text, text);
        EXPECT_EQ(box.Icon, icon);
        EXPECT_EQ(box.Buttons, buttons);
    }
    void ExpectTimeError()
    {
        ExpectBox(u"Time Error"_s, u"Invalid Time entered.  Please enter as HH:MM:SS"_s,
            QMessageBox::Critical, QMessageBox::Ok);
    }

    frmSchedule* d = nullptr;
};

TEST_F(ScheduleEditor, OpensInBrowseModeWithEveryControl)
{
    // The three events cover a real source and the two values without one, 0 and 16383, which the
    // list both shows as None. Days of 0 must leave the last column empty.
    SetEvents({ Event("09:00:00", 1 | 4 | 16, true, 3), Event("17:30:00", 127, false, 0),
        Event("23:59:59", 0, true, 16383) });
    Open([this] {
        EXPECT_EQ(d->windowTitle(), u"Scheduling for [0006]STUDIO B"_s);
        const QTreeWidgetItem* header = List()->headerItem();
        EXPECT_EQ(
            header->text(0) + header->text(1) + header->text(2) + header->text(3), u"TimeStatusSourceDays"_s);
        EXPECT_EQ(Rows(),
            (QStringList { u"09:00:00|Active|[0003] CD 3|MoWeFr"_s,
                u"17:30:00|Inactive|None|MoTuWeThFrSaSu"_s, u"23:59:59|Active|None|"_s }));
        for (int r = 0; r < 3; ++r) {
            // Each row carries the index of its event and a key counted from 0, so the first row
            // is "Ch.0000".
            EXPECT_EQ(List()->topLevelItem(r)->data(0, frmSchedule::EventIndexRole), r);
            EXPECT_EQ(List()->topLevelItem(r)->data(0, frmSchedule::RowKeyRole), u"Ch.000%1"_s.arg(r));
        }
        // Opening selects the first row and loads it into the controls without a click.
        EXPECT_EQ(SelectedRow(), 0);
        EXPECT_EQ(Shown(), u"09:00:00|A|x-x-x--|take [0003] CD 3|None"_s);
        EXPECT_FALSE(SourceBox()->isHidden());
        EXPECT_EQ(Mode(), u"Browse"_s);

        const struct {
            const char* name;
            QString text, tip;
        } buttons[] = { { "cmdAuto0", u"New"_s, u"New Event"_s },
            { "cmdAuto1", u"Edit"_s, u"Edit the Current Event"_s },
            { "cmdAuto2", u"Delete"_s, u"Delete the Current Event"_s },
            { "cmdAuto3", u"Cancel"_s, u"Cancel Changes"_s },
            { "cmdAuto4", u"Save"_s, u"Save the Current Event"_s },
            { "cmdAuto5", u"Save as New"_s, u"Save the Current Event as a New Event"_s },
            { "cmdAuto7", u"Every Day"_s, u""_s }, { "cmdOk", u"&Ok"_s, u""_s } };
        for (const auto& b : buttons) {
            EXPECT_EQ(C<QPushButton>(b.name)->text(), b.text);
            EXPECT_EQ(C<QPushButton>(b.name)->toolTip(), b.tip);
        }
        EXPECT_EQ(d->findChild<QObject*>(u"cmdAuto6"_s), nullptr);
        EXPECT_EQ(C<QLabel>("lblMiscAuto")->text(), u"Event Time"_s);
        EXPECT_EQ(TimeBox()->toolTip(), u"Current event time.  Enter new time to change - 00:00:00"_s);
        EXPECT_EQ(TimeBox()->font().family(), u"Courier New"_s);
        EXPECT_EQ(SourceBox()->font().family(), u"Courier New"_s);
        EXPECT_EQ(Element<QGroupBox>(d, "frAutoEvent", 0)->title(), u"Monitoring"_s);
        EXPECT_EQ(Element<QGroupBox>(d, "frAutoEvent", 1)->title(), u"Day Options"_s);
        EXPECT_EQ(C<QGroupBox>("FrDisplayLabel")->title(), u"Display Label"_s);
        EXPECT_EQ(Active(0)->text() + u"/"_s + Active(0)->toolTip(), u"Inactive/Event is inactive"_s);
        EXPECT_EQ(Active(1)->text() + u"/"_s + Active(1)->toolTip(), u"Active/Event is active"_s);
        const QString days[7] = { u"Monday"_s, u"Tuesday"_s, u"Wednesday"_s, u"Thursday"_s, u"Friday"_s,
            u"Saturday"_s, u"Sunday"_s };
        const QString tips[7] = { u"Monday"_s, u"Tuesday"_s, u"Wedensday"_s, u"Thursday"_s, u"Friday"_s,
            u"Saturday"_s, u"Sunday"_s };
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(Day(k)->text(), days[k]);
            EXPECT_EQ(Day(k)->toolTip(), u"Event happens every "_s + tips[k]);
            EXPECT_EQ(Day(k)->parentWidget(), Element<QGroupBox>(d, "frAutoEvent", 1));
        }
        EXPECT_EQ(Display(0)->text() + Display(1)->text() + Display(2)->text(),
            u"Destination LabelActive SourceCustom Label"_s);
        EXPECT_EQ(C<QLineEdit>("txtCustom")->parentWidget(), C<QGroupBox>("FrDisplayLabel"));
        EXPECT_EQ(C<QCheckBox>("chkConnect")->text(), u"Take Source to Dest"_s);
        // Undefined plus the eight inputs make nine entries, so entry n stands for input n. A
        // failed assertion ends only this body, not the whole test.
        ASSERT_EQ(SourceBox()->count(), 9);
        EXPECT_EQ(SourceBox()->itemText(0), u"Undefined"_s);
        EXPECT_EQ(SourceBox()->itemText(8), u"[0008] LINE 8"_s);

        // A row without a take hides the source list.
        ClickRow(1);
        EXPECT_EQ(Shown(), u"17:30:00|I|xxxxxxx|Undefined|None"_s);
        EXPECT_TRUE(SourceBox()->isHidden());
        C<QPushButton>("cmdOk")->click();
    });
    // Opening, clicking a row and pressing OK store nothing, so the configuration must not count
    // as changed.
    EXPECT_FALSE(V.ConfigChanged);
}

TEST_F(ScheduleEditor, AnOutputWithoutEventsShowsThePlaceholder)
{
    SetEvents({});
    // Fills the spare record with leftover values while EventCount stays 0. Opening must reset the
    // time, the status shown, the source and the take, but keep the days, the label and the
    // display option.
    Out().Events[0] = Event("11:00:00", 4, true, 5, "Kept");
    Out().Events[0].DisplayOptions = 2;
    Open([this] {
        EXPECT_EQ(List()->topLevelItemCount(), 0);
        EXPECT_EQ(Shown(), u"24:00:00|I|--x----|Undefined|Kept"_s);
        EXPECT_TRUE(Display(2)->isChecked());
        EXPECT_TRUE(SourceBox()->isHidden());
        // The reset has reached the stored record, not just the controls.
        EXPECT_EQ(Out().Events[0].Time, u"24:00:00"_s);
        EXPECT_EQ(Out().Events[0].Source, 16383);
        EXPECT_EQ(Out().Events[0].TakeSource, FlagFalse);

        // Edit without events acts as New: the placeholder's time is refused.
        Auto(1)->click();
        EXPECT_EQ(Mode(), u"Edit"_s);
        // The expected box is queued before the click, because the box comes up while the click is
        // still being handled.
        boxScript.Expect(u"Time Error"_s);
        Auto(4)->click();
        ExpectTimeError();
        EXPECT_EQ(Mode(), u"Edit"_s);
        EXPECT_EQ(Out().EventCount, 0);
        EXPECT_EQ(List()->topLevelItemCount(), 0);
        EXPECT_FALSE(V.ConfigChanged);

        // Six digits typed as keys become 06:30:00; the box supplies the colons.
        Type(TimeBox(), u"063000"_s); // typed over the full field
        EXPECT_EQ(TimeBox()->text(), u"06:30:00"_s);
        Auto(4)->click();
        EXPECT_EQ(Mode(), u"Browse"_s);
        EXPECT_EQ(Rows(), QStringList { u"06:30:00|Inactive|None|We"_s });
        C<QPushButton>("cmdOk")->click();
    });
    EXPECT_EQ(Out().EventCount, 1);
    EXPECT_EQ(Out().Events[0].Time, u"06:30:00"_s);
    EXPECT_EQ(Out().Events[0].Label, u"Kept"_s);
    EXPECT_TRUE(V.ConfigChanged);
    // The plan points to the new event although it is inactive and set for Wednesday while the
    // clock stands on Monday.
    EXPECT_EQ(Out().NextEvent, 0);
}

// On an output without events Edit starts a new event. Answering No drops it and still closes the
// dialog with Accepted, leaving the count at 0 and the configuration unchanged.
TEST_F(ScheduleEditor, EditThenOkOnAnEmptyOutputAsksAndNoCloses)
{
    SetEvents({});
    const int result = Open([this] {
        Auto(1)->click();
        boxScript.Expect(u"Save Changes?"_s, QMessageBox::No);
        C<QPushButton>("cmdOk")->click();
        ExpectBox(u"Save Changes?"_s,
            u"Event changes have not been saved, do you wish to Save these changes?"_s, QMessageBox::Critical,
            QMessageBox::Yes | QMessageBox::No);
        EXPECT_TRUE(d->isHidden());
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(Out().EventCount, 0);
    EXPECT_FALSE(V.ConfigChanged);
}

TEST_F(ScheduleEditor, SaveChecksTheTime)
{
    SetEvents({ Event("12:00:00", MoToFr) });
    // Hours may reach 23, minutes and seconds 59. Single digits are padded and missing seconds
    // become 00, so 12:3 is stored as 12:03:00, while 1234 without colons is refused.
    const struct {
        QString typed;
        QString stored; // empty: refused
    } rows[] = {
        { u"7:5:3"_s, u"07:05:03"_s },
        { u"23:59:59"_s, u"23:59:59"_s },
        { u"00:00:00"_s, u"00:00:00"_s },
        { u"12:3"_s, u"12:03:00"_s }, // reads as a time
        { u"24:00:00"_s, QString() },
        { u"12:60:00"_s, QString() },
        { u"12:00:60"_s, QString() },
        { u"1234"_s, QString() },
        { u"99:99:99"_s, QString() },
        { u""_s, QString() },
    };
    Open([&] {
        for (const auto& r : rows) {
            SCOPED_TRACE(r.typed.toStdString());
            // All rows work on the same event, so each one starts from the time stored by the last
            // accepted row.
            Auto(1)->click();
            SetTime(r.typed);
            if (r.stored.isEmpty())
                boxScript.Expect(u"Time Error"_s);
            Auto(4)->click();
            if (r.stored.isEmpty()) {
                ExpectTimeError();
                EXPECT_EQ(Mode(), u"Edit"_s);
                // A refused text stays in the box for the operator to correct.
                EXPECT_EQ(TimeBox()->text(), r.typed);
                // After a refusal the dialog is still editing; Cancel brings it back to Browse,
                // where the next row can press Edit again.
                Auto(3)->click();
            } else {
                EXPECT_EQ(Mode(), u"Browse"_s);
                EXPECT_EQ(Out().Events[0].Time, r.stored);
                EXPECT_EQ(TimeBox()->text(), r.stored);
            }
            EXPECT_EQ(Out().EventCount, 1);
        }
        C<QPushButton>("cmdOk")->click();
    });
}

TEST_F(ScheduleEditor, AnEventMovedEarlierMovesUpAndStaysSelected)
{
    // Each label names its original time, so an event can still be recognised after its time has
    // changed.
    SetEvents({ Event("09:00:00", MoToFr, true, 16383, "nine"),
        Event("12:00:00", MoToFr, true, 16383, "noon"), Event("17:00:00", MoToFr, true, 16383, "five") });
    Open([this] {
        ClickRow(2);
        EXPECT_EQ(SelectedRow(), 2);
        Auto(1)->click();
        SetTime(u"08:00:00"_s);
        Auto(4)->click();
        EXPECT_EQ(Rows().value(0), u"08:00:00|Active|None|MoTuWeThFr"_s);
        // The save sorts the list and the selection follows the event from row 2 to row 0.
        EXPECT_EQ(SelectedRow(), 0);
        EXPECT_EQ(C<QLineEdit>("txtCustom")->text(), u"five"_s);
        // The next save goes into the moved event.
        Auto(1)->click();
        C<QLineEdit>("txtCustom")->setText(u"eight"_s);
        // This second save is made without a click on the list. If the editor still held index 2,
        // the label "eight" would land on the noon event, which the sort has moved there.
        Auto(4)->click();
        C<QPushButton>("cmdOk")->click();
    });
    QStringList order;
    for (const EventRecord& e : Out().Events)
        order << e.Time + u" "_s + e.Label;
    EXPECT_EQ(order, (QStringList { u"08:00:00 eight"_s, u"09:00:00 nine"_s, u"12:00:00 noon"_s }));
    EXPECT_EQ(Out().EventCount, 3);
}

// Saving A at 08:00 turns B1, B2, A into A, B2, B1, the order left by swapping the first and last
// events. A stable sort would give A, B1, B2 and fail here, so changing the sort changes this
// behaviour.
TEST_F(ScheduleEditor, EqualTimesAreNotKeptInOrder)
{
    SetEvents({ Event("12:00:00", 1, true, 16383, "B1"), Event("12:00:00", 1, true, 16383, "B2"),
        Event("08:00:00", 1, true, 16383, "A") });
    Open([this] {
        ClickRow(2);
        Auto(1)->click();
        Auto(4)->click(); // saved unchanged: the list is sorted
        EXPECT_EQ(SelectedRow(), 0);
        C<QPushButton>("cmdOk")->click();
    });
    EXPECT_EQ(Out().Events[0].Label + Out().Events[1].Label + Out().Events[2].Label, u"AB2B1"_s);
}

TEST_F(ScheduleEditor, TheSourceAnEventStores)
{
    SetEvents({ Event("12:00:00", 1, true, 4) });
    // The first four values drive the widgets, the last two are what the record must hold. A take
    // with Undefined keeps its flag but stores 16383; switching the take off stores 16383 even
    // with entry 5 selected. Typed 7 finds input 7, and 9 lies beyond the eight inputs.
    const struct {
        bool take;
        int select; // entry to select; -1: type the text instead
        QString typed;
        qint16 takeSource, source;
    } rows[] = {
        { true, 5, QString(), FlagTrue, 5 }, { true, 0, QString(), FlagTrue, 16383 },
        { false, 5, QString(), FlagFalse, 16383 }, { true, -1, u"7"_s, FlagTrue, 7 },
        { true, -1, u"9"_s, FlagTrue, 16383 }, { true, -1, u"u"_s, FlagTrue, 16383 }, // "U" selects Undefined
    };
    Open([&] {
        for (const auto& r : rows) {
            SCOPED_TRACE(r.typed.toStdString() + " " + std::to_string(r.select));
            Auto(1)->click();
            // The source box is hidden without a take, so the take is switched on first, whatever
            // the previous row stored, and set to the row's own value after the source is chosen.
            C<QCheckBox>("chkConnect")->setChecked(true);
            EXPECT_FALSE(SourceBox()->isHidden());
            if (r.select >= 0) {
                SourceBox()->setCurrentIndex(r.select);
            } else {
                // With the old text selected, the typed key replaces it instead of being added to
                // it.
                SourceBox()->lineEdit()->selectAll();
                Type(SourceBox(), r.typed);
            }
            C<QCheckBox>("chkConnect")->setChecked(r.take);
            EXPECT_EQ(SourceBox()->isHidden(), !r.take);
            Auto(4)->click();
            EXPECT_EQ(Out().Events[0].TakeSource, r.takeSource);
            EXPECT_EQ(Out().Events[0].Source, r.source);
        }
        C<QPushButton>("cmdOk")->click();
    });
}

TEST_F(ScheduleEditor, OkWithAPendingEdit)
{
    SetEvents({ Event("12:00:00", MoToFr) });
    const int result = Open([this] {
        // An event saved earlier in the same session sets the scene: the final No must discard the
        // pending edit only, not this one.
        Auto(0)->click();
        SetTime(u"13:00:00"_s);
        Auto(4)->click();
        ASSERT_TRUE(V.ConfigChanged);

        // Yes with a refused time: the box, and the dialog stays in edit mode.
        Auto(1)->click();
        SetTime(u"25:00:00"_s);
        // Two boxes come from a single click, in this order: the question answered Yes starts the
        // save, and the save then refuses 25:00:00.
        boxScript.Expect(u"Save Changes?"_s, QMessageBox::Yes);
        boxScript.Expect(u"Time Error"_s);
        C<QPushButton>("cmdOk")->click();
        ExpectTimeError();
        EXPECT_FALSE(d->isHidden());
        EXPECT_EQ(Mode(), u"Edit"_s);

        boxScript.Expect(u"Save Changes?"_s, QMessageBox::No);
        C<QPushButton>("cmdOk")->click();
        EXPECT_TRUE(d->isHidden());
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(Out().EventCount, 2);
    // The 13:00 event is still there and the refused time has reached neither record.
    EXPECT_EQ(Out().Events[1].Time, u"13:00:00"_s);
    EXPECT_TRUE(V.ConfigChanged);
}

// With a valid time, Yes saves and closes in one click.
TEST_F(ScheduleEditor, OkWithAPendingEditAnsweredYesSaves)
{
    SetEvents({ Event("12:00:00", MoToFr) });
    Open([this] {
        Auto(1)->click();
        SetTime(u"14:15:00"_s);
        boxScript.Expect(u"Save Changes?"_s, QMessageBox::Yes);
        C<QPushButton>("cmdOk")->click();
        EXPECT_TRUE(d->isHidden());
    });
    EXPECT_EQ(Out().Events[0].Time, u"14:15:00"_s);
    EXPECT_TRUE(V.ConfigChanged);
}

// Closing the window with an edit pending must ask the same question as OK, and Yes must save the
// edit before the window goes.
TEST_F(ScheduleEditor, ClosingTheWindowGoesTheWayOfOk)
{
    SetEvents({ Event("12:00:00", MoToFr) });
    Open([this] {
        Auto(1)->click();
        SetTime(u"14:15:00"_s);
        boxScript.Expect(u"Save Changes?"_s, QMessageBox::Yes);
        d->close();
        EXPECT_TRUE(d->isHidden());
    });
    EXPECT_EQ(Out().Events[0].Time, u"14:15:00"_s);
}

TEST_F(ScheduleEditor, DeleteRemovesTheCurrentEventAndReplans)
{
    SetEvents({ Event("08:00:00", MoToFr, true, 16383, "a"), Event("11:00:00", MoToFr, true, 16383, "b"),
        Event("17:00:00", MoToFr, true, 16383, "c") });
    // Starts with the plan on the 11:00 event, the one about to be deleted, so a plan that isn't
    // worked out again would show up.
    Out().NextEvent = 1;
    Open([this] {
        ClickRow(1);
        Auto(2)->click();
        EXPECT_EQ(Rows().size(), 2);
        // The event that followed the deleted one moves up to index 1 and becomes current.
        EXPECT_EQ(SelectedRow(), 1);
        EXPECT_EQ(C<QLineEdit>("txtCustom")->text(), u"c"_s);
        EXPECT_EQ(Out().EventCount, 2);
        EXPECT_EQ(Out().NextEvent, 1); // 17:00 is next at 10:00, now at index 1
        EXPECT_TRUE(V.ConfigChanged);
        EXPECT_EQ(Mode(), u"Browse"_s);

        Auto(2)->click(); // the last row: the one before becomes current
        EXPECT_EQ(SelectedRow(), 0);
        EXPECT_EQ(C<QLineEdit>("txtCustom")->text(), u"a"_s);
        // The remaining 08:00 event has passed for Monday, yet it is the next one because it comes
        // round again on Tuesday.
        EXPECT_EQ(Out().NextEvent, 0);

        Auto(2)->click(); // none left: the placeholder
        EXPECT_EQ(List()->topLevelItemCount(), 0);
        EXPECT_EQ(TimeBox()->text(), u"24:00:00"_s);
        EXPECT_EQ(Out().EventCount, 0);
        EXPECT_EQ(Out().NextEvent, UndefinedChannel);
        Auto(2)->click(); // nothing to delete
        // Delete with a count of 0 does nothing and leaves the placeholder's record in the vector.
        EXPECT_EQ(Out().Events.size(), 1);
        C<QPushButton>("cmdOk")->click();
    });
    // Delete doesn't ask for confirmation, so the whole test runs without a box.
    EXPECT_TRUE(boxScript.shown.isEmpty());
}

// Save as New checks the time like Save, and a refusal adds no event. An accepted copy takes the
// edited values and becomes current, while the original keeps its time and label.
TEST_F(ScheduleEditor, SaveAsNewKeepsTheOriginal)
{
    SetEvents({ Event("09:00:00", MoToFr, true, 3, "orig") });
    Open([this] {
        Auto(1)->click();
        SetTime(u"25:00:00"_s);
        boxScript.Expect(u"Time Error"_s);
        Auto(5)->click();
        EXPECT_EQ(Mode(), u"Edit"_s);
        EXPECT_EQ(Out().EventCount, 1);

        SetTime(u"07:00:00"_s);
        C<QLineEdit>("txtCustom")->setText(u"copy"_s);
        Auto(5)->click();
        EXPECT_EQ(Mode(), u"Browse"_s);
        EXPECT_EQ(Rows(),
            (QStringList {
                u"07:00:00|Active|[0003] CD 3|MoTuWeThFr"_s, u"09:00:00|Active|[0003] CD 3|MoTuWeThFr"_s }));
        EXPECT_EQ(SelectedRow(), 0);
        EXPECT_EQ(C<QLineEdit>("txtCustom")->text(), u"copy"_s);

        // After New it saves the new event once.
        Auto(0)->click();
        SetTime(u"20:00:00"_s);
        // The count must go from 2 to 3. Adding a copy on top of the event that New has begun
        // would make it 4.
        Auto(5)->click();
        C<QPushButton>("cmdOk")->click();
    });
    EXPECT_EQ(Out().EventCount, 3);
    EXPECT_EQ(Out().Events[1].Label, u"orig"_s);
    EXPECT_EQ(Out().Events[1].Time, u"09:00:00"_s);
    EXPECT_EQ(Out().Events[2].Time, u"20:00:00"_s);
}

TEST_F(ScheduleEditor, NewStartsFromTheShownEventAndCancelGoesBack)
{
    SetEvents({ Event("09:00:00", 1, true, 2, "nine"), Event("17:00:00", 2, false, 5, "five") });
    Open([this] {
        ClickRow(1);
        const QString five = Shown();
        Auto(0)->click();
        EXPECT_EQ(Mode(), u"Edit"_s);
        // New fills the controls from the event shown, not from defaults.
        EXPECT_EQ(Shown(), five);

        // Esc in the two entry fields takes back the values of the event shown before New.
        TimeBox()->clear();
        Type(TimeBox(), u"123"_s);
        Key(TimeBox(), Qt::Key_Escape, u"\x1b"_s);
        EXPECT_EQ(TimeBox()->text(), u"17:00:00"_s);
        SourceBox()->lineEdit()->selectAll();
        Type(SourceBox(), u"7"_s);
        Key(SourceBox(), Qt::Key_Escape, u"\x1b"_s);
        // The event shown before New has source 5, so Esc replaces the typed 7 with that entry.
        EXPECT_EQ(SourceBox()->currentText(), u"[0005] NEWS 5"_s);
        EXPECT_EQ(Mode(), u"Edit"_s);
        // QDialog takes Esc as reject, so a key that the field let through could close the dialog.
        EXPECT_FALSE(d->isHidden());

        // A changed day and a half-typed source give Cancel something to undo in more than one
        // control.
        Day(6)->setChecked(true);
        SourceBox()->lineEdit()->selectAll();
        Type(SourceBox(), u"7"_s);
        Auto(3)->click();
        EXPECT_EQ(Mode(), u"Browse"_s);
        EXPECT_EQ(Shown(), five);
        EXPECT_EQ(SelectedRow(), 1);
        // New followed by Cancel leaves no extra record behind.
        EXPECT_EQ(Out().EventCount, 2);

        // Esc on an event being edited restores its stored time, still editing.
        Auto(1)->click();
        SetTime(u"18:0"_s);
        Key(TimeBox(), Qt::Key_Escape, u"\x1b"_s);
        EXPECT_EQ(TimeBox()->text(), u"17:00:00"_s);
        EXPECT_EQ(Mode(), u"Edit"_s);
        // Back on the event shown before New: Save stores into it.
        C<QLineEdit>("txtCustom")->setText(u"five!"_s);
        Auto(4)->click();
        C<QPushButton>("cmdOk")->click();
    });
    EXPECT_EQ(Out().EventCount, 2);
    EXPECT_EQ(Out().Events[1].Label, u"five!"_s);
}

TEST_F(ScheduleEditor, NewOnAnOutputWithEventsAddsOneInOrder)
{
    SetEvents({ Event("09:00:00", MoToFr), Event("17:00:00", MoToFr) });
    Out().NextEvent = 1;
    Open([this] {
        Auto(0)->click();
        SetTime(u"08:00:00"_s);
        Auto(4)->click();
        EXPECT_EQ(SelectedRow(), 0);
        EXPECT_EQ(Out().EventCount, 3);
        // The 08:00 event has already passed at 10:00 and is put in front, so the index has to
        // move by one to keep naming the same event.
        EXPECT_EQ(Out().NextEvent, 2); // still the 17:00 event, now at index 2
        C<QPushButton>("cmdOk")->click();
    });
}

TEST_F(ScheduleEditor, EveryDayChecksTheSevenDaysOnly)
{
    SetEvents({ Event("09:00:00", 1 | 64, false, 16383, "lbl") });
    Open([this] {
        Auto(1)->click();
        // An unfinished time makes sure that Every Day neither checks nor rewrites the time box.
        SetTime(u"10:1"_s);
        const QString before = Shown();
        Auto(7)->click();
        // Rebuilds the expected text with only the day part replaced: parts 0 and 1 are time and
        // status, part 3 onwards source and label.
        EXPECT_EQ(Shown(), before.section(u"|"_s, 0, 1) + u"|xxxxxxx|"_s + before.section(u"|"_s, 3));
        Auto(4)->click();
        C<QPushButton>("cmdOk")->click();
    });
    EXPECT_EQ(Out().Events[0].Days, 127);
    EXPECT_EQ(Out().Events[0].Time, u"10:01:00"_s);
}

TEST_F(ScheduleEditor, ClickingTheListLoadsTheEvent)
{
    SetEvents({ Event("09:00:00", 1, true, 16383, "nine"), Event("17:00:00", 2, false, 16383, "five") });
    Open([this] {
        // No row selected: nothing changes.
        List()->clearSelection();
        // Calls the handler directly, since a real click on a row would select it first.
        d->lvEvents_Click();
        EXPECT_EQ(C<QLineEdit>("txtCustom")->text(), u"nine"_s);

        // The arrow keys move the event shown along with the selection.
        ClickRow(0);
        List()->setFocus();
        Key(List(), Qt::Key_Down);
        EXPECT_EQ(SelectedRow(), 1);
        EXPECT_EQ(C<QLineEdit>("txtCustom")->text(), u"five"_s);

        // While editing, a click gives the edit up and Save stores into the clicked event.
        Auto(0)->click();
        C<QLineEdit>("txtCustom")->setText(u"typed"_s);
        // The click discards the new event begun from "five" and loads "nine", but the mode stays
        // Edit. The save then overwrites index 0 and the count remains 2.
        ClickRow(0);
        EXPECT_EQ(C<QLineEdit>("txtCustom")->text(), u"nine"_s);
        EXPECT_EQ(Mode(), u"Edit"_s);
        C<QLineEdit>("txtCustom")->setText(u"nine!"_s);
        Auto(4)->click();
        C<QPushButton>("cmdOk")->click();
    });
    EXPECT_EQ(Out().EventCount, 2);
    EXPECT_EQ(Out().Events[0].Label, u"nine!"_s);
}

// Numbers without a matching control must not break the dialog. Source 300 is listed with an empty
// name and has no entry in the source box, display option 5 checks no radio button, and the label
// is held to 12 characters both on loading and on typing.
TEST_F(ScheduleEditor, ValuesOutsideTheirRanges)
{
    V.Outputs[1].Dest = 16383;
    EventRecord odd = Event("09:00:00", 1, true, 300, "A label of 15!");
    odd.DisplayOptions = 5;
    SetEvents({ odd });
    Open([this] {
        EXPECT_EQ(d->windowTitle(), u"Scheduling for [16383]"_s);
        EXPECT_EQ(Rows(), QStringList { u"09:00:00|Active|[0300] |Mo"_s });
        EXPECT_EQ(SourceBox()->currentText(), u"Undefined"_s);
        for (int k = 0; k < 3; ++k)
            EXPECT_FALSE(Display(k)->isChecked()) << k;
        EXPECT_EQ(C<QLineEdit>("txtCustom")->text(), u"A label of 1"_s);
        Auto(1)->click();
        C<QLineEdit>("txtCustom")->clear();
        Type(C<QLineEdit>("txtCustom"), u"Fifteen chars!!"_s);
        EXPECT_EQ(C<QLineEdit>("txtCustom")->text(), u"Fifteen char"_s);
        Auto(4)->click();
        C<QPushButton>("cmdOk")->click();
    });
    // With no radio button checked, saving keeps the stored 5. The source is different: the box
    // shows Undefined, so 300 is replaced by 16383.
    EXPECT_EQ(Out().Events[0].DisplayOptions, 5);
    EXPECT_EQ(Out().Events[0].Label, u"Fifteen char"_s);
    EXPECT_EQ(Out().Events[0].Source, 16383);
}

// Index 7 is past the two outputs. The dialog still opens, with a bare title and without New, Edit
// and Delete, logs the error, and can be closed with OK.
TEST_F(ScheduleEditor, ASelectedOutputBeyondTheListIsLogged)
{
    V.SelectedOutput = 7;
    Open([this] {
        EXPECT_EQ(d->windowTitle(), u"Scheduling"_s);
        for (int k = 0; k <= 2; ++k)
            EXPECT_FALSE(Auto(k)->isEnabled()) << k;
        C<QPushButton>("cmdOk")->click();
        EXPECT_TRUE(d->isHidden());
    });
    EXPECT_TRUE(ErrorLog().contains("Error Loading Schedule"));
    EXPECT_FALSE(V.ConfigChanged);
}

// Writes one picture in each mode and checks that saving worked; the pictures themselves are not
// compared with anything.
TEST_F(ScheduleEditor, Screenshot)
{
    SetEvents({ Event("06:00:00", MoToFr, true, 3), Event("09:30:00", 1 | 4 | 16, false, 16383),
        Event("18:45:00", 32 | 64, true, 8, "Weekend") });
    Out().Events[2].DisplayOptions = 2;
    Open([this] {
        ClickRow(2);
        Auto(1)->click();
        // Saving a pixmap doesn't create folders, so the path has to exist first.
        QDir().mkpath(QStringLiteral(QM_SCREENSHOT_DIR));
        EXPECT_TRUE(d->grab().save(QStringLiteral(QM_SCREENSHOT_DIR "/schedule.png")));
        // Cancel returns to Browse, so the second picture shows the other set of buttons.
        Auto(3)->click();
        EXPECT_TRUE(d->grab().save(QStringLiteral(QM_SCREENSHOT_DIR "/schedule-browse.png")));
        C<QPushButton>("cmdOk")->click();
    });
}

} // namespace
