/*
 * Builds the schedule editor's controls and layout, switches them between browsing and editing,
 * and carries an event into the controls and back. BuildScheduleForm must run first, since the
 * other functions use the pointers and lists it puts in ScheduleControls. ShowEventControls writes
 * a record to the controls; EventOfControls takes a record, overwrites the fields the controls
 * decide and returns it, leaving the choice of source to SourceToStore. These functions don't fill
 * the source list, but they count on its entry positions being channel numbers.
 */
#include "dialogs/ScheduleForm.h"

#include "dialogs/ControlArrays.h"
#include "dialogs/DayOptions.h"
#include "dialogs/ScheduleEdit.h"
#include "records/Constants.h"
#include "records/Variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

void BuildScheduleForm(QDialog* dialog, ScheduleControls& c)
{
    c.lvEvents = MakeControl<QTreeWidget>("lvEvents", dialog);
    c.lvEvents->setHeaderLabels(Texts({ "Time", "Status", "Source", "Days" }));
    c.lvEvents->setRootIsDecorated(false);
    c.lvEvents->setAllColumnsShowFocus(true);
    c.lvEvents->setMinimumSize(520, 170);
    // Days, the last column, gets no width because a tree view's header stretches its last
    // section.
    for (int column : { 0, 1, 2 })
        c.lvEvents->setColumnWidth(column, column == 2 ? 210 : 80);
    c.cmdAuto = MakeControlArray<QPushButton>("cmdAuto", dialog,
        Texts({ "New", "Edit", "Delete", "Cancel", "Save", "Save as New" }),
        Texts({ "New Event", "Edit the Current Event", "Delete the Current Event", "Cancel Changes",
            "Save the Current Event", "Save the Current Event as a New Event" }));
    auto* buttons = new QHBoxLayout;
    // Only the six mode buttons are in the list yet; the null element and the day options' button
    // join it further down, so this loop meets no null.
    for (QPushButton* b : c.cmdAuto)
        buttons->addWidget(b);
    buttons->addStretch();

    c.lblMiscAuto = MakeControl<QLabel>("lblMiscAuto", QStringLiteral("Event Time"), dialog);
    c.txtAutoTime = MakeControl<QLineEdit>("txtAutoTime", dialog);
    // The font is set first, as the width below is measured with its metrics.
    c.txtAutoTime->setFont(FixedPitchFont());
    c.txtAutoTime->setToolTip(QStringLiteral("Current event time.  Enter new time to change - 00:00:00"));
    c.txtAutoTime->setFixedWidth(
        c.txtAutoTime->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 16);
    auto* time = new QHBoxLayout;
    time->addWidget(c.lblMiscAuto);
    time->addWidget(c.txtAutoTime);
    time->addStretch();

    c.frAutoEvent
        = MakeControlArray<QGroupBox>("frAutoEvent", dialog, Texts({ "Monitoring", "Day Options" }));
    c.optAutoActive = MakeControlArray<QRadioButton>("optAutoActive", c.frAutoEvent[0],
        Texts({ "Inactive", "Active" }), Texts({ "Event is inactive", "Event is active" }));
    auto* monitoring = new QVBoxLayout(c.frAutoEvent[0]);
    for (QRadioButton* o : c.optAutoActive)
        monitoring->addWidget(o);
    monitoring->addStretch();
    const DayControls days = BuildDayOptions(c.frAutoEvent[1], Qt::Vertical);
    c.chkAutoDay = days.chkAutoDay;
    // The null element puts the day options' button at index 7; code that walks the list has to
    // step around index 6.
    c.cmdAuto << nullptr << days.cmdAuto7;
    auto* frames = new QHBoxLayout;
    frames->addWidget(c.frAutoEvent[0]);
    frames->addWidget(c.frAutoEvent[1], 1);

    c.FrDisplayLabel = MakeControl<QGroupBox>("FrDisplayLabel", QStringLiteral("Display Label"), dialog);
    c.optDisplay = MakeControlArray<QRadioButton>(
        "optDisplay", c.FrDisplayLabel, Texts({ "Destination Label", "Active Source", "Custom Label" }));
    c.txtCustom = MakeControl<QLineEdit>("txtCustom", c.FrDisplayLabel);
    c.txtCustom->setMaxLength(12); // the events file holds labels of 12 characters
    auto* display = new QGridLayout(c.FrDisplayLabel);
    for (int k = 0; k < 3; ++k)
        display->addWidget(c.optDisplay[k], k, 0);
    // Row 2 is the row of "Custom Label", the option this text belongs to.
    display->addWidget(c.txtCustom, 2, 1);

    c.chkConnect = MakeControl<QCheckBox>("chkConnect", QStringLiteral("Take Source to Dest"), dialog);
    c.cmbAutoSource = MakeControl<QComboBox>("cmbAutoSource", dialog);
    // Editable so that a channel number can be typed; NoInsert keeps Enter from adding the typed
    // text as an entry, which would break the match of position and channel.
    c.cmbAutoSource->setEditable(true);
    c.cmbAutoSource->setInsertPolicy(QComboBox::NoInsert);
    c.cmbAutoSource->setFont(FixedPitchFont());
    c.cmbAutoSource->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c.cmbAutoSource->setMinimumContentsLength(26);
    // The hidden list still holds its space, so showing or hiding it doesn't resize the dialog,
    // whose size follows its layout.
    KeepPlaceWhenHidden(c.cmbAutoSource);
    c.cmbAutoSource->hide();
    auto* take = new QHBoxLayout;
    take->addWidget(c.chkConnect);
    take->addWidget(c.cmbAutoSource, 1);

    c.cmdOk = MakeControl<QPushButton>("cmdOk", QStringLiteral("&Ok"), dialog);
    c.cmdOk->setDefault(true);
    auto* form = new QVBoxLayout(dialog);
    form->addWidget(c.lvEvents);
    for (QLayout* part : { buttons, time, frames })
        form->addLayout(part);
    form->addWidget(c.FrDisplayLabel);
    form->addLayout(take);
    form->addWidget(c.cmdOk, 0, Qt::AlignRight);
    form->setSizeConstraint(QLayout::SetFixedSize);
}

