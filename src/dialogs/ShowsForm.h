#pragma once
// The controls of the show editor and their layout.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
struct ListRow;

struct ShowsControls {
    QLabel* lblShowTitle = nullptr;
    QLineEdit* txtShowTitle = nullptr;
    QLabel* lblShowStart = nullptr;
    QLineEdit* txtStartTime = nullptr;
    QLabel* lblShowEnd = nullptr;
    QLineEdit* txtEndTime = nullptr;
    QLabel* lblShowStartDate = nullptr;
    QDateEdit* DTPickerStart = nullptr;
    QLabel* lblEndDate = nullptr;
    QDateEdit* DTPickerEnd = nullptr;
    QGroupBox* frAutoEvent = nullptr;
    QList<QCheckBox*> chkAutoDay; // 0 Monday .. 6 Sunday
    QPushButton* cmdAuto7 = nullptr; // "Every Day", element 7 of cmdAuto
    QLabel* lblPrimary = nullptr;
    QComboBox* cmbDownlinkSource = nullptr;
    QGroupBox* frDetect = nullptr;
    QList<QLabel*> lblDetect; // 0 .. 2
    QList<QComboBox*> cmbDetect; // elements 1 .. 3 at 0 .. 2: threshold, detect time, return time
    QLabel* lblShowDests = nullptr;
    QTreeWidget* lstShowDests = nullptr;
    QPushButton* cmdEditDest = nullptr;
    QLabel* lblSecondary = nullptr;
    QTreeWidget* lstStudioSource = nullptr;
    QPushButton* cmdStudio = nullptr;
    QLabel* lblSilenceSched = nullptr;
    QTreeWidget* lstSilenceSched = nullptr;
    QPushButton* cmdEditSched = nullptr;
    QGroupBox* frNav = nullptr;
    QPushButton* CmdStart = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdForward = nullptr;
    QPushButton* cmdEnd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
};

// Creates the controls on dialog, named as the dialog's controls.
void BuildShowsForm(QDialog* dialog, ShowsControls& c);

// The earliest date the pickers take; a picker on it shows nothing.
QDate BlankDate();

// The downlink list of the switcher's inputs, the threshold and time lists.
void FillChoiceLists(ShowsControls& c);
// The picker shows the date of Text, or today when it cannot, which goes
// to Faults; the date shown.
QDate ShowDate(QDateEdit* Picker, const QString& Text, QStringList& Faults);

// Every show control blank: no text, no date, no entry, no row, no day.
void ClearShowControls(ShowsControls& c);
// Sets the enabled state of the controls that edit a show.
void EnableShowControls(ShowsControls& c, bool Enable);
// The list's rows, anew.
void FillRows(QTreeWidget* List, const QVector<ListRow>& Rows);
