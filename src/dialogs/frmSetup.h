#pragma once
// The Setup dialog: the server, alarm relay, log size, history rows,
// start-up view and program mode, the display-panel editor, and the buttons
// to the schedule editor, the silence-detect dialog, the show editor and the
// pool picker. Settings are stored when it is confirmed; the panel editor
// works on the list of outputs in place.

#include "dialogs/Modal.h"
#include "dialogs/SetupForm.h"
#include "dialogs/SetupRules.h"

#include <QDialog>

class PanelEditor;

class frmSetup : public QDialog, public Modal::Loaded {
    Q_OBJECT
public:
    explicit frmSetup(QWidget* owner = nullptr);
    ~frmSetup() override;

    void Form_Load() override;
    // Lays the dialog out for a program mode: the panel editor for Output
    // Monitor (0), the show buttons for any other.
    void DisplayProgramMode(qint16 iMode);

private:
    void optProgramMode_Click(int Index);
    SetupEntries Entries() const;
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdConfigSchedule_Click();
    void CmdConfigure_Click();
    void cmdConfigShow_Click();
    void cmdShowMonOutConfig_Click();

    SetupControls ui;
    PanelEditor* editor = nullptr;
    RelayList relays; // what the relay list holds
    qint16 ModeChoice = 0;
};