void EnableEventControls(ScheduleControls& c, bool Enabled)
{
    // The event list, the mode buttons and cmdOk are left out and keep the state they have.
    QList<QWidget*> controls { c.txtAutoTime, c.txtCustom, c.chkConnect, c.cmbAutoSource, c.cmdAuto[7] };
    for (QWidget* w : c.optDisplay + c.optAutoActive)
        controls << w;
    for (QWidget* w : c.chkAutoDay)
        controls << w;
    for (QWidget* w : controls)
        w->setEnabled(Enabled);
}

void ShowModeButtons(ScheduleControls& c, bool Editing)
{
    // Stops at 5: element 6 is null, and the button at 7 doesn't depend on the mode.
    for (int k = 0; k <= 5; ++k)
        c.cmdAuto[k]->setVisible(Editing ? k >= 3 : k <= 2);
}

void ShowEventControls(ScheduleControls& c, const EventRecord& e)
{
    c.txtAutoTime->setText(e.Time);
    SelectOption(c.optDisplay, e.DisplayOptions);
    SelectOption(c.optAutoActive, e.Active != FlagFalse ? 1 : 0);
    c.chkConnect->setChecked(e.TakeSource != FlagFalse);
    // Set directly rather than left to the toggled signal, which setChecked sends only when the
    // state changes.
    c.cmbAutoSource->setVisible(c.chkConnect->isChecked());
    // Selecting the entry already selected still puts its text back.
    c.cmbAutoSource->setCurrentIndex(SourcePosition(e.Source, c.cmbAutoSource->count()));
    c.txtCustom->setText(e.Label);
    TickDays(c.chkAutoDay, e.Days);
}

EventRecord EventOfControls(const ScheduleControls& c, EventRecord e)
{
    e.Active = c.optAutoActive[0]->isChecked() ? FlagFalse : FlagTrue;
    // With no option selected the record keeps the DisplayOptions it came with.
    if (const int k = SelectedOption(c.optDisplay); k >= 0)
        e.DisplayOptions = qint16(k);
    e.Label = c.txtCustom->text();
    e.TakeSource = c.chkConnect->isChecked() ? FlagTrue : FlagFalse;
    // The text is looked up instead of asking for currentIndex, which may still name the old entry
    // after typing. A complete entry text is found at its position; a bare "12" is not found and
    // gives -1, and SourceToStore then reads it as channel 12 if there are that many inputs.
    const QString typed = c.cmbAutoSource->currentText();
    e.Source = SourceToStore(c.chkConnect->isChecked(), c.cmbAutoSource->findText(typed), typed,
        c.cmbAutoSource->count(), V.SwitcherInputCount);
    e.Days = TickedDays(c.chkAutoDay);
    return e;
}
