#pragma once
// The controls of the schedule editor and their layout, the states its two
// modes give them, and an event shown in them and read back.

#include <QList>

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
struct EventRecord;

struct ScheduleControls {
    QTreeWidget* lvEvents = nullptr;
    QList<QPushButton*> cmdAuto; // 0..5 and 7; no element 6
    QLabel* lblMiscAuto = nullptr;
    QLineEdit* txtAutoTime = nullptr;
    QList<QGroupBox*> frAutoEvent;
    QList<QRadioButton*> optAutoActive;
    QList<QCheckBox*> chkAutoDay;
    QGroupBox* FrDisplayLabel = nullptr;
    QList<QRadioButton*> optDisplay;
    QLineEdit* txtCustom = nullptr;
    QCheckBox* chkConnect = nullptr;
    QComboBox* cmbAutoSource = nullptr;
    QPushButton* cmdOk = nullptr;
};

// Creates the controls on dialog, named as the dialog's controls.
void BuildScheduleForm(QDialog* dialog, ScheduleControls& c);

// Sets the enabled state of the controls that edit an event.
void EnableEventControls(ScheduleControls& c, bool Enabled);
// New, Edit and Delete while browsing; Cancel, Save and Save as New while editing.
void ShowModeButtons(ScheduleControls& c, bool Editing);

// The controls show the event; the source list only while it is taken.
void ShowEventControls(ScheduleControls& c, const EventRecord& e);
// The event as the controls leave it, its time and the fields without a
// control kept from e.
EventRecord EventOfControls(const ScheduleControls& c, EventRecord e);
