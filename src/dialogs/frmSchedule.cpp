#include "dialogs/frmSchedule.h"

#include "dialogs/ChannelEntry.h"
#include "dialogs/ControlArrays.h"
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
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSizePolicy>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>

namespace {

const QString Caption = QStringLiteral("Display Error");

} // namespace

frmSchedule::frmSchedule(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSchedule"));
    setWindowTitle(QStringLiteral("Scheduling"));
    BuildForm();
    auto restoreTime = [this] {
        if (const EventRecord* e = ShownEvent())
            txtAutoTime->setText(e->Time);
        return true;
    };
    TimeField::Attach(
        txtAutoTime, { .valid = {}, .invalid = {}, .escape = restoreTime, .enterOnLeave = false });
    auto storedSource = [this] {
        const EventRecord* e = ShownEvent();
        return e ? StoredEntry(e->Source, ChannelCount::FromOne) : 0;
    };
    ChannelEntry::Attach(cmbAutoSource,
        { .storedEntry = storedSource,
            .bound = [] { return int(V.SwitcherInputCount); },
            .canSelect = {},
            .selected = {},
            .enterOnLeave = false });
    for (int k : { 0, 1, 2, 3, 4, 5, 7 })
        connect(cmdAuto[k], &QPushButton::clicked, this, [this, k] { cmdAuto_Click(k); });
    connect(cmdOk, &QPushButton::clicked, this, &frmSchedule::cmdOk_Click);
    connect(chkConnect, &QCheckBox::toggled, this, &frmSchedule::chkConnect_Click);
    connect(lvEvents, &QTreeWidget::itemClicked, this, &frmSchedule::lvEvents_Click);
    // The arrow keys move the selection: the controls follow it.
    connect(lvEvents, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!filling_)
            lvEvents_Click();
    });
    Form_Load();
    WindowList::Loaded(this);
}

frmSchedule::~frmSchedule()
{
    WindowList::Unloaded(this);
}

void frmSchedule::BuildForm()
{
    lvEvents = MakeControl<QTreeWidget>(QStringLiteral("lvEvents"), this);
    lvEvents->setHeaderLabels(Texts({ "Time", "Status", "Source", "Days" }));
    lvEvents->setRootIsDecorated(false);
    lvEvents->setAllColumnsShowFocus(true);
    lvEvents->setMinimumSize(520, 170);
    for (int c : { 0, 1, 2 })
        lvEvents->setColumnWidth(c, c == 2 ? 210 : 80);
    cmdAuto = MakeControlArray<QPushButton>("cmdAuto", this,
        Texts({ "New", "Edit", "Delete", "Cancel", "Save", "Save as New" }),
        Texts({ "New Event", "Edit the Current Event", "Delete the Current Event", "Cancel Changes",
            "Save the Current Event", "Save the Current Event as a New Event" }));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : cmdAuto)
        buttons->addWidget(b);
    buttons->addStretch();

    lblMiscAuto = MakeControl<QLabel>(QStringLiteral("lblMiscAuto"), QStringLiteral("Event Time"), this);
    txtAutoTime = MakeControl<QLineEdit>(QStringLiteral("txtAutoTime"), this);
    txtAutoTime->setFont(FixedPitchFont());
    txtAutoTime->setToolTip(QStringLiteral("Current event time.  Enter new time to change - 00:00:00"));
    txtAutoTime->setFixedWidth(txtAutoTime->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 16);
    auto* time = new QHBoxLayout;
    time->addWidget(lblMiscAuto);
    time->addWidget(txtAutoTime);
    time->addStretch();

    frAutoEvent = MakeControlArray<QGroupBox>("frAutoEvent", this, Texts({ "Monitoring", "Day Options" }));
    optAutoActive = MakeControlArray<QRadioButton>("optAutoActive", frAutoEvent[0],
        Texts({ "Inactive", "Active" }), Texts({ "Event is inactive", "Event is active" }));
    auto* monitoring = new QVBoxLayout(frAutoEvent[0]);
    for (QRadioButton* o : optAutoActive)
        monitoring->addWidget(o);
    monitoring->addStretch();
    const DayControls days = BuildDayOptions(frAutoEvent[1], Qt::Vertical);
    chkAutoDay = days.chkAutoDay;
    cmdAuto << nullptr << days.cmdAuto7;
    auto* frames = new QHBoxLayout;
    frames->addWidget(frAutoEvent[0]);
    frames->addWidget(frAutoEvent[1], 1);

    FrDisplayLabel
        = MakeControl<QGroupBox>(QStringLiteral("FrDisplayLabel"), QStringLiteral("Display Label"), this);
    optDisplay = MakeControlArray<QRadioButton>(
        "optDisplay", FrDisplayLabel, Texts({ "Destination Label", "Active Source", "Custom Label" }));
    txtCustom = MakeControl<QLineEdit>(QStringLiteral("txtCustom"), FrDisplayLabel);
    txtCustom->setMaxLength(12); // the events file holds labels of 12 characters
    auto* display = new QGridLayout(FrDisplayLabel);
    for (int k = 0; k < 3; ++k)
        display->addWidget(optDisplay[k], k, 0);
    display->addWidget(txtCustom, 2, 1);

    chkConnect
        = MakeControl<QCheckBox>(QStringLiteral("chkConnect"), QStringLiteral("Take Source to Dest"), this);
    cmbAutoSource = MakeControl<QComboBox>(QStringLiteral("cmbAutoSource"), this);
    cmbAutoSource->setEditable(true);
    cmbAutoSource->setInsertPolicy(QComboBox::NoInsert);
    cmbAutoSource->setFont(FixedPitchFont());
    cmbAutoSource->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbAutoSource->setMinimumContentsLength(26);
    QSizePolicy keepPlace = cmbAutoSource->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    cmbAutoSource->setSizePolicy(keepPlace);
    cmbAutoSource->hide();
    auto* take = new QHBoxLayout;
    take->addWidget(chkConnect);
    take->addWidget(cmbAutoSource, 1);

    cmdOk = MakeControl<QPushButton>(QStringLiteral("cmdOk"), QStringLiteral("&Ok"), this);
    cmdOk->setDefault(true);
    auto* form = new QVBoxLayout(this);
    form->addWidget(lvEvents);
    for (QLayout* part : { buttons, time, frames })
        form->addLayout(part);
    form->addWidget(FrDisplayLabel);
    form->addLayout(take);
    form->addWidget(cmdOk, 0, Qt::AlignRight);
    form->setSizeConstraint(QLayout::SetFixedSize);
}

