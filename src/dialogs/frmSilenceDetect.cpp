#include "dialogs/frmSilenceDetect.h"

#include "dialogs/ChannelEntry.h"
#include "dialogs/WindowList.h"
#include "link/SilenceDetect.h"
#include "link/Sending.h"
#include "link/SocketWrench.h"
#include "records/Constants.h"
#include "records/Logs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString EditCaption = QStringLiteral("&Edit");
const QString SendCaption = QStringLiteral("Send");

// Element k of a control array, named name + k.
template <class W> W* Element(W* widget, const char* name, int k)
{
    widget->setObjectName(QString::fromLatin1(name) + QString::number(k));
    return widget;
}

void ReportDisplayError(const AppError& err)
{
    ReportError(QStringLiteral("Error Display Silence Detect"), QStringLiteral("CrossPoint Grid Error"), err);
}

// The entry selected, or -1 when the text was typed over.
int ListIndex(const QComboBox* box)
{
    const int i = box->currentIndex();
    return i >= 0 && box->currentText() == box->itemText(i) ? i : -1;
}

template <class W> void SetEnabled(const QList<W*>& array, bool enable)
{
    for (W* w : array)
        w->setEnabled(enable);
}

// A time the list cannot show stays in the box as text.
void SelectTime(QComboBox* box, int seconds)
{
    const int entry = TimeEntry(seconds);
    box->setCurrentIndex(entry);
    if (entry < 0)
        box->setEditText(TimeText(seconds));
}

} // namespace

frmSilenceDetect::frmSilenceDetect(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSilenceDetect"));
    BuildForm();
    ClearForm();
    for (int k = 0; k < chkDetect.size(); ++k)
        connect(chkDetect[k], &QCheckBox::clicked, this, [this, k] { chkDetect_Click(k); });
    for (int k = 0; k < OptDeviceType.size(); ++k)
        connect(OptDeviceType[k], &QRadioButton::clicked, this, [this, k] { OptDeviceType_Click(k); });
    ChannelEntry::Attach(cmbDetect, 0,
        { .storedEntry = [this] { return DeviceEntryOf(devices, V.DeviceListIndex); },
            .bound = [this] { return devices.Known; },
            .canSelect = {},
            .selected =
                [this](int, ChannelSelect how) {
                    if (how != ChannelSelect::KeyReselect)
                        cmbDetect_Click(0);
                },
            .enterOnLeave = true });
    connect(cmdOk, &QPushButton::clicked, this, &frmSilenceDetect::cmdOk_Click);
    connect(CmdClose, &QPushButton::clicked, this, &frmSilenceDetect::CmdClose_Click);
    WindowList::Loaded(this);
}

frmSilenceDetect::~frmSilenceDetect()
{
    WindowList::Unloaded(this);
}

