/*
 * Edits the events of the output at V.SelectedOutput. The constructor builds the controls and
 * loads the list; choosing a row sets CurEvent and shows that event. A CurEvent below NumEvents is
 * a stored event, one equal to NumEvents a new event not stored yet. New and Edit open the
 * controls, Save writes them to the output's event list, and Cancel brings the stored values back.
 * Save and Delete both update the output's count, then refill the list, then call Changed.
 */
#include "dialogs/frmSchedule.h"

#include "dialogs/ChannelEntry.h"
#include "dialogs/DayOptions.h"
#include "dialogs/Modal.h"
#include "dialogs/ScheduleEdit.h"
#include "dialogs/TimeEntry.h"
#include "dialogs/WindowList.h"
#include "records/Logs.h"
#include "records/Variables.h"
#include "watch/Schedule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <optional>

namespace {

const QString Caption = QStringLiteral("Display Error");

} // namespace

frmSchedule::frmSchedule(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSchedule"));
    setWindowTitle(QStringLiteral("Scheduling"));
    BuildScheduleForm(this, ui);
    auto restoreTime = [this] {
        if (const EventRecord* e = ShownEvent())
            ui.txtAutoTime->setText(e->Time);
        return true;
    };
    TimeField::Attach(
        ui.txtAutoTime, { .valid = {}, .invalid = {}, .escape = restoreTime, .enterOnLeave = false });
    auto storedSource = [this] {
        const EventRecord* e = ShownEvent();
        return e ? StoredEntry(e->Source, ChannelCount::FromOne) : 0;
    };
    ChannelEntry::Attach(ui.cmbAutoSource,
        { .storedEntry = storedSource,
            .bound = [] { return int(V.SwitcherInputCount); },
            .canSelect = {},
            .selected = {},
            .enterOnLeave = false });
    for (int k : { 0, 1, 2, 3, 4, 5, 7 })
        connect(ui.cmdAuto[k], &QPushButton::clicked, this, [this, k] { cmdAuto_Click(k); });
    connect(ui.cmdOk, &QPushButton::clicked, this, &frmSchedule::cmdOk_Click);
    connect(ui.chkConnect, &QCheckBox::toggled, this, &frmSchedule::chkConnect_Click);
    connect(ui.lvEvents, &QTreeWidget::itemClicked, this, &frmSchedule::lvEvents_Click);
    // The arrow keys move the selection: the controls follow it.
    connect(ui.lvEvents, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!filling_)
            lvEvents_Click();
    });
    // Form_Load needs the controls built above. If it finds no output it reports that and returns,
    // and the dialog still opens with New, Edit and Delete disabled.
    Form_Load();
    WindowList::Loaded(this);
}

frmSchedule::~frmSchedule()
{
    WindowList::Unloaded(this);
}

OutputRecord* frmSchedule::Subject() const
{
    return InRange(V.Outputs, V.SelectedOutput) ? &V.Outputs[V.SelectedOutput] : nullptr;
}

// A new event has no record yet, so the event shown before it stands in: with 3 events, CurEvent 3
// and EventBeforeNew 1 give event 1. An index outside the list gives null.
const EventRecord* frmSchedule::ShownEvent() const
{
    const OutputRecord* o = Subject();
    const qint16 k = CurEvent < NumEvents ? CurEvent : EventBeforeNew;
    return o && InRange(o->Events, k) ? &o->Events[k] : nullptr;
}

void frmSchedule::Form_Load()
{
    EventEditing = FlagFalse;
    CurEvent = EventBeforeNew = NumEvents = 0;
    EnableEventControls(ui, false);
    ShowModeButtons(ui, false);
    OutputRecord* o = Subject();
    for (int k = 0; k <= 2; ++k)
        ui.cmdAuto[k]->setEnabled(o != nullptr);
    if (!o) {
        ReportError(QStringLiteral("Error Loading Schedule"), Caption,
            MakeError(ErrBadIndex, QStringLiteral("output %1").arg(V.SelectedOutput)));
        return;
    }
    setWindowTitle(ScheduleCaption(o->Dest));
    ui.cmbAutoSource->clear();
    ui.cmbAutoSource->addItems(SourceListTexts());
    // With no events FillEventList writes a placeholder to Events[0], so the list needs one
    // element even when the count is 0.
    if (o->Events.isEmpty())
        o->Events.resize(1);
    // The count is held to the records present: a count of 5 with 3 records gives 3, a negative
    // one gives 0. Either mismatch is reported and loading goes on.
    NumEvents = qint16(qBound(0, int(o->EventCount), int(o->Events.size())));
    if (NumEvents != o->EventCount)
        ReportError(QStringLiteral("Error Loading Schedule"), Caption,
            MakeError(ErrOutOfRange,
                QStringLiteral("Event Count %1 of %2").arg(o->EventCount).arg(o->Events.size())));
    FillEventList();
}

void frmSchedule::EnterEditMode()
{
    ShowModeButtons(ui, true);
    EnableEventControls(ui, true);
    // The field is full: a typed time replaces it.
    ui.txtAutoTime->setFocus();
    ui.txtAutoTime->selectAll();
}

void frmSchedule::FillEventList()
{
    OutputRecord* o = Subject();
    if (!o)
        return;
    if (NumEvents == 0)
        SetPlaceholderEvent(o->Events[0]);
    // Clearing and filling can change the selection; the flag keeps that from reaching
    // lvEvents_Click, which could move CurEvent while the rows are incomplete.
    filling_ = true;
    ui.lvEvents->clear();
    for (int i = 0; i < NumEvents; ++i) {
        const EventRecord& e = o->Events[i];
        auto* row = new QTreeWidgetItem(
            { e.Time, EventStatusText(e), EventSourceText(e.Source), EventDaysText(e.Days) });
        row->setData(0, EventIndexRole, i);
        row->setData(0, RowKeyRole, EventRowKey(i));
        ui.lvEvents->addTopLevelItem(row);
    }
    filling_ = false;
    DisplayEvent();
}

