#pragma once
// The silence and peak detector settings of one switcher output: shown
// read-only, unlocked by Edit, written into the switcher image and sent to
// the switcher by Send.

#include "dialogs/Modal.h"
#include "dialogs/SilenceDetectForm.h"
#include "dialogs/SilenceDetectLists.h"
#include "dialogs/SilenceDetectPreparation.h"
#include "records/Variables.h"

#include <QDialog>

class frmSilenceDetect : public QDialog, public Modal::Activated, public SilenceDetectPreparation {
    Q_OBJECT
public:
    explicit frmSilenceDetect(QWidget* owner = nullptr);
    ~frmSilenceDetect() override;

    // Loads the dialog for a switcher output from 0; 16383 keeps the output shown last.
    void UpdateSilenceDetectConfig(qint16 iOutput) override;
    void Form_Activate() override;

private:
    void ClearForm();
    bool OutputInImage() const;
    int SelectedDeviceType() const;
    void EnableDetectControls(bool Enable);
    void SaveSilenceDetectConfig();
    void chkDetect_Click(int Index);
    void OptDeviceType_Click(int Index);
    void cmbDetect_Click(int Index);
    void cmdOk_Click();
    void CmdClose_Click();

    SilenceDetectControls ui;
    OutputSilenceRecord loaded; // the entry as it was loaded
    DeviceList devices; // what the device list holds now
};
