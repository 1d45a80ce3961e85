/*
 * Moves one output's detector settings from V.OutputSilence to the controls and back.
 * UpdateSilenceDetectConfig picks the output, copies its entry into loaded and fills the controls;
 * Form_Activate locks them; cmdOk_Click first unlocks and then saves, telling the two presses
 * apart by the button's caption. The chosen device is held in V.DeviceListIndex rather than in the
 * list box, because OptDeviceType_Click rebuilds that box for each device type. V.ConfigOutput
 * names the output throughout and is checked by OutputInImage before the entry is used.
 */
#include "dialogs/frmSilenceDetect.h"

#include "dialogs/ChannelEntry.h"
#include "dialogs/ControlArrays.h"
#include "dialogs/SilenceDetectForm.h"
#include "dialogs/WindowList.h"
#include "link/Sending.h"
#include "link/SilenceDetect.h"
#include "link/SocketWrench.h"
#include "records/Constants.h"
#include "records/Logs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The captions double as the dialog's state: cmdOk_Click compares the button text with
// EditCaption, and any other text makes a press save and send.
const QString EditCaption = QStringLiteral("&Edit");
const QString SendCaption = QStringLiteral("Send");

void ReportDisplayError(const AppError& err)
{
    ReportError(QStringLiteral("Error Display Silence Detect"), QStringLiteral("CrossPoint Grid Error"), err);
}

} // namespace

frmSilenceDetect::frmSilenceDetect(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSilenceDetect"));
    BuildSilenceDetectForm(this, ui);
    ClearForm();
    // clicked is not emitted by setChecked, so code that sets a box or option itself has to call
    // the handler too, as UpdateSilenceDetectConfig does.
    for (int k = 0; k < ui.chkDetect.size(); ++k)
        connect(ui.chkDetect[k], &QCheckBox::clicked, this, [this, k] { chkDetect_Click(k); });
    for (int k = 0; k < ui.OptDeviceType.size(); ++k)
        connect(ui.OptDeviceType[k], &QRadioButton::clicked, this, [this, k] { OptDeviceType_Click(k); });
    // The callbacks read devices at the time of the call, so they follow each rebuild of the list
    // by OptDeviceType_Click.
    ChannelEntry::Attach(ui.cmbDetect, 0,
        { .storedEntry = [this] { return DeviceEntryOf(devices, V.DeviceListIndex); },
            .bound = [this] { return devices.Known; },
            .canSelect = {},
            .selected =
                [this](int, ChannelSelect how) {
                    if (how != ChannelSelect::KeyReselect)
                        cmbDetect_Click(0);
                },
            .enterOnLeave = true });
    connect(ui.cmdOk, &QPushButton::clicked, this, &frmSilenceDetect::cmdOk_Click);
    connect(ui.CmdClose, &QPushButton::clicked, this, &frmSilenceDetect::CmdClose_Click);
    WindowList::Loaded(this);
}

frmSilenceDetect::~frmSilenceDetect()
{
    WindowList::Unloaded(this);
}

// The controls as they are before loading.
void frmSilenceDetect::ClearForm()
{
    setWindowTitle(QStringLiteral("Configure Silence Detect"));
    for (QComboBox* box : ui.cmbDetect)
        box->clear();
    for (QCheckBox* c : ui.chkDetect)
        c->setChecked(false);
    for (QButtonGroup* group : ui.optionGroups)
        ClearOptions(group);
    ui.lblDetect[5]->clear();
    ui.cmdOk->setText(EditCaption);
    devices = DeviceList {};
    loaded = OutputSilenceRecord {};
}

// The count alone is not enough, because the entry and the name are both indexed later. With 16
// outputs counted but 10 names, output 12 is refused.
bool frmSilenceDetect::OutputInImage() const
{
    const qint16 o = V.ConfigOutput;
    return o >= 0 && o < V.SwitcherOutputCount && InRange(V.OutputSilence, o) && InRange(V.OutputAlphas, o);
}

// The button's position is the device type, the same number that loading takes from the two low
// bits of DetectFlags. DeviceNone is returned when no button is checked.
int frmSilenceDetect::SelectedDeviceType() const
{
    for (int k = 0; k < ui.OptDeviceType.size(); ++k) {
        if (ui.OptDeviceType[k]->isChecked())
            return k;
    }
    return DeviceNone;
}

