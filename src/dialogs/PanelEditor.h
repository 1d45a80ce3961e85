#pragma once
// Setup's display-panel editor: one panel of the list of monitored outputs
// at a time, shown read-only until Edit, with its output, display option and
// custom label stored into Outputs as they are chosen.

#include "dialogs/PanelList.h"
#include "dialogs/SetupForm.h"

#include <QGroupBox>

class QLineEdit;

class PanelEditor : public QGroupBox {
public:
    explicit PanelEditor(QWidget* parent);
    // The dialog's "Output Count" box, refreshed by Add, Insert and Remove.
    void ShowCountIn(QLineEdit* box) { txtCount = box; }

    // Fills the output list and shows panel 1. False when the switcher
    // named fewer outputs than its count says.
    bool Load();
    qint16 CurrentPanel() const { return CurrentPanel_; }
    // The output list's entry; -1 when its text was typed over.
    int OutputListIndex() const;
    // Stores the label box's text when it has the focus, as leaving it does;
    // for buttons whose access key moves no focus.
    void LeaveLabelBox();
    const PanelEditorControls& Controls() const { return ui; }

private:
    void DisplayPanel();
    void EnablePanelControls(bool Enabled);
    void EnableListButtons();
    void Step(PanelStep step);
    void cmbOutputSelect_Click(int entry);
    void optDisplay_Click(int Index);
    bool txtCustom_KeyPress(char16_t key);
    void txtCustom_LostFocus();
    void cmdEdit_Click();
    void cmdAdd_Click();
    void CmdInsert_Click();
    void cmdRemove_Click();
    void ShowNewPanel(int panel);

    PanelEditorControls ui;
    QLineEdit* txtCount = nullptr;
    qint16 CurrentPanel_ = 0;
    bool Navigating = false;
};
