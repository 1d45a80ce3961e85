/*
 * Shows the settings held in V and stores them together on OK. The constructor builds and wires
 * the controls, and Form_Load fills them and keeps the relay list in relays. On OK, Entries
 * gathers the raw input, ConfirmSetup checks it against that list, and StoreSetup runs only when
 * no address or port fault comes back. The schedule, show and monitor-output buttons set their
 * subject in V before they open a dialog.
 */
#include "dialogs/frmSetup.h"

#include "dialogs/ControlArrays.h"
#include "dialogs/Dialogs.h"
#include "dialogs/KeyFilter.h"
#include "dialogs/PanelEditor.h"
#include "dialogs/PanelList.h"
#include "dialogs/WindowList.h"
#include "records/Constants.h"
#include "records/EventsFile.h"
#include "records/Logs.h"
#include "records/Variables.h"
#include "watch/Schedule.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

void ReportLoadError(const QString& detail)
{
    ReportError(QStringLiteral("Error Initialzing Form"), QStringLiteral("Setup Error"),
        MakeError(ErrBadIndex, detail));
}

} // namespace

frmSetup::frmSetup(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSetup"));
    setWindowTitle(QStringLiteral("Setup"));
    // The editor is made first because BuildSetupForm takes it as an argument.
    editor = new PanelEditor(this);
    BuildSetupForm(this, ui, editor);
    editor->ShowCountIn(ui.txtCount);
    KeyFilter::Attach(ui.txtIpAddress, RefuseKeys(AddressKey));
    for (QLineEdit* box : { ui.txtIPPort, ui.txtMaxSize, ui.txtMaxDisplay })
        KeyFilter::Attach(box, RefuseKeys(NumberKey));
    // Unlike toggled, clicked is not raised by setChecked, so Form_Load has to call
    // DisplayProgramMode itself.
    for (int k = 0; k < ui.optProgramMode.size(); ++k)
        connect(ui.optProgramMode[k], &QRadioButton::clicked, this, [this, k] { optProgramMode_Click(k); });
    connect(ui.cmdOk, &QPushButton::clicked, this, &frmSetup::cmdOk_Click);
    connect(ui.cmdCancel, &QPushButton::clicked, this, &frmSetup::cmdCancel_Click);
    connect(editor->Controls().cmdConfigSchedule, &QPushButton::clicked, this,
        &frmSetup::cmdConfigSchedule_Click);
    connect(editor->Controls().CmdConfigure, &QPushButton::clicked, this, &frmSetup::CmdConfigure_Click);
    connect(ui.cmdConfigShow, &QPushButton::clicked, this, &frmSetup::cmdConfigShow_Click);
    connect(ui.cmdShowMonOutConfig, &QPushButton::clicked, this, &frmSetup::cmdShowMonOutConfig_Click);
    WindowList::Loaded(this);
}

frmSetup::~frmSetup()
{
    WindowList::Unloaded(this);
}

void frmSetup::Form_Load()
{
    ui.txtIpAddress->setText(V.ServerIP);
    ui.txtIPPort->setText(QString::number(V.ServerPort));
    ui.txtCount->setText(QString::number(V.OutputCount));
    ui.txtMaxSize->setText(QString::number(V.MaxLogFileSize));
    ui.txtMaxDisplay->setText(QString::number(V.MaxDisplay));
    // Load faults are reported without stopping, so the fields after them are still filled.
    if (!editor->Load())
        ReportLoadError(QStringLiteral("output names %1 of %2").arg(V.OutputAlphas.size()).arg(V.SwitcherOutputCount));
    if (PanelCount() == 0)
        ReportLoadError(QStringLiteral("no display panel"));
    relays = BuildRelayList(V.RelayAlphas, V.RelayCount, V.AlarmRelay);
    if (relays.NamesShort)
        ReportLoadError(QStringLiteral("relay names %1 of %2").arg(V.RelayAlphas.size()).arg(V.RelayCount));
    ui.cmbRelay->clear();
    ui.cmbRelay->addItems(relays.Texts);
    ui.cmbRelay->setCurrentIndex(RelayEntryOf(relays, V.AlarmRelay));
    ui.optView[V.DefaultView == DefaultViewLarge ? 1 : 0]->setChecked(true);
    // Any mode but ProgramModeOutput becomes choice 1, which shows the show buttons.
    ModeChoice = V.ProgramMode == ProgramModeOutput ? 0 : 1;
    ui.optProgramMode[ModeChoice]->setChecked(true);
    DisplayProgramMode(ModeChoice);
}