void frmSilenceDetect::UpdateSilenceDetectConfig(qint16 iOutput)
{
    if (iOutput != UndefinedChannel)
        V.ConfigOutput = iOutput;
    ClearForm();
    ui.cmdOk->setEnabled(OutputInImage());
    if (!OutputInImage()) {
        ReportDisplayError(MakeError(ErrBadIndex, QStringLiteral("output %1").arg(V.ConfigOutput)));
        return;
    }
    // A copy, so the values as loaded are still at hand when SaveSilenceDetectConfig overwrites
    // the live entry.
    loaded = V.OutputSilence[V.ConfigOutput];
    setWindowTitle(SilenceDetectCaption(V.OutputAlphas[V.ConfigOutput], V.ConfigOutput));
    // ClearForm emptied the lists; they need their entries back before a position can be selected
    // below.
    for (int k : { 2, 3, 5 })
        ui.cmbDetect[k]->addItems(TimeTexts());
    for (int k : { 1, 4 })
        ui.cmbDetect[k]->addItems(ThresholdTexts());
    // Has to precede OptDeviceType_Click, which passes this index to BuildDeviceList and selects
    // the device by it.
    V.DeviceListIndex = DeviceListIndexOf(loaded.DeviceNumber);
    // The two low bits give a type from 0 to 3, used directly as the button position: flags of 6,
    // binary 110, check button 2.
    const int type = loaded.DetectFlags & 3;
    ui.OptDeviceType[type]->setChecked(true);
    OptDeviceType_Click(type);
    // In each pair of options button 1 stands for the flag being set and button 0 for it being
    // clear.
    ui.OptAction[loaded.DetectFlags & FlagActionOn ? 1 : 0]->setChecked(true);
    ui.OptAssoc[loaded.DetectFlags & FlagAssocPeak ? 1 : 0]->setChecked(true);
    ui.chkDetect[0]->setChecked(loaded.DetectFlags & FlagSilenceEnabled);
    chkDetect_Click(0);
    ui.chkDetect[1]->setChecked(loaded.DetectFlags & FlagPeakEnabled);
    chkDetect_Click(1);
    ui.cmbDetect[1]->setCurrentIndex(ThresholdEntry(loaded.SilenceThreshold));
    SelectTime(ui.cmbDetect[2], loaded.DetectTime);
    SelectTime(ui.cmbDetect[3], loaded.ReturnTime);
    ui.cmbDetect[4]->setCurrentIndex(ThresholdEntry(loaded.PeakThreshold));
    SelectTime(ui.cmbDetect[5], loaded.HoldTime);
    ui.lblDetect[5]->setText(SilenceStatusText(loaded.SilenceState));
}

// Rebuilds the device list for the chosen type. Types other than relay are given the opto names
// and count, but unless the type is relay or opto nothing is selected and the frame is hidden. A
// shortage of names is reported and the list is still filled.
void frmSilenceDetect::OptDeviceType_Click(int Index)
{
    const bool relay = Index == DeviceRelay;
    devices = BuildDeviceList(
        Index, relay ? V.RelayAlphas : V.OptoAlphas, relay ? V.RelayCount : V.OptoCount, V.DeviceListIndex);
    if (devices.NamesShort)
        ReportDisplayError(MakeError(ErrBadIndex, QStringLiteral("device names %1").arg(devices.Known)));
    ui.cmbDetect[0]->clear();
    ui.cmbDetect[0]->addItems(devices.Texts);
    const bool listed = Index == DeviceRelay || Index == DeviceOpto;
    ui.cmbDetect[0]->setCurrentIndex(listed ? DeviceEntryOf(devices, V.DeviceListIndex) : -1);
    ui.frDetect[5]->setVisible(listed);
}

void frmSilenceDetect::cmbDetect_Click(int Index)
{
    // Only list 0 acts at once; the other lists are read when saving. The entry is translated
    // through devices, and an empty selection keeps the former device.
    if (Index == 0 && ui.cmbDetect[0]->currentIndex() >= 0)
        V.DeviceListIndex = qint16(DeviceIndexOf(devices, ui.cmbDetect[0]->currentIndex()));
}