void frmSilenceDetect::BuildForm()
{
    for (int k = 0; k < 6; ++k)
        frDetect << Element(new QGroupBox(this), "frDetect", k);
    const char* checks[] = { "Silence Detect Enabled", "Peak Detect Enabled" };
    for (int k = 0; k < 2; ++k)
        chkDetect << Element(new QCheckBox(QString::fromLatin1(checks[k]), this), "chkDetect", k);
    const char* labels[] = { "Silence Threshold", "Detect Time", "Return Time", "PeakThreshold", "Hold Time", "" };
    for (int k = 0; k < 6; ++k)
        lblDetect << Element(new QLabel(QString::fromLatin1(labels[k]), this), "lblDetect", k);
    for (int k = 0; k < 6; ++k) {
        auto* box = Element(new QComboBox(this), "cmbDetect", k);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(k == 0 ? 22 : 11);
        box->setMaxVisibleItems(16);
        cmbDetect << box;
    }
    // Numbers typed into the device list are channel numbers, not names to complete.
    cmbDetect[0]->setCompleter(nullptr);

    const auto options = [this](QList<QRadioButton*>& array, const char* name,
                             std::initializer_list<const char*> captions) {
        auto* group = new QButtonGroup(this);
        for (const char* caption : captions) {
            auto* b = Element(new QRadioButton(QString::fromLatin1(caption), this), name, int(array.size()));
            group->addButton(b, int(array.size()));
            array << b;
        }
        optionGroups << group;
    };
    options(OptDeviceType, "OptDeviceType", { "None", "Msg Only", "Relay", "Opto" });
    options(OptAssoc, "OptAssoc", { "Silence", "Peak" });
    options(OptAction, "OptAction", { "Off", "On" });

    QFont bold = lblDetect[5]->font();
    bold.setBold(true);
    lblDetect[5]->setFont(bold);
    cmdOk = new QPushButton(this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    CmdClose = new QPushButton(QStringLiteral("&Close"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    for (QPushButton* b : { cmdOk, CmdClose })
        b->setAutoDefault(false); // Enter in a list presses no button

    const auto grid = [this](QGroupBox* frame, int first, int last) {
        auto* g = new QGridLayout(frame);
        for (int k = first; k <= last; ++k) {
            g->addWidget(lblDetect[k], k - first, 0);
            g->addWidget(cmbDetect[k + 1], k - first, 1);
        }
        g->setRowStretch(last - first + 1, 1);
    };
    grid(frDetect[2], 0, 2);
    grid(frDetect[3], 3, 4);
    auto* types = new QVBoxLayout(frDetect[0]);
    for (QRadioButton* b : OptDeviceType)
        types->addWidget(b);
    auto* assoc = new QHBoxLayout(frDetect[1]);
    for (QRadioButton* b : OptAssoc)
        assoc->addWidget(b);
    auto* pairs = new QHBoxLayout;
    pairs->addWidget(frDetect[1]);
    pairs->addSpacing(12);
    pairs->addWidget(OptAction[0]);
    pairs->addWidget(OptAction[1]);
    pairs->addStretch();
    auto* device = new QVBoxLayout(frDetect[5]);
    device->addWidget(cmbDetect[0]);
    device->addLayout(pairs);
    device->addStretch();
    QSizePolicy keepSpace = frDetect[5]->sizePolicy();
    keepSpace.setRetainSizeWhenHidden(true);
    frDetect[5]->setSizePolicy(keepSpace);
    auto* deviceGroup = new QHBoxLayout(frDetect[4]);
    deviceGroup->addWidget(frDetect[0]);
    deviceGroup->addWidget(frDetect[5], 1);

    auto* form = new QGridLayout(this);
    form->addWidget(chkDetect[0], 0, 0);
    form->addWidget(chkDetect[1], 0, 1);
    form->addWidget(frDetect[2], 1, 0);
    form->addWidget(frDetect[3], 1, 1);
    form->addWidget(frDetect[4], 2, 0, 1, 2);
    auto* foot = new QHBoxLayout;
    foot->addWidget(lblDetect[5], 1);
    foot->addWidget(cmdOk);
    foot->addWidget(CmdClose);
    form->addLayout(foot, 3, 0, 1, 2);
    form->setSizeConstraint(QLayout::SetFixedSize);
}

// The controls as they are before loading.
void frmSilenceDetect::ClearForm()
{
    setWindowTitle(QStringLiteral("Configure Silence Detect"));
    for (QComboBox* box : cmbDetect)
        box->clear();
    for (QCheckBox* c : chkDetect)
        c->setChecked(false);
    for (QButtonGroup* group : optionGroups) {
        group->setExclusive(false);
        for (QAbstractButton* b : group->buttons())
            b->setChecked(false);
        group->setExclusive(true);
    }
    lblDetect[5]->clear();
    cmdOk->setText(EditCaption);
    devices = DeviceList {};
    loaded = OutputSilenceRecord {};
}

bool frmSilenceDetect::OutputInImage() const
{
    const qint16 o = V.ConfigOutput;
    return o >= 0 && o < V.SwitcherOutputCount && InRange(V.OutputSilence, o) && InRange(V.OutputAlphas, o);
}

int frmSilenceDetect::SelectedDeviceType() const
{
    for (int k = 0; k < OptDeviceType.size(); ++k) {
        if (OptDeviceType[k]->isChecked())
            return k;
    }
    return DeviceNone;
}

void frmSilenceDetect::UpdateSilenceDetectConfig(qint16 iOutput)
{
    if (iOutput != UndefinedChannel)
        V.ConfigOutput = iOutput;
    ClearForm();
    cmdOk->setEnabled(OutputInImage());
    if (!OutputInImage()) {
        ReportDisplayError(MakeError(ErrBadIndex, QStringLiteral("output %1").arg(V.ConfigOutput)));
        return;
    }
    loaded = V.OutputSilence[V.ConfigOutput];
    setWindowTitle(SilenceDetectCaption(V.OutputAlphas[V.ConfigOutput], V.ConfigOutput));
    for (int k : { 2, 3, 5 })
        cmbDetect[k]->addItems(TimeTexts());
    for (int k : { 1, 4 })
        cmbDetect[k]->addItems(ThresholdTexts());
    V.DeviceListIndex = DeviceListIndexOf(loaded.DeviceNumber);
    const int type = loaded.DetectFlags & 3;
    OptDeviceType[type]->setChecked(true);
    OptDeviceType_Click(type);
    OptAction[loaded.DetectFlags & FlagActionOn ? 1 : 0]->setChecked(true);
    OptAssoc[loaded.DetectFlags & FlagAssocPeak ? 1 : 0]->setChecked(true);
    chkDetect[0]->setChecked(loaded.DetectFlags & FlagSilenceEnabled);
    chkDetect_Click(0);
    chkDetect[1]->setChecked(loaded.DetectFlags & FlagPeakEnabled);
    chkDetect_Click(1);
    cmbDetect[1]->setCurrentIndex(ThresholdEntry(loaded.SilenceThreshold));
    SelectTime(cmbDetect[2], loaded.DetectTime);
    SelectTime(cmbDetect[3], loaded.ReturnTime);
    cmbDetect[4]->setCurrentIndex(ThresholdEntry(loaded.PeakThreshold));
    SelectTime(cmbDetect[5], loaded.HoldTime);
    lblDetect[5]->setText(SilenceStatusText(loaded.SilenceState));
}

void frmSilenceDetect::OptDeviceType_Click(int Index)
{
    const bool relay = Index == DeviceRelay;
    devices = BuildDeviceList(Index, relay ? V.RelayAlphas : V.OptoAlphas, relay ? V.RelayCount : V.OptoCount,
        V.DeviceListIndex);
    if (devices.NamesShort)
        ReportDisplayError(MakeError(ErrBadIndex, QStringLiteral("device names %1").arg(devices.Known)));
    cmbDetect[0]->clear();
    cmbDetect[0]->addItems(devices.Texts);
    const bool listed = Index == DeviceRelay || Index == DeviceOpto;
    cmbDetect[0]->setCurrentIndex(listed ? DeviceEntryOf(devices, V.DeviceListIndex) : -1);
    frDetect[5]->setVisible(listed);
}

void frmSilenceDetect::cmbDetect_Click(int Index)
{
    if (Index == 0 && cmbDetect[0]->currentIndex() >= 0)
        V.DeviceListIndex = qint16(DeviceIndexOf(devices, cmbDetect[0]->currentIndex()));
}

void frmSilenceDetect::chkDetect_Click(int Index)
{
    const bool ticked = chkDetect[Index]->isChecked();
    const int first = Index == 0 ? 1 : 4;
    const int last = Index == 0 ? 3 : 5;
    for (int k = first; k <= last; ++k)
        cmbDetect[k]->setEnabled(ticked);
}

void frmSilenceDetect::EnableDetectControls(bool Enable)
{
    SetEnabled(cmbDetect, Enable);
    SetEnabled(OptDeviceType, Enable);
    SetEnabled(OptAction, Enable);
    SetEnabled(OptAssoc, Enable);
    SetEnabled(chkDetect, Enable);
    if (!chkDetect[0]->isChecked())
        chkDetect_Click(0);
    if (!chkDetect[1]->isChecked())
        chkDetect_Click(1);
}

void frmSilenceDetect::Form_Activate()
{
    EnableDetectControls(false);
    cmdOk->setEnabled(OutputInImage());
}

void frmSilenceDetect::cmdOk_Click()
{
    if (!OutputInImage()) {
        ReportDisplayError(MakeError(ErrBadIndex, QStringLiteral("output %1").arg(V.ConfigOutput)));
        cmdOk->setEnabled(false);
        return;
    }
    if (cmdOk->text() == EditCaption) {
        EnableDetectControls(true);
        cmdOk->setText(SendCaption);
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
    OutputSilenceRecord& r = V.OutputSilence[V.ConfigOutput];
    r.SilenceThreshold = ThresholdToSend(ListIndex(cmbDetect[1]), loaded.SilenceThreshold);
    r.DetectTime = TimeToSend(ListIndex(cmbDetect[2]), loaded.DetectTime);
    r.ReturnTime = TimeToSend(ListIndex(cmbDetect[3]), loaded.ReturnTime);
    r.PeakThreshold = ThresholdToSend(ListIndex(cmbDetect[4]), loaded.PeakThreshold);
    r.HoldTime = TimeToSend(ListIndex(cmbDetect[5]), loaded.HoldTime);
    const int type = SelectedDeviceType();
    r.DeviceNumber = DeviceToSend(type, devices, ListIndex(cmbDetect[0]), V.DeviceListIndex);
    r.DetectFlags = DetectFlagsOf(chkDetect[0]->isChecked(), chkDetect[1]->isChecked(), !OptAssoc[0]->isChecked(),
        !OptAction[0]->isChecked(), type);
    SendSilenceDetectConfig(0, V.ConfigOutput, 1);
    cmdOk->setText(EditCaption);
}

void frmSilenceDetect::CmdClose_Click()
{
    reject();
}
