#pragma once
// The controls of the Setup dialog and their layout: the settings, and the
// display-panel editor in its frame.

#include <QList>

class QButtonGroup;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

struct PanelEditorControls {
    QLabel* lblDestinationSelect = nullptr;
    QComboBox* cmbOutputSelect = nullptr;
    QGroupBox* FrDisplayLabel = nullptr;
    QList<QRadioButton*> optDisplay;
    QButtonGroup* displayGroup = nullptr;
    QLineEdit* txtCustom = nullptr;
    QPushButton* CmdStart = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdForward = nullptr;
    QPushButton* cmdEnd = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* CmdInsert = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdConfigSchedule = nullptr;
    QPushButton* CmdConfigure = nullptr;
};

struct SetupControls {
    QGroupBox* frServer = nullptr;
    QList<QLabel*> lblIP;
    QLineEdit* txtIpAddress = nullptr;
    QLineEdit* txtIPPort = nullptr;
    QLabel* lblRelay = nullptr;
    QComboBox* cmbRelay = nullptr;
    QLabel* lblMax = nullptr;
    QLineEdit* txtMaxSize = nullptr;
    QLabel* lblMaxDisplay = nullptr;
    QLineEdit* txtMaxDisplay = nullptr;
    QLabel* lbOut = nullptr;
    QLineEdit* txtCount = nullptr;
    QGroupBox* frmDefaultView = nullptr;
    QList<QRadioButton*> optView;
    QGroupBox* frProgramMode = nullptr;
    QList<QRadioButton*> optProgramMode;
    QPushButton* cmdConfigShow = nullptr;
    QPushButton* cmdShowMonOutConfig = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
};

// The panel editor's controls, made inside its frame.
void BuildPanelEditorForm(QGroupBox* frame, PanelEditorControls& c);
// The settings' controls on dialog; the panel editor's frame takes the
// lower part, where the show buttons stand in its place.
void BuildSetupForm(QDialog* dialog, SetupControls& c, QGroupBox* panelEditor);