OutputRecord* frmSchedule::Subject() const
{
    return InRange(V.Outputs, V.SelectedOutput) ? &V.Outputs[V.SelectedOutput] : nullptr;
}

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
    EnableEventControls(false);
    ShowBrowseButtons();
    OutputRecord* o = Subject();
    for (int k = 0; k <= 2; ++k)
        cmdAuto[k]->setEnabled(o != nullptr);
    if (!o) {
        ReportError(QStringLiteral("Error Loading Schedule"), Caption,
            MakeError(ErrBadIndex, QStringLiteral("output %1").arg(V.SelectedOutput)));
        return;
    }
    setWindowTitle(ScheduleCaption(o->Dest));
    cmbAutoSource->clear();
    cmbAutoSource->addItems(SourceListTexts());
    if (o->Events.isEmpty())
        o->Events.resize(1);
    NumEvents = qint16(qBound(0, int(o->EventCount), int(o->Events.size())));
    if (NumEvents != o->EventCount)
        ReportError(QStringLiteral("Error Loading Schedule"), Caption,
            MakeError(ErrOutOfRange,
                QStringLiteral("Event Count %1 of %2").arg(o->EventCount).arg(o->Events.size())));
    FillEventList();
}

void frmSchedule::EnableEventControls(bool Enabled)
{
    QList<QWidget*> controls { txtAutoTime, txtCustom, chkConnect, cmbAutoSource, cmdAuto[7] };
    for (QWidget* c : optDisplay + optAutoActive)
        controls << c;
    for (QWidget* c : chkAutoDay)
        controls << c;
    for (QWidget* c : controls)
        c->setEnabled(Enabled);
}

void frmSchedule::ShowEditButtons()
{
    for (int k = 0; k <= 5; ++k)
        cmdAuto[k]->setVisible(k >= 3);
}

void frmSchedule::ShowBrowseButtons()
{
    for (int k = 0; k <= 5; ++k)
        cmdAuto[k]->setVisible(k <= 2);
}

