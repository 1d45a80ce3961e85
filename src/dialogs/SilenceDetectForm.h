#pragma once
// The controls of the silence-detect dialog and their layout, with the few
// widget helpers the dialog needs to read and set its lists.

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

// The entry selected, or -1 when the text was typed over.
int ListIndex(const QComboBox* box);
// Selects the entry of a time; a time the list cannot show stays in the box as text.
void SelectTime(QComboBox* box, int seconds);
// Every option of the group cleared.
void ClearOptions(QButtonGroup* group);

template <class W> void SetEnabled(const QList<W*>& array, bool enable)
{
    for (W* w : array)
        w->setEnabled(enable);
}