void frmSilenceDetect::chkDetect_Click(int Index)
{
    const bool ticked = ui.chkDetect[Index]->isChecked();
    // Box 0 governs lists 1 to 3 (silence threshold, detect time, return time), box 1 lists 4 and
    // 5 (peak threshold, hold time).
    const int first = Index == 0 ? 1 : 4;
    const int last = Index == 0 ? 3 : 5;
    for (int k = first; k <= last; ++k)
        ui.cmbDetect[k]->setEnabled(ticked);
}

void frmSilenceDetect::EnableDetectControls(bool Enable)
{
    SetEnabled(ui.cmbDetect, Enable);
    SetEnabled(ui.OptDeviceType, Enable);
    SetEnabled(ui.OptAction, Enable);
    SetEnabled(ui.OptAssoc, Enable);
    SetEnabled(ui.chkDetect, Enable);
    // Only unticked boxes are handled here. After enabling, this turns their lists off again;
    // after disabling, a call for a ticked box would wrongly switch its lists back on.
    if (!ui.chkDetect[0]->isChecked())
        chkDetect_Click(0);
    if (!ui.chkDetect[1]->isChecked())
        chkDetect_Click(1);
}

void frmSilenceDetect::Form_Activate()
{
    EnableDetectControls(false);
    ui.cmdOk->setEnabled(OutputInImage());
}

void frmSilenceDetect::cmdOk_Click()
{
    // Checked on each press, since V.ConfigOutput and the image are shared and can change while
    // the dialog is open.
    if (!OutputInImage()) {
        ReportDisplayError(MakeError(ErrBadIndex, QStringLiteral("output %1").arg(V.ConfigOutput)));
        ui.cmdOk->setEnabled(false);
        return;
    }
    if (ui.cmdOk->text() == EditCaption) {
        EnableDetectControls(true);
        ui.cmdOk->setText(SendCaption);
        return;
    }
    SaveSilenceDetectConfig();
}

// Writes the controls into the output's entry and sends it; with the link
// down nothing is written and Send stays to be pressed again.
void frmSilenceDetect::SaveSilenceDetectConfig()
{
    const SocketWrench* link = SwitcherSocket();
    if (!link || !link->IsConnected()) {
        ReportError(QStringLiteral("Error Sending Silence Detect Configuration"),
            QStringLiteral("Switcher Message Error"), MakeError(ErrSocket, QStringLiteral("not connected")));
        return;
    }
    // A reference into the switcher image, so the assignments below change the live entry at once.
    OutputSilenceRecord& r = V.OutputSilence[V.ConfigOutput];
    // The values passed beside the list positions come from loaded, not from r, whose fields are
    // being replaced.
    r.SilenceThreshold = ThresholdToSend(ListIndex(ui.cmbDetect[1]), loaded.SilenceThreshold);
    r.DetectTime = TimeToSend(ListIndex(ui.cmbDetect[2]), loaded.DetectTime);
    r.ReturnTime = TimeToSend(ListIndex(ui.cmbDetect[3]), loaded.ReturnTime);
    r.PeakThreshold = ThresholdToSend(ListIndex(ui.cmbDetect[4]), loaded.PeakThreshold);
    r.HoldTime = TimeToSend(ListIndex(ui.cmbDetect[5]), loaded.HoldTime);
    const int type = SelectedDeviceType();
    r.DeviceNumber = DeviceToSend(type, devices, ListIndex(ui.cmbDetect[0]), V.DeviceListIndex);
    // Assoc and action are read as "button 0 is not checked", so a pair with no button checked
    // counts as set. The four bools are told apart by order alone: silence, peak, assoc, action.
    r.DetectFlags = DetectFlagsOf(ui.chkDetect[0]->isChecked(), ui.chkDetect[1]->isChecked(),
        !ui.OptAssoc[0]->isChecked(), !ui.OptAction[0]->isChecked(), type);
    // Gets the output number and not the record, so the entry must be complete before this call.
    SendSilenceDetectConfig(0, V.ConfigOutput, 1);
    ui.cmdOk->setText(EditCaption);
}

void frmSilenceDetect::CmdClose_Click()
{
    reject();
}
