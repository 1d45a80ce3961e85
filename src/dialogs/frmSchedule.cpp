#include "dialogs/frmSchedule.h"

#include "dialogs/ChannelEntry.h"
#include "dialogs/Modal.h"
#include "dialogs/ScheduleEdit.h"
#include "dialogs/TimeEntry.h"
#include "dialogs/WindowList.h"
#include "records/FileLimits.h"
#include "records/Logs.h"
#include "records/Variables.h"
#include "watch/Schedule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

namespace {

const QString Caption = QStringLiteral("Display Error");

struct ButtonText {
    int index;
    const char* caption;
    const char* tip;
};
const ButtonText EventButtons[] = { { 0, "New", "New Event" }, { 1, "Edit", "Edit the Current Event" },
    { 2, "Delete", "Delete the Current Event" }, { 3, "Cancel", "Cancel Changes" },
    { 4, "Save", "Save the Current Event" }, { 5, "Save as New", "Save the Current Event as a New Event" } };
const char* const DayNames[7] = { "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday" };
const char* const DayTips[7] = { "Event happens every Monday", "Event happens every Tuesday",
    "Event happens every Wedensday", "Event happens every Thursday", "Event happens every Friday",
    "Event happens every Saturday", "Event happens every Sunday" };
const char* const DisplayNames[3] = { "Destination Label", "Active Source", "Custom Label" };

template <class W, class... Args> W* Make(const QString& name, Args&&... args)
{
    auto* w = new W(std::forward<Args>(args)...);
    w->setObjectName(name);
    return w;
}

QString Text(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

QFont FixedPitch()
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

// Selects option k, or none when there is no such option.
void Select(const QList<QRadioButton*>& options, int k)
{
    for (int i = 0; i < options.size(); ++i) {
        options[i]->setAutoExclusive(false);
        options[i]->setChecked(i == k);
        options[i]->setAutoExclusive(true);
    }
}

int FirstSelected(const QList<QRadioButton*>& options)
{
    for (int i = 0; i < options.size(); ++i)
        if (options[i]->isChecked())
            return i;
    return -1;
}

} // namespace

frmSchedule::frmSchedule(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSchedule"));
    setWindowTitle(QStringLiteral("Scheduling"));
    BuildForm();
    TimeField::Attach(txtAutoTime,
        { .valid = {}, .invalid = {}, .escape = [this] {
             if (const EventRecord* e = ShownEvent())
                 txtAutoTime->setText(e->Time);
             return true;
         },
            .enterOnLeave = false });
    ChannelEntry::Attach(cmbAutoSource,
        { .storedEntry = [this] {
             const EventRecord* e = ShownEvent();
             return e ? StoredEntry(e->Source, ChannelCount::FromOne) : 0;
         },
            .bound = [] { return int(V.SwitcherInputCount); },
            .canSelect = {},
            .selected = {},
            .enterOnLeave = false });
    for (const ButtonText& b : EventButtons)
        connect(cmdAuto[b.index], &QPushButton::clicked, this, [this, k = b.index] { cmdAuto_Click(k); });
    connect(cmdAuto[7], &QPushButton::clicked, this, [this] { cmdAuto_Click(7); });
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
    lvEvents = Make<QTreeWidget>(QStringLiteral("lvEvents"), this);
    lvEvents->setHeaderLabels({ QStringLiteral("Time"), QStringLiteral("Status"), QStringLiteral("Source"),
        QStringLiteral("Days") });
    lvEvents->setRootIsDecorated(false);
    lvEvents->setAllColumnsShowFocus(true);
    lvEvents->setUniformRowHeights(true);
    lvEvents->setSelectionMode(QAbstractItemView::SingleSelection);
    lvEvents->setMinimumSize(520, 170);
    const int widths[] = { 80, 70, 210, 130 };
    for (int c = 0; c < 4; ++c)
        lvEvents->setColumnWidth(c, widths[c]);

    auto* buttons = new QHBoxLayout;
    cmdAuto = QList<QPushButton*>(8, nullptr);
    for (const ButtonText& b : EventButtons) {
        cmdAuto[b.index] = Make<QPushButton>(QStringLiteral("cmdAuto%1").arg(b.index), Text(b.caption), this);
        cmdAuto[b.index]->setToolTip(Text(b.tip));
        buttons->addWidget(cmdAuto[b.index]);
    }
    buttons->addStretch();

    lblMiscAuto = Make<QLabel>(QStringLiteral("lblMiscAuto"), QStringLiteral("Event Time"), this);
    txtAutoTime = Make<QLineEdit>(QStringLiteral("txtAutoTime"), this);
    txtAutoTime->setFont(FixedPitch());
    txtAutoTime->setToolTip(QStringLiteral("Current event time.  Enter new time to change - 00:00:00"));
    txtAutoTime->setFixedWidth(txtAutoTime->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 16);
    auto* time = new QHBoxLayout;
    time->addWidget(lblMiscAuto);
    time->addWidget(txtAutoTime);
    time->addStretch();

    frAutoEvent << Make<QGroupBox>(QStringLiteral("frAutoEvent0"), QStringLiteral("Monitoring"), this)
                << Make<QGroupBox>(QStringLiteral("frAutoEvent1"), QStringLiteral("Day Options"), this);
    auto* monitoring = new QVBoxLayout(frAutoEvent[0]);
    const char* const activeNames[2] = { "Inactive", "Active" };
    const char* const activeTips[2] = { "Event is inactive", "Event is active" };
    for (int k = 0; k < 2; ++k) {
        optAutoActive << Make<QRadioButton>(QStringLiteral("optAutoActive%1").arg(k), Text(activeNames[k]), frAutoEvent[0]);
        optAutoActive[k]->setToolTip(Text(activeTips[k]));
        monitoring->addWidget(optAutoActive[k]);
    }
    monitoring->addStretch();
    auto* days = new QGridLayout(frAutoEvent[1]);
    for (int d = 0; d < 7; ++d) {
        chkAutoDay << Make<QCheckBox>(QStringLiteral("chkAutoDay%1").arg(d), Text(DayNames[d]), frAutoEvent[1]);
        chkAutoDay[d]->setToolTip(Text(DayTips[d]));
        days->addWidget(chkAutoDay[d], d % 4, d / 4);
    }
    cmdAuto[7] = Make<QPushButton>(QStringLiteral("cmdAuto7"), QStringLiteral("Every Day"), frAutoEvent[1]);
    days->addWidget(cmdAuto[7], 3, 1);

    FrDisplayLabel = Make<QGroupBox>(QStringLiteral("FrDisplayLabel"), QStringLiteral("Display Label"), this);
    auto* display = new QGridLayout(FrDisplayLabel);
    for (int k = 0; k < 3; ++k) {
        optDisplay << Make<QRadioButton>(QStringLiteral("optDisplay%1").arg(k), Text(DisplayNames[k]), FrDisplayLabel);
        display->addWidget(optDisplay[k], k, 0);
    }
    // The events file holds labels of 12 characters.
    txtCustom = Make<QLineEdit>(QStringLiteral("txtCustom"), FrDisplayLabel);
    txtCustom->setMaxLength(12);
    display->addWidget(txtCustom, 2, 1);
    display->setColumnStretch(1, 1);

    chkConnect = Make<QCheckBox>(QStringLiteral("chkConnect"), QStringLiteral("Take Source to Dest"), this);
    cmbAutoSource = Make<QComboBox>(QStringLiteral("cmbAutoSource"), this);
    cmbAutoSource->setEditable(true);
    cmbAutoSource->setInsertPolicy(QComboBox::NoInsert);
    cmbAutoSource->setFont(FixedPitch());
    cmbAutoSource->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbAutoSource->setMinimumContentsLength(26);
    QSizePolicy keepPlace = cmbAutoSource->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    cmbAutoSource->setSizePolicy(keepPlace);
    cmbAutoSource->hide();
    auto* take = new QHBoxLayout;
    take->addWidget(chkConnect);
    take->addWidget(cmbAutoSource, 1);

    cmdOk = Make<QPushButton>(QStringLiteral("cmdOk"), QStringLiteral("&Ok"), this);
    cmdOk->setDefault(true);
    auto* foot = new QHBoxLayout;
    foot->addStretch();
    foot->addWidget(cmdOk);

    auto* frames = new QHBoxLayout;
    frames->addWidget(frAutoEvent[0]);
    frames->addWidget(frAutoEvent[1], 1);
    auto* form = new QVBoxLayout(this);
    form->addWidget(lvEvents);
    form->addLayout(buttons);
    form->addLayout(time);
    form->addLayout(frames);
    form->addWidget(FrDisplayLabel);
    form->addLayout(take);
    form->addLayout(foot);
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
    CurEvent = EventBeforeNew = 0;
    OutputRecord* o = Subject();
    if (!o) {
        ReportError(QStringLiteral("Error Loading Schedule"), Caption,
            MakeError(ErrBadIndex, QStringLiteral("output %1").arg(V.SelectedOutput)));
        NumEvents = 0;
        for (int k = 0; k <= 2; ++k)
            cmdAuto[k]->setEnabled(false);
        EnableEventControls(false);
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
            MakeError(ErrOutOfRange, QStringLiteral("Event Count %1 of %2 events").arg(o->EventCount).arg(o->Events.size())));
    EnableEventControls(false);
    ShowBrowseButtons();
    FillEventList();
}

void frmSchedule::EnableEventControls(bool Enabled)
{
    QList<QWidget*> controls { txtAutoTime, txtCustom, chkConnect, cmbAutoSource, cmdAuto[7] };
    for (QRadioButton* o : optDisplay + optAutoActive)
        controls << o;
    for (QCheckBox* c : chkAutoDay)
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
    txtAutoTime->setFocus();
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
    Select(optDisplay, e.DisplayOptions);
    Select(optAutoActive, e.Active != FlagFalse ? 1 : 0);
    chkConnect->setChecked(e.TakeSource != FlagFalse);
    chkConnect_Click();
    // Selecting the entry already selected still puts its text back.
    cmbAutoSource->setCurrentIndex(SourcePosition(e.Source, cmbAutoSource->count()));
    txtCustom->setText(e.Label);
    for (int d = 0; d < 7; ++d)
        chkAutoDay[d]->setChecked((e.Days & (1 << d)) != 0);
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
    if (CurEvent >= NumEvents) {
        if (NumEvents >= MaxEventCount) {
            ReportError(QStringLiteral("Error Saving Event"), Caption,
                MakeError(ErrOutOfRange, QStringLiteral("%1 events").arg(NumEvents)));
            return false;
        }
        CurEvent = NumEvents++;
        if (o->Events.size() <= CurEvent)
            o->Events.resize(CurEvent + 1);
    }
    EventRecord& e = o->Events[CurEvent];
    e.Time = *time;
    e.Active = optAutoActive[0]->isChecked() ? FlagFalse : FlagTrue;
    if (const int k = FirstSelected(optDisplay); k >= 0)
        e.DisplayOptions = qint16(k);
    e.Label = txtCustom->text();
    e.TakeSource = chkConnect->isChecked() ? FlagTrue : FlagFalse;
    const QString typed = cmbAutoSource->currentText();
    e.Source = SourceToStore(chkConnect->isChecked(), cmbAutoSource->findText(typed), typed,
        cmbAutoSource->count(), V.SwitcherInputCount);
    e.Days = 0;
    for (int d = 0; d < 7; ++d)
        e.Days = qint16(e.Days | (chkAutoDay[d]->isChecked() ? 1 << d : 0));
    o->EventCount = NumEvents;
    SortEventsByTime(o->Events, NumEvents, CurEvent);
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
    case 4:
    case 5:
        if (Index == 4 ? SaveEvent() : SaveAsNew()) {
            EnableEventControls(false);
            ShowBrowseButtons();
            EventEditing = FlagFalse;
            lvEvents->setFocus();
        }
        break;
    case 7:
        for (QCheckBox* c : chkAutoDay)
            c->setChecked(true);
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