void frmSchedule::DisplayEvent()
{
    const EventRecord* shown = ShownEvent();
    if (!shown)
        return;
    const EventRecord e = *shown;
    ShowEventControls(ui, e);
    // With no events, or while a new one is being entered, CurEvent has no row; the controls are
    // filled and the selection is left alone.
    if (ui.lvEvents->topLevelItemCount() >= CurEvent + 1) {
        filling_ = true;
        ui.lvEvents->setCurrentItem(ui.lvEvents->topLevelItem(CurEvent));
        filling_ = false;
    }
}

bool frmSchedule::SaveEvent()
{
    OutputRecord* o = Subject();
    if (!o)
        return false;
    // The time is checked before anything is stored, so a bad one leaves the event list as it was.
    const std::optional<QString> time = ReadTime(ui.txtAutoTime->text());
    if (!time) {
        Modal::Tell(this, QMessageBox::Critical, QStringLiteral("Time Error"),
            QStringLiteral("Invalid Time entered.  Please enter as HH:MM:SS"));
        return false;
    }
    EventRecord e = EventOfControls(ui, CurEvent < NumEvents ? o->Events[CurEvent] : EventRecord {});
    e.Time = *time;
    if (!StoreEvent(o->Events, NumEvents, CurEvent, e)) {
        ReportError(QStringLiteral("Error Saving Event"), Caption,
            MakeError(ErrOutOfRange, QStringLiteral("event %1 of %2").arg(CurEvent).arg(NumEvents)));
        return false;
    }
    o->EventCount = NumEvents;
    FillEventList();
    Changed();
    return true;
}

// A new event from the controls; the event shown stays as it is.
bool frmSchedule::SaveAsNew()
{
    // Setting CurEvent to NumEvents makes SaveEvent treat the controls as a new event: with 3
    // events and event 1 shown, it becomes 3. If the save fails the old index returns, so a plain
    // Save still goes to event 1.
    const qint16 shown = CurEvent;
    if (CurEvent < NumEvents) {
        EventBeforeNew = CurEvent;
        CurEvent = NumEvents;
    }
    if (SaveEvent())
        return true;
    CurEvent = shown;
    return false;
}

void frmSchedule::DeleteEvent()
{
    OutputRecord* o = Subject();
    if (!o || EventEditing != FlagFalse || !RemoveEvent(o->Events, NumEvents, CurEvent))
        return;
    o->EventCount = NumEvents;
    FillEventList();
    Changed();
}

void frmSchedule::Changed()
{
    V.ConfigChanged = FlagTrue;
    GetNextEvent(V.SelectedOutput);
}

void frmSchedule::cmdAuto_Click(int Index)
{
    switch (Index) {
    case 0: // New
        // Pressing New twice must not put NumEvents into EventBeforeNew, or Cancel would have no
        // stored event to go back to.
        if (CurEvent < NumEvents)
            EventBeforeNew = CurEvent;
        CurEvent = NumEvents;
        EventEditing = FlagTrue;
        EnterEditMode();
        break;
    case 1: // Edit; without events, as New
        EventEditing = FlagTrue;
        if (NumEvents == 0)
            cmdAuto_Click(0);
        else
            EnterEditMode();
        break;
    case 2:
        DeleteEvent();
        break;
    case 3: // Cancel
        EventEditing = FlagFalse;
        // Only a cancelled new event moves CurEvent; a cancelled edit stays on its event.
        // DisplayEvent then reloads the stored values, or the placeholder in Events[0] when there
        // are no events.
        if (CurEvent >= NumEvents)
            CurEvent = EventBeforeNew;
        DisplayEvent();
        EnableEventControls(ui, false);
        ShowModeButtons(ui, false);
        ui.lvEvents->setFocus();
        break;
    case 4: // Save
    case 5: // Save as New
        // A failed save leaves edit mode on, with the typed values still in the controls.
        if (Index == 4 ? SaveEvent() : SaveAsNew()) {
            EnableEventControls(ui, false);
            ShowModeButtons(ui, false);
            EventEditing = FlagFalse;
            ui.lvEvents->setFocus();
        }
        break;
    case 7: // Every Day
        TickDays(ui.chkAutoDay, EveryDay);
        break;
    default:
        break;
    }
}

void frmSchedule::cmdOk_Click()
{
    if (EventEditing != FlagFalse) {
        // Yes saves, and a failed save keeps the dialog open; No drops the edit and closes.
        if (Modal::Ask(this, QMessageBox::Critical, QStringLiteral("Save Changes?"),
                QStringLiteral("Event changes have not been saved, do you wish to Save these changes?"))
            && !SaveEvent())
            return;
        EventEditing = FlagFalse;
    }
    accept();
}

// This ends in accept, so the opener gets the accepted result even after Esc.
void frmSchedule::reject()
{
    cmdOk_Click();
}

void frmSchedule::lvEvents_Click()
{
    const QList<QTreeWidgetItem*> rows = ui.lvEvents->selectedItems();
    if (rows.isEmpty())
        return;
    bool ok = false;
    // The index comes from the row's data; a row without a valid one changes nothing.
    const int k = rows.first()->data(0, EventIndexRole).toInt(&ok);
    if (!ok || k < 0 || k >= NumEvents)
        return;
    CurEvent = qint16(k);
    DisplayEvent();
}

void frmSchedule::chkConnect_Click()
{
    ui.cmbAutoSource->setVisible(ui.chkConnect->isChecked());
}