void frmSetup::DisplayProgramMode(qint16 iMode)
{
    const bool outputs = iMode == 0;
    editor->setVisible(outputs);
    ui.cmdConfigShow->setVisible(!outputs);
    ui.cmdShowMonOutConfig->setVisible(!outputs);
}

void frmSetup::optProgramMode_Click(int Index)
{
    ModeChoice = qint16(Index);
    DisplayProgramMode(ModeChoice);
}

SetupEntries frmSetup::Entries() const
{
    SetupEntries e;
    e.RelayEntry = ListIndex(ui.cmbRelay);
    e.MaxSize = ui.txtMaxSize->text();
    e.MaxDisplay = ui.txtMaxDisplay->text();
    e.Address = ui.txtIpAddress->text();
    e.Port = ui.txtIPPort->text();
    e.LargeView = ui.optView[1]->isChecked();
    e.ShowMonitor = ui.optProgramMode[1]->isChecked();
    return e;
}

// Nothing is stored until the address and the port have both passed.
void frmSetup::cmdOk_Click()
{
    editor->LeaveLabelBox();
    const SetupResult r = ConfirmSetup(Entries(), relays);
    if (r.Fault == SetupFault::Address) {
        Modal::Tell(this, QMessageBox::Critical, QStringLiteral("Data Format Error"),
            QStringLiteral("Please Enter IP Address In The Following Format: 192.168.1.1"));
        // A refused address is replaced by the stored one, while a refused port stays in its box
        // to be corrected.
        ui.txtIpAddress->setText(V.ServerIP);
        ui.txtIpAddress->setFocus();
        return;
    }
    if (r.Fault == SetupFault::Port) {
        Modal::Tell(this, QMessageBox::NoIcon, QStringLiteral("Port Error"),
            QStringLiteral("Invalid IP Port #. Please reenter a number between 1 and 65535"));
        return;
    }
    StoreSetup(r);
    accept();
}

void frmSetup::cmdCancel_Click()
{
    // Cancel stores none of this form's fields, but it does not take back what the panel editor
    // has already changed in the outputs.
    editor->LeaveLabelBox();
    reject();
}

// The panel last chosen on the main window; the panel shown here when that
// one is no longer in the list.
void frmSetup::cmdConfigSchedule_Click()
{
    editor->LeaveLabelBox();
    // With 4 panels, a SelectedOutput of 5 or -1 is replaced by the editor's current panel, while
    // 0 to 3 are kept. The schedule editor reads this value when it is constructed, so it is
    // settled first.
    if (V.SelectedOutput < 0 || V.SelectedOutput >= PanelCount())
        V.SelectedOutput = editor->CurrentPanel();
    Dialogs::Show(Dialogs::Kind::Schedule);
    // This relies on Show returning after the schedule editor has closed. The editor sets
    // ConfigChanged but writes no file, so saved events reach the events file here.
    if (V.ConfigChanged) {
        WriteEventsFile();
        GetNextEvent(V.SelectedOutput);
    }
}

void frmSetup::CmdConfigure_Click()
{
    const int entry = editor->OutputListIndex();
    // Entry 0 and no selection both mean no channel; later entries are one above their channel, so
    // entry 5 gives channel 4. A null dialog means nothing is opened.
    if (QDialog* dialog = Dialogs::PrepareSilenceDetect(entry >= 1 ? qint16(entry - 1) : UndefinedChannel))
        Modal::Exec(*dialog);
}

void frmSetup::cmdConfigShow_Click()
{
    // The reset comes before the opening, so a show chosen earlier does not carry over.
    V.CurrentShow = 0;
    Dialogs::Show(Dialogs::Kind::Shows);
}

void frmSetup::cmdShowMonOutConfig_Click()
{
    // Show takes no mode argument, so the mode has to be in V before the call.
    V.ChannelSelectMode = ChannelSelectSilenceOutputs;
    Dialogs::Show(Dialogs::Kind::ChannelSelect);
}