void frmSchedule::EnterEditMode()
{
    ShowEditButtons();
    EnableEventControls(true);
    // The field is full: a typed time replaces it.
    txtAutoTime->setFocus();
    txtAutoTime->selectAll();
}

void frmSchedule::FillEventList()
{
    OutputRecord* o = Subject();
    if (!o)
        return;
    if (NumEvents == 0)
        SetPlaceholderEvent(o->Events[0]);
    filling_ = true;
    lvEvents->clear();
    for (int i = 0; i < NumEvents; ++i) {
        const EventRecord& e = o->Events[i];
        auto* row = new QTreeWidgetItem(
            { e.Time, EventStatusText(e), EventSourceText(e.Source), EventDaysText(e.Days) });
        row->setData(0, EventIndexRole, i);
        row->setData(0, RowKeyRole, EventRowKey(i));
        lvEvents->addTopLevelItem(row);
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
    txtAutoTime->setText(e.Time);
    SelectOption(optDisplay, e.DisplayOptions);
    SelectOption(optAutoActive, e.Active != FlagFalse ? 1 : 0);
    chkConnect->setChecked(e.TakeSource != FlagFalse);
    chkConnect_Click();
    // Selecting the entry already selected still puts its text back.
    cmbAutoSource->setCurrentIndex(SourcePosition(e.Source, cmbAutoSource->count()));
    txtCustom->setText(e.Label);
    TickDays(chkAutoDay, e.Days);
    if (lvEvents->topLevelItemCount() >= CurEvent + 1) {
        filling_ = true;
        lvEvents->setCurrentItem(lvEvents->topLevelItem(CurEvent));
        filling_ = false;
    }
}

bool frmSchedule::SaveEvent()
{
    OutputRecord* o = Subject();
    if (!o)
        return false;
    const std::optional<QString> time = ReadTime(txtAutoTime->text());
    if (!time) {
        Modal::Tell(this, QMessageBox::Critical, QStringLiteral("Time Error"),
            QStringLiteral("Invalid Time entered.  Please enter as HH:MM:SS"));
        return false;
    }
    EventRecord e = CurEvent < NumEvents ? o->Events[CurEvent] : EventRecord {};
    e.Time = *time;
    e.Active = optAutoActive[0]->isChecked() ? FlagFalse : FlagTrue;
    if (const int k = SelectedOption(optDisplay); k >= 0)
        e.DisplayOptions = qint16(k);
    e.Label = txtCustom->text();
    e.TakeSource = chkConnect->isChecked() ? FlagTrue : FlagFalse;
    const QString typed = cmbAutoSource->currentText();
    e.Source = SourceToStore(chkConnect->isChecked(), cmbAutoSource->findText(typed), typed,
        cmbAutoSource->count(), V.SwitcherInputCount);
    e.Days = TickedDays(chkAutoDay);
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
        if (CurEvent >= NumEvents)
            CurEvent = EventBeforeNew;
        DisplayEvent();
        EnableEventControls(false);
        ShowBrowseButtons();
        lvEvents->setFocus();
        break;
    case 4: // Save
    case 5: // Save as New
        if (Index == 4 ? SaveEvent() : SaveAsNew()) {
            EnableEventControls(false);
            ShowBrowseButtons();
            EventEditing = FlagFalse;
            lvEvents->setFocus();
        }
        break;
    case 7: // Every Day
        TickDays(chkAutoDay, EveryDay);
        break;
    default:
        break;
    }
}

void frmSchedule::cmdOk_Click()
{
    if (EventEditing != FlagFalse) {
        if (Modal::Ask(this, QMessageBox::Critical, QStringLiteral("Save Changes?"),
                QStringLiteral("Event changes have not been saved, do you wish to Save these changes?"))
            && !SaveEvent())
            return;
        EventEditing = FlagFalse;
    }
    accept();
}

void frmSchedule::reject()
{
    cmdOk_Click();
}

void frmSchedule::lvEvents_Click()
{
    const QList<QTreeWidgetItem*> rows = lvEvents->selectedItems();
    if (rows.isEmpty())
        return;
    bool ok = false;
    const int k = rows.first()->data(0, EventIndexRole).toInt(&ok);
    if (!ok || k < 0 || k >= NumEvents)
        return;
    CurEvent = qint16(k);
    DisplayEvent();
}

void frmSchedule::chkConnect_Click()
{
    cmbAutoSource->setVisible(chkConnect->isChecked());
}
