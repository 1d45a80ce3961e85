/*
 * Keeps the controls and one record of V.TempShows in step. Shown() turns work.CurShow into that
 * record and the handlers write through it, so the controls must display the current show while
 * they can be edited. Times, title, downlink source and the detect lists are stored as they are
 * entered. Dates and day ticks reach the record only through UpdateTempStruct, which therefore
 * runs before moving to or adding a show, opening a sub-dialog or committing. DisplayShowInfo then
 * refills the controls from the record.
 */
#include "dialogs/frmShows.h"

#include "dialogs/ChannelEntry.h"
#include "dialogs/DayOptions.h"
#include "dialogs/ReportList.h"
#include "dialogs/ShowsCommit.h"
#include "dialogs/SilenceDetectForm.h"
#include "dialogs/SilenceDetectLists.h"
#include "dialogs/TimeEntry.h"
#include "dialogs/WindowList.h"
#include "records/Logs.h"
#include "records/ShowsFile.h"
#include "records/Variables.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

void Report(const char* Location, const QString& Detail)
{
    ReportError(QString::fromLatin1(Location), QStringLiteral("Display Error"), MakeError(ErrOutOfRange, Detail));
}

} // namespace

frmShows::frmShows(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmShows"));
    setWindowTitle(QStringLiteral("Show Configuration"));
    BuildShowsForm(this, ui);
    // Ties a time box to one ShowRecord member through a pointer to member. The callbacks call
    // Shown() each time they run, because the record behind the box changes with navigation; a
    // record pointer captured here would go stale.
    const auto time = [this](QLineEdit* field, QString ShowRecord::*stored) {
        const auto restore = [this, field, stored] {
            const ShowRecord* s = Shown();
            field->setText(s ? s->*stored : QString());
            return true;
        };
        TimeField::Attach(field,
            { .valid =
                    [this, stored](const QString& t) {
                        if (ShowRecord* s = Shown())
                            s->*stored = t;
                        return true;
                    },
                .invalid = restore,
                .escape = restore,
                .enterOnLeave = true });
    };
    time(ui.txtStartTime, &ShowRecord::StartTime);
    time(ui.txtEndTime, &ShowRecord::EndTime);
    // findData gives -1 for a source that is not in the list; qMax turns that into entry 0, the
    // same entry as without a show.
    ChannelEntry::Attach(ui.cmbDownlinkSource,
        { .storedEntry = [this] { return Shown() ? qMax(0, ui.cmbDownlinkSource->findData(Shown()->DownlinkSource)) : 0; },
            .bound = [] { return int(V.SwitcherInputCount); },
            .canSelect = [this] { return Shown() != nullptr; },
            .selected =
                [this](int, ChannelSelect how) {
                    if (how != ChannelSelect::KeyReselect)
                        cmbDownlinkSource_Click();
                },
            .enterOnLeave = true });
    connect(ui.txtShowTitle, &QLineEdit::returnPressed, this, &frmShows::StoreTitle);
    connect(ui.txtShowTitle, &QLineEdit::editingFinished, this, &frmShows::StoreTitle);
    // activated fires for a user's choice but not for setCurrentIndex, so filling the lists does
    // not run the handler. The array counts from 0, the handler from 1.
    for (int k = 0; k < ui.cmbDetect.size(); ++k)
        connect(ui.cmbDetect[k], &QComboBox::activated, this, [this, k] { cmbDetect_Click(k + 1); });
    connect(ui.cmdAuto7, &QPushButton::clicked, this, [this] { cmdAuto_Click(7); });
    connect(ui.CmdStart, &QPushButton::clicked, this, [this] { Navigate(Move::First); });
    connect(ui.cmdBack, &QPushButton::clicked, this, [this] { Navigate(Move::Back); });
    connect(ui.cmdForward, &QPushButton::clicked, this, [this] { Navigate(Move::Forward); });
    connect(ui.cmdEnd, &QPushButton::clicked, this, [this] { Navigate(Move::Last); });
    connect(ui.cmdEditDest, &QPushButton::clicked, this,
        [this] { OpenSubDialog(Dialogs::Kind::ChannelSelect2, ChannelSelectShowOutputs); });
    connect(ui.cmdStudio, &QPushButton::clicked, this,
        [this] { OpenSubDialog(Dialogs::Kind::ChannelSelect2, ChannelSelectStudioSources); });
    connect(ui.cmdEditSched, &QPushButton::clicked, this,
        [this] { OpenSubDialog(Dialogs::Kind::SilenceIgnoreWindow, 0); });
    connect(ui.cmdEdit, &QPushButton::clicked, this, &frmShows::cmdEdit_Click);
    connect(ui.cmdAdd, &QPushButton::clicked, this, &frmShows::cmdAdd_Click);
    connect(ui.cmdRemove, &QPushButton::clicked, this, &frmShows::cmdRemove_Click);
    connect(ui.cmdOk, &QPushButton::clicked, this, &frmShows::cmdOk_Click);
    connect(ui.cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    WindowList::Loaded(this);
}

frmShows::~frmShows()
{
    WindowList::Unloaded(this);
}

// Null unless CurShow lies within both NumShows and the list itself. The pointer goes into
// V.TempShows, so it must be fetched anew after anything that may resize that list.
ShowRecord* frmShows::Shown() const
{
    const qint16 i = work.CurShow;
    return i >= 0 && i < work.NumShows && InRange(V.TempShows, i) ? &V.TempShows[i] : nullptr;
}

void frmShows::Form_Load()
{
    // The choice lists are filled first because DisplayShowInfo selects entries in them. The
    // failures reported below do not stop the loading.
    FillChoiceLists(ui);
    if (V.SwitcherInputCount > V.InputAlphas.size())
        Report("Error Loading Show Form", QStringLiteral("%1 input names").arg(V.InputAlphas.size()));
    if (!OpenWork(work, V.CurrentShow))
        Report("Error Loading Show Form",
            QStringLiteral("show %1 of %2, %3 listed").arg(V.CurrentShow).arg(V.ShowCount).arg(V.Shows.size()));
    DisplayShowInfo(work.CurShow);
    EnableDisabelControls(false);
}

void frmShows::DisplayShowInfo(qint16 iShow)
{
    ui.frNav->setTitle(NavigationText(iShow, work.NumShows));
    // A number other than CurShow counts as no show: the handlers write to the current record, so
    // edits made while another one is displayed would land in the wrong show.
    ShowRecord* s = iShow == work.CurShow ? Shown() : nullptr;
    if (!s) {
        ClearShowControls(ui);
        EnableDisabelControls(false);
        // An empty list is a normal state and is not reported.
        if (work.NumShows > 0)
            Report("Error Display Show", QStringLiteral("show %1").arg(iShow));
        return;
    }
    QStringList faults;
    ui.txtShowTitle->setText(s->Title);
    ui.txtStartTime->setText(s->StartTime);
    ui.txtEndTime->setText(s->EndTime);
    shownStart = ShowDate(ui.DTPickerStart, s->StartDate, faults);
    shownEnd = ShowDate(ui.DTPickerEnd, s->EndDate, faults);
    // While the flag is set cmbDownlinkSource_Click stores nothing, so selecting the entry here
    // cannot write back into the record.
    LoadingShow = FlagTrue;
    SelectChannel(ui.cmbDownlinkSource, s->DownlinkSource);
    LoadingShow = FlagFalse;
    SelectTime(ui.cmbDetect[1], s->DetectTime);
    SelectTime(ui.cmbDetect[2], s->ReturnTime);
    faults << UnshownValues(*s);
    // The threshold shown is the one kept: one between two steps becomes the step shown.
    ui.cmbDetect[0]->setCurrentIndex(ThresholdEntry(s->Threshold));
    // setCurrentIndex does not emit activated, so the handler is called directly. Displaying a
    // show can thus change its Threshold, while DetectTime and ReturnTime stay as stored.
    cmbDetect_Click(1);
    const ShowLists lists = ListsOf(*s);
    FillRows(ui.lstShowDests, lists.Outputs);
    FillRows(ui.lstStudioSource, lists.Studios);
    FillRows(ui.lstSilenceSched, lists.Windows);
    faults << lists.Faults;
    TickDays(ui.chkAutoDay, s->Days);
    if (!faults.isEmpty())
        Report("Error Display Show", QStringLiteral("show %1: ").arg(iShow) + faults.join(QStringLiteral(", ")));
}

void frmShows::EnableDisabelControls(bool tEnable)
{
    EnableShowControls(ui, tEnable);
}

// Must run while CurShow still names the show on display; after a change of CurShow it would copy
// the old show's controls into the new record.
void frmShows::UpdateTempStruct()
{
    ShowRecord* s = Shown();
    if (!s) {
        if (work.NumShows > 0)
            Report("Error Updating Show", QStringLiteral("show %1").arg(work.CurShow));
        return;
    }
    s->Title = TitleToStore(ui.txtShowTitle->text());
    s->StartTime = TimeToStore(ui.txtStartTime->text(), s->StartTime);
    s->EndTime = TimeToStore(ui.txtEndTime->text(), s->EndTime);
    s->Days = TickedDays(ui.chkAutoDay);
    // The assignment inside the call moves the remembered date along with the stored text, so a
    // second call without a new choice leaves the date alone.
    if (ui.DTPickerStart->date() != shownStart)
        s->StartDate = ShowDateText(shownStart = ui.DTPickerStart->date());
    if (ui.DTPickerEnd->date() != shownEnd)
        s->EndDate = ShowDateText(shownEnd = ui.DTPickerEnd->date());
}

void frmShows::StoreTitle()
{
    if (ShowRecord* s = Shown())
        s->Title = TitleToStore(ui.txtShowTitle->text());
}

void frmShows::Navigate(Move To)
{
    if (work.NumShows <= 0)
        return;
    UpdateTempStruct();
    work.CurShow = MoveTo(To, work.CurShow, work.NumShows);
    DisplayShowInfo(work.CurShow);
}

void frmShows::OpenSubDialog(Dialogs::Kind Kind, qint16 Mode)
{
    if (!Shown())
        return;
    UpdateTempStruct();
    // Mode 0 leaves the channel mode untouched; the ignore-window dialog is opened that way.
    if (Mode != 0)
        V.ChannelSelectMode = Mode;
    // Sub-dialogs get no show argument: frmSilenceIgnoreWindow finds its record as
    // V.TempShows[V.CurrentShow].
    V.CurrentShow = work.CurShow;
    Dialogs::Show(Kind, this);
    DisplayShowInfo(work.CurShow);
}

void frmShows::cmdEdit_Click()
{
    if (work.NumShows > 0)
        EnableDisabelControls(true);
}

void frmShows::cmdAdd_Click()
{
    // DisplayShowInfo below overwrites the controls, so pending dates and day ticks are saved
    // first.
    if (work.NumShows > 0)
        UpdateTempStruct();
    AddShow(work);
    DisplayShowInfo(work.CurShow);
    EnableDisabelControls(true);
}

void frmShows::cmdRemove_Click()
{
    if (work.NumShows <= 0)
        return;
    if (!RemoveShow(work))
        Report("Error Removing Show", QStringLiteral("show %1").arg(work.CurShow));
    // Also runs after a failed removal. Once NumShows is 0 it blanks and disables the controls
    // without a report.
    DisplayShowInfo(work.CurShow);
}

void frmShows::cmdAuto_Click(int Index)
{
    if (Index == 7)
        TickDays(ui.chkAutoDay, EveryDay);
}

void frmShows::cmbDownlinkSource_Click()
{
    if (ShowRecord* s = Shown(); s && !LoadingShow)
        s->DownlinkSource = SelectedChannel(ui.cmbDownlinkSource);
}

// Index 1 is the threshold, 2 the detect time, 3 the return time. For the times the list position
// is itself the stored value, so entry 4 stores 4; the threshold position is converted by
// ThresholdCode. Without a selection the record keeps its value.
void frmShows::cmbDetect_Click(int Index)
{
    ShowRecord* s = Shown();
    if (!s || Index < 1 || Index > ui.cmbDetect.size()) {
        Report("Error Updating Show Silence Detect", QStringLiteral("show %1, list %2").arg(work.CurShow).arg(Index));
        return;
    }
    const int p = ui.cmbDetect[Index - 1]->currentIndex();
    if (p < 0)
        return;
    if (Index == 1)
        s->Threshold = ThresholdCode(p);
    else if (Index == 2)
        s->DetectTime = qint16(p);
    else
        s->ReturnTime = qint16(p);
}

void frmShows::cmdOk_Click()
{
    UpdateTempStruct();
    // TempShows may be longer than the number of shows in use: with NumShows 3 only entries 0 to 2
    // are committed. The commit comes before WriteShowsFile, which is handed no list.
    CommitShows(V.TempShows.mid(0, work.NumShows), work.Origin);
    WriteShowsFile();
    accept();
}
