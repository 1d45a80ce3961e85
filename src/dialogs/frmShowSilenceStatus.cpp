/*
 * Shows the silence state of the show at V.CurrentShow as background colours and takes one ticked
 * studio to its outputs. Form_Load sets the open flag, makes a box for each studio caption and
 * sizes the window, then calls UpdateSilenceDetectStatus, which repaints the colours and can be
 * called repeatedly. Both read V.CurrentShow afresh, and sources_ limits the work to the boxes in
 * use.
 */
#include "dialogs/frmShowSilenceStatus.h"

#include "dialogs/BgrColour.h"
#include "dialogs/Modal.h"
#include "dialogs/Twips.h"
#include "dialogs/WindowList.h"
#include "records/Logs.h"
#include "records/Variables.h"
#include "watch/ShowSilenceStatus.h"

#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <exception>

namespace {

constexpr int BoxTop = 960;
constexpr int BoxPitch = 320;
// The fourth box ends at 960 + 3 * 320 + 255 = 2175, above the buttons at 2280; a fifth would end
// at 2495 and overlap them.
constexpr int BoxesBesideButtons = 4;   // more push the buttons down
constexpr int ButtonTop = 2280;
constexpr int ClientWidth = 4560;
constexpr int ClientHeight = 3030;

void Paint(QWidget* w, quint32 bgr)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, FromBgr(bgr));
    w->setPalette(p);
}

// What more boxes than fit beside the buttons add to the window's height.
int Growth(int boxes)
{
    // Six boxes add 2 * 320 = 640, which moves the buttons to 2920; four or fewer add nothing.
    return BoxPitch * qMax(0, boxes - BoxesBesideButtons);
}

} // namespace

frmShowSilenceStatus::frmShowSilenceStatus(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmShowSilenceStatus"));
    setWindowTitle(QStringLiteral("Show Silence Status"));
    BuildForm();
    WindowList::Loaded(this);
}

frmShowSilenceStatus::~frmShowSilenceStatus()
{
    // Cleared here as well, for a window destroyed without passing through done.
    V.ShowSilenceStatusOpen = FlagFalse; // Form_Terminate
    WindowList::Unloaded(this);
}

void frmShowSilenceStatus::BuildForm()
{
    lblShow = new QLabel(this);
    lblShow->setObjectName(QStringLiteral("lblShow"));
    lblShow->setAutoFillBackground(true);
    PlaceTw(lblShow, 240, 360, 1935, 255);
    AddSourceBox(0);
    cmdTake = new QPushButton(QStringLiteral("Take Selected"), this);
    cmdTake->setObjectName(QStringLiteral("cmdTake"));
    cmdTake->setToolTip(QStringLiteral("Take Selected Studio to Show Outputs"));
    cmdTake->setAutoDefault(false);
    CmdClose = new QPushButton(QStringLiteral("Close"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    CmdClose->setAutoDefault(false);
    connect(cmdTake, &QPushButton::clicked, this, [this] { cmdTake_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { CmdClose_Click(); });
    FitToBoxes(1);
}

void frmShowSilenceStatus::AddSourceBox(int k)
{
    auto* box = new QCheckBox(this);
    box->setObjectName(QStringLiteral("chkSource%1").arg(k));
    // Paint sets the Window colour, so the box must use that role and fill its own background for
    // the colour to show.
    box->setBackgroundRole(QPalette::Window);
    box->setAutoFillBackground(true);
    PlaceTw(box, 240, BoxTop + BoxPitch * k, 2655, 255);
    // Also raised when a box is set from here, as InClick expects.
    connect(box, &QCheckBox::toggled, this, [this, k] { chkSource_Click(qint16(k)); });
    chkSource << box;
}

void frmShowSilenceStatus::FitToBoxes(int n)
{
    const int grow = Growth(n);
    PlaceTw(cmdTake, 360, ButtonTop + grow, 1335, 495);
    PlaceTw(CmdClose, 2760, ButtonTop + grow, 1335, 495);
    setFixedSize(Tw(ClientWidth), Tw(ClientHeight + grow));
}

void frmShowSilenceStatus::Report(const QString& Bad, ErrorNumber n)
{
    // An empty text means no trouble. It leaves reported_ alone, so the same trouble coming back
    // after a good refresh is not logged again.
    if (Bad.isEmpty() || Bad == reported_)
        return;
    reported_ = Bad;
    ReportError(QStringLiteral("Error updating show silence display"), QStringLiteral("Display Error"),
        MakeError(n, Bad));
}

void frmShowSilenceStatus::Form_Load()
{
    V.ShowSilenceStatusOpen = FlagTrue;
    try {
        const qint16 s = V.CurrentShow;
        lblShow->setText(InRange(V.Shows, s) ? V.Shows[s].Title : QString());
        QString bad;
        const QStringList captions = StudioCaptions(s, &bad);
        // BuildForm has already made box 0, so three captions add boxes 1 and 2.
        for (int k = int(chkSource.size()); k < captions.size(); ++k)
            AddSourceBox(k);
        for (int k = 0; k < captions.size(); ++k)
            chkSource[k]->setText(captions[k]);
        sources_ = int(captions.size());
        chkSource[0]->setVisible(sources_ > 0); // no studio source, no box
        FitToBoxes(sources_);
        Report(bad);
    } catch (const std::exception& e) {
        Report(QString::fromLocal8Bit(e.what()), ErrBadFormat);
    }
    // This runs even after a failed load, so the show's label is still coloured.
    UpdateSilenceDetectStatus();
}

void frmShowSilenceStatus::UpdateSilenceDetectStatus()
{
    try {
        const ShowStatusColours c = FollowShowStatus(V.CurrentShow);
        Paint(lblShow, c.Downlink);
        // The number of studios may differ from that at load; 4 colours for 3 boxes paint only the
        // 3.
        for (int k = 0; k < qMin(int(c.Studios.size()), sources_); ++k)
            Paint(chkSource[k], c.Studios[k]);
        Report(c.Bad);
    } catch (const std::exception& e) {
        Report(QString::fromLocal8Bit(e.what()), ErrBadFormat);
    }
}

void frmShowSilenceStatus::chkSource_Click(qint16 Index)
{
    // Unticking a box raises toggled again. Without this guard, ticking box 2 while box 0 is
    // ticked would untick 0, and that nested call would untick 2. A box can still be unticked by
    // hand, leaving none chosen.
    if (InClick)
        return;
    InClick = true;
    for (int k = 0; k < sources_; ++k) {
        if (k != Index)
            chkSource[k]->setChecked(false);
    }
    InClick = false;
}

void frmShowSilenceStatus::cmdTake_Click()
{
    // At most one box is ticked, and its position is the studio number passed on. The window stays
    // open after the take.
    for (int k = 0; k < sources_; ++k) {
        if (chkSource[k]->isChecked()) {
            TakeStudio(V.CurrentShow, k);
            return;
        }
    }
    Modal::Tell(this, QMessageBox::Critical, QStringLiteral("Selection Error"),
        QStringLiteral("No Studio Source Selected"));
}

void frmShowSilenceStatus::CmdClose_Click()
{
    close();
}

void frmShowSilenceStatus::Form_Unload()
{
    V.ShowSilenceStatusOpen = FlagFalse;
}

void frmShowSilenceStatus::done(int r)
{
    // The flag is cleared before QDialog::done emits finished, so slots on that signal already see
    // the window as closed.
    Form_Unload();
    QDialog::done(r);
}
