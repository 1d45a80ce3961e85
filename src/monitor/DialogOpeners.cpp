/*
 * Runs the menu entries around their dialogs. Setup and schedule clear the shared change flags
 * first, then write files only when the dialog returns true and has left a flag set. The entries
 * that work on one output do nothing when the selection has no record or no destination.
 */
#include "monitor/DialogOpeners.h"

#include "dialogs/Dialogs.h"
#include "dialogs/Modal.h"
#include "records/ConfigFile.h"
#include "records/EventsFile.h"
#include "records/MainWindowPort.h"
#include "records/ShowsFile.h"
#include "records/Variables.h"
#include "watch/PanelActions.h"
#include "watch/Schedule.h"

#include <QDialog>

namespace {

void ClearSetupFlags()
{
    V.ConfigChanged = FlagFalse;
    V.PanelsChanged = FlagFalse;
    V.PoolChanged = FlagFalse;
}

// The output of the panel last right-clicked, when it exists and has one.
const OutputRecord* SelectedWithDest()
{
    const OutputRecord* o = MonitoredOutput(V.SelectedOutput);
    return o && o->Dest != UndefinedChannel ? o : nullptr;
}

} // namespace

namespace Openers {

void mnuSetup_Click()
{
    // A dialog that returns false leaves its flags as they are, so without this a stale flag could
    // make the next run write files.
    ClearSetupFlags();
    if (!Dialogs::Show(Dialogs::Kind::Setup))
        return;
    if (!V.ConfigChanged && !V.PanelsChanged && !V.PoolChanged)
        return;
    // Events are stored by panel position, so they follow the panel list.
    MainWindow().UpdateOutputs();
    WriteConfigFile();
    WriteEventsFile();
    WriteShowsFile();
    ClearSetupFlags();
}

void mnuShowSetup_Click()
{
    V.CurrentShow = 0;
    Dialogs::Show(Dialogs::Kind::Shows);
}

void mnuPrintShows_Click()
{
    PrintShowList();
}

void mnuAbout_Click(QWidget* owner)
{
    Dialogs::Show(Dialogs::Kind::About, owner);
}

void mnuSchedule_Click()
{
    if (!SelectedWithDest())
        return;
    V.ConfigChanged = FlagFalse;
    if (!Dialogs::Show(Dialogs::Kind::Schedule) || !V.ConfigChanged)
        return;
    WriteEventsFile();
    GetNextEvent(V.SelectedOutput);
    V.ConfigChanged = FlagFalse;
}

void mnuSilence_Click()
{
    const OutputRecord* o = SelectedWithDest();
    if (!o)
        return;
    // The dialog takes the destination less one, so destination 5 is passed as 4; when no dialog
    // comes back, nothing is run.
    if (QDialog* dialog = Dialogs::PrepareSilenceDetect(qint16(o->Dest - 1)))
        Modal::Exec(*dialog);
}

} // namespace Openers
