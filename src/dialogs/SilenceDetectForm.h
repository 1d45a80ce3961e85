#pragma once
// The controls of the silence-detect dialog and their layout, and the
// selecting of a time in its lists.

#include <QList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

struct SilenceDetectControls {
    QList<QGroupBox*> frDetect; // 0 device types, 1 association, 2 silence, 3 peak, 4 device, 5 device list
    QList<QCheckBox*> chkDetect;
    QList<QLabel*> lblDetect; // 5 is the status line
    QList<QComboBox*> cmbDetect; // 0 device, 1 and 4 thresholds, 2, 3 and 5 times
    QList<QRadioButton*> OptDeviceType;
    QList<QRadioButton*> OptAssoc;
    QList<QRadioButton*> OptAction;
    QList<QButtonGroup*> optionGroups;
    QPushButton* cmdOk = nullptr;
    QPushButton* CmdClose = nullptr;
};

// Creates the controls on dialog, named as the dialog's control arrays.
void BuildSilenceDetectForm(QDialog* dialog, SilenceDetectControls& c);

// Selects the entry of a time; a time the list cannot show stays in the box as text.
void SelectTime(QComboBox* box, int seconds);
