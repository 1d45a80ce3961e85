/*
 * Runs the main window and keeps what it shows in step with the shared state V. The constructor
 * builds and wires the widgets; Form_Load then sets the starting values, reads the files, starts
 * the link and finally the poll timer. UpdateOutputs and UpdateShows first match the number of
 * panels to the counts in V, then write their contents. Received data is collected by the socket
 * callback and decoded on the ticks of tmrDecode. Mouse releases pass through eventFilter, which
 * finds the panel and calls its handler.
 */
#include "monitor/frmMain.h"

#include "dialogs/frmShowSilenceStatus.h"
#include "dialogs/Modal.h"
#include "dialogs/Twips.h"
#include "dialogs/WindowList.h"
#include "link/Connection.h"
#include "link/Decoder.h"
#include "link/Sending.h"
#include "monitor/ActivityView.h"
#include "monitor/DialogOpeners.h"
#include "monitor/Lamp.h"
#include "monitor/LampTruth.h"
#include "monitor/OutputPanels.h"
#include "monitor/PanelParts.h"
#include "monitor/ShowPanels.h"
#include "records/AppFolder.h"
#include "records/Clock.h"
#include "records/ConfigFile.h"
#include "records/EventsFile.h"
#include "records/Logs.h"
#include "records/ShowsFile.h"
#include "records/Variables.h"
#include "watch/LossAlarm.h"
#include "watch/OutputStatus.h"
#include "watch/PanelActions.h"
#include "watch/PollTick.h"
#include "watch/Schedule.h"
#include "watch/ShowLamps.h"

#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <exception>

namespace {

// Any button besides left and right becomes 0, which no panel handler acts on.
qint16 ButtonNumber(Qt::MouseButton b)
{
    if (b == Qt::LeftButton)
        return 1;
    return b == Qt::RightButton ? 2 : 0;
}

// One bit for each key, so Ctrl with Alt gives 2 | 4 = 6.
qint16 ShiftState(Qt::KeyboardModifiers m)
{
    return qint16(
        (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0));
}

QLabel* RowCaption(QWidget* parent, int r)
{
    auto* l = new QLabel(QStringLiteral("Status"), parent);
    l->setObjectName(QStringLiteral("lblStatus%1").arg(r));
    return l;
}

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromLatin1(ProgramCaption));
    tmrPoll = new QTimer(this);
    tmrPoll->setObjectName(QStringLiteral("tmrPoll"));
    tmrPoll->setTimerType(Qt::PreciseTimer);
    // Half a second between ticks. The timer is only prepared here; Form_Load starts it once
    // everything is loaded.
    tmrPoll->setInterval(500);
    tmrDecode = new QTimer(this);
    tmrDecode->setObjectName(QStringLiteral("tmrDecode"));
    // This timer runs only while received data waits: sckSwitcher_Read starts it and
    // tmrDecode_Timer stops it on an empty buffer.
    tmrDecode->setInterval(10);
    BuildForm();
    BuildMenus();
    BuildPanelMenu();
    WireLink();
    // Registered after building and wiring, so that code reaching the window through MainWindow()
    // finds its widgets in place.
    SetMainWindow(this);
    WindowList::Loaded(this);
}

frmMain::~frmMain()
{
    // The registration is cleared only if it still points to this window; one made by another
    // window is left alone. The socket below is treated the same way.
    if (&MainWindow() == this)
        SetMainWindow(nullptr);
    if (SwitcherSocket() == &sckSwitcher)
        SetSwitcherSocket(nullptr);
    WindowList::Unloaded(this);
}

QWidget* frmMain::Surface() const
{
    return centralWidget();
}

void frmMain::BuildForm()
{
    auto* surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("surface"));
    setCentralWidget(surface);
    for (int r = 0; r < 2; ++r) {
        lblStatus.append(RowCaption(surface, r));
        // Captions are 960 twips apart, one for each row of small panels: row 0 at 600, row 1 at
        // 1560.
        PlaceTw(lblStatus[r], 240, 600 + 960 * r, 615, 240);
    }
    lblStatus[1]->hide();
    lblAlarm = new QLabel(QStringLiteral("Alarm"), surface);
    lblAlarm->setObjectName(QStringLiteral("lblAlarm"));
    shAlarm = new Lamp(surface);
    shAlarm->setObjectName(QStringLiteral("shAlarm"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), surface);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(QStringLiteral("Cancel Alarm"));
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    lstDisplay = new ActivityView(&ActivityRows(), surface);
    lstDisplay->setObjectName(QStringLiteral("lstDisplay"));
    stbStatusPanel1 = new QLabel(QStringLiteral("Kordane Not Connected"), statusBar());
    stbStatusPanel1->setObjectName(QStringLiteral("stbStatusPanel1"));
    statusBar()->setObjectName(QStringLiteral("stbStatus"));
    statusBar()->addWidget(stbStatusPanel1, 1);
    // The watch comes first because both panel sets keep a reference to it and register their
    // widgets while being constructed.
    watch_ = std::make_unique<PanelWatch>(this);
    panels_ = std::make_unique<OutputPanelSet>(surface, *watch_);
    showPanels_ = std::make_unique<ShowPanelSet>(surface, *watch_);
    // The callback uses both panel sets, so they are created before it.
    lampTruth_ = std::make_unique<LampTruth>([this](bool stale) {
        panels_->SetLampsStale(stale);
        showPanels_->SetLampsStale(stale);
    });
    PlaceTw(lblAlarm, 14180, 360, 855, 255);
    PlaceTw(shAlarm, 14220, 720, 315, 255);
    PlaceTw(cmdCancel, 14040, 1200, 735, 375);
    PlaceTw(lstDisplay, 120, 2160, 15015, 7695);
    // Must follow the placing above: for the alarm controls SetFormSize changes only the left edge
    // and keeps the top set here.
    SetFormSize();
}

QAction* frmMain::MenuEntry(QMenu* menu, const char* name, const QString& caption, void (frmMain::*click)())
{
    // With the window as context object the connection ends when the window does, so the captured
    // pointer is not used after that.
    QAction* a = menu->addAction(caption, this, [this, click] { (this->*click)(); });
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

void frmMain::BuildMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuSetup = MenuEntry(mnuFile, "mnuSetup", QStringLiteral("Set&up"), &frmMain::mnuSetup_Click);
    mnuShowSetup
        = MenuEntry(mnuFile, "mnuShowSetup", QStringLiteral("Sho&w Setup"), &frmMain::mnuShowSetup_Click);
    mnuPrintShows = MenuEntry(mnuFile, "mnuPrintShows", QStringLiteral("&Print Show List to Text File"),
        &frmMain::mnuPrintShows_Click);
    mnuToggle = MenuEntry(mnuFile, "mnuToggle", QStringLiteral("Toggle &View"), &frmMain::mnuToggle_Click);
    mnuExit = MenuEntry(mnuFile, "mnuExit", QStringLiteral("E&xit"), &frmMain::mnuExit_Click);
    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuAbout = MenuEntry(mnuHelp, "mnuAbout", QStringLiteral("A&bout"), &frmMain::mnuAbout_Click);
}

void frmMain::BuildPanelMenu()
{
    mnuPopup = new QMenu(QStringLiteral("Configure"), this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    // The caption changes between "Disable" and "Enable" each time the menu is opened for an
    // output.
    mnuEnable = MenuEntry(mnuPopup, "mnuEnable", QStringLiteral("Disable"), &frmMain::mnuEnable_Click);
    mnuSchedule = MenuEntry(
        mnuPopup, "mnuSchedule", QStringLiteral("Configure Schedule"), &frmMain::mnuSchedule_Click);
    mnuSilence = MenuEntry(
        mnuPopup, "mnuSilence", QStringLiteral("Configure Silence Detect"), &frmMain::mnuSilence_Click);
}

void frmMain::mnuSetup_Click()
{
    Openers::mnuSetup_Click();
}

void frmMain::mnuShowSetup_Click()
{
    Openers::mnuShowSetup_Click();
}

void frmMain::mnuPrintShows_Click()
{
    Openers::mnuPrintShows_Click();
}

void frmMain::mnuAbout_Click()
{
    Openers::mnuAbout_Click(this);
}

void frmMain::mnuSchedule_Click()
{
    Openers::mnuSchedule_Click();
}

void frmMain::mnuSilence_Click()
{
    Openers::mnuSilence_Click();
}

void frmMain::WireLink()
{
    // The callbacks are set before the socket is handed out, so a connection started through
    // SwitcherSocket() already reports back here.
    sckSwitcher.OnConnect = [this] { sckSwitcher_Connect(); };
    sckSwitcher.OnDisconnect = [this] { sckSwitcher_Disconnect(); };
    sckSwitcher.OnRead = [this](qint16 count) { sckSwitcher_Read(count); };
    SetSwitcherSocket(&sckSwitcher);
    connect(tmrDecode, &QTimer::timeout, this, [this] { tmrDecode_Timer(); });
    connect(tmrPoll, &QTimer::timeout, this, [this] { tmrPoll_Timer(); });
}

void frmMain::Form_Load()
{
    V.AppPath = ProgramFolder();
    SizeDefaultSwitcher();
    V.OutputCount = 1;
    // One, not zero: element 0 of each panel set was made by its constructor. UpdateOutputs and
    // UpdateShows compare these counts with the wanted ones.
    V.DisplaysLoaded = 1;
    V.ShowDisplaysLoaded = 1;
    V.MaxDisplay = 100;
    // Loading starts in the small view, and a stored large view is reached below through the
    // normal toggle, which also switches captions and form size.
    V.LargeView = FlagFalse;
    V.Shows = QVector<ShowRecord>(1);
    ResetAlarmRelayRule();
    // Row captions of the third and fourth row of small panels.
    for (int r = 2; r < 4; ++r) {
        QLabel* l = RowCaption(Surface(), r);
        const QRect g0 = lblStatus[0]->geometry();
        // Each caption is placed from the one before it, which is why it is appended at the end of
        // every pass. Size and left edge come from the first.
        l->setGeometry(g0.x(), lblStatus[r - 1]->geometry().y() + Tw(960), g0.width(), g0.height());
        l->hide();
        lblStatus.append(l);
    }
    showPanels_->MoveTemplate(1080);
    // The configuration builds the output panels unless it met a read error.
    ReadConfigFile();
    // Taken over after the configuration is read; ShowMonitorMode tests this copy, not
    // ProgramMode.
    V.RunningMode = V.ProgramMode;
    // The link is only started here; the connected event completes it and
    // the poll timer retries a failed attempt.
    ConnectToSwitcher();
    ReadEventsFile();
    ReadShowsFile();
    Clock::TakeClock();
    GetNextEvent(UndefinedChannel);
    // Start-up view: the stored view is the one opened; Show Monitor mode
    // keeps the Normal layout and leaves DefaultView as stored.
    if (!ShowMonitorMode() && V.DefaultView == DefaultViewLarge)
        mnuToggle_Click();
    // Comes after the panels and shows are loaded, as it hides the output panels and reveals the
    // show panels that exist by then.
    if (ShowMonitorMode())
        DisplayShows();
    // Started last, so that no tick works on a half-loaded state.
    tmrPoll->start();
}

bool frmMain::ShowMonitorMode() const
{
    return V.RunningMode == ProgramModeShow;
}

void frmMain::Form_Unload()
{
    // Closing can be requested more than once, and the shut-down must run a single time.
    if (unloaded_)
        return;
    unloaded_ = true;
    // Both timers stop before the socket closes, so no further tick decodes data or tries to
    // connect again.
    tmrDecode->stop();
    tmrPoll->stop();
    sckSwitcher.Close();
    WindowList::UnloadAllButFirst();
}

void frmMain::mnuExit_Click()
{
    close();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void frmMain::LoadQuellmark(qint16 iNewCount)
{
    // The smaller of the two counts, so that a panel new in either view is painted. Growing from 1
    // to 24 paints indices 1 to 23.
    const int before = qMin(panels_->SmallCount(), panels_->LargeCount());
    panels_->Grow(iNewCount, V.LargeView != 0);
    for (int k = before; k < iNewCount && k < V.Outputs.size(); ++k)
        panels_->SetLamps(k, V.Outputs[k].RuleColour);
    V.DisplaysLoaded = iNewCount;
    // A row holds 32 small panels, so output 33 is the first to need the second caption. The large
    // view is not considered here; ShowRowCaptions hides the caption again during UpdateOutputs.
    lblStatus[1]->setVisible(V.OutputCount > 32);
    SetFormSize();
}

void frmMain::UnloadOutputs()
{
    // Element 0 stays even when the count is 0, while DisplaysLoaded follows the count exactly.
    panels_->Shrink(V.OutputCount);
    V.DisplaysLoaded = V.OutputCount;
}

void frmMain::SetFormSize()
{
    // The large view always needs the wide form. This overwrites the stored layout, so
    // mnuToggle_Click has to reset it on the way back.
    if (V.LargeView)
        V.WideLayout = 1;
    const bool wide = V.WideLayout == 1;
    resize(Tw(wide ? 21675 : 15525), Tw(wide ? 14630 : 11055));
    const auto move = [](QWidget* w, int left) { w->move(Tw(left), w->y()); };
    // In the wide form all three alarm controls sit 6250 twips further right.
    move(lblAlarm, wide ? 20430 : 14180);
    move(shAlarm, wide ? 20470 : 14220);
    move(cmdCancel, wide ? 20290 : 14040);
    // The wide form starts the list lower to leave room for four rows of small panels: the fourth
    // caption runs from 3480 to 3720, above the list's top of 4036.
    PlaceTw(lstDisplay, 120, wide ? 4036 : 2160, wide ? 21165 : 15015, wide ? 9295 : 7695);
}

void frmMain::mnuToggle_Click()
{
    const int n = V.OutputCount;
    const bool large = !V.LargeView;
    V.LargeView = large ? FlagTrue : FlagFalse;
    lstDisplay->setVisible(!large);
    lblStatus[0]->setVisible(!large);
    lblStatus[1]->setVisible(!large && n > 32);
    // Returning to small panels with 64 outputs or fewer fits two rows, so the wide layout forced
    // by the large view is dropped. This has to happen before the captions and the form size are
    // decided from it.
    if (!large && n < 65)
        V.WideLayout = 0;
    // The third and fourth captions are added in Form_Load, so their existence is checked before
    // they are used.
    if (V.WideLayout == 1 && lblStatus.size() > 3) {
        lblStatus[2]->setVisible(!large);
        lblStatus[3]->setVisible(!large);
    }
    panels_->ShowView(n, large);
    SetFormSize();
    // The steps above may have revealed output panels and captions, which Show Monitor mode must
    // hide again.
    if (ShowMonitorMode())
        DisplayShows();
}

void frmMain::ShowRowCaptions()
{
    for (int r = 0; r < lblStatus.size(); ++r) {
        // Rows 0 and 1 are only ever hidden here, never shown; LoadQuellmark and mnuToggle_Click
        // reveal them. The later rows follow the layout in both directions.
        if (V.LargeView)
            lblStatus[r]->hide();
        else if (r >= 2)
            lblStatus[r]->setVisible(V.WideLayout == 1);
    }
}

void frmMain::UpdateOutputs()
{
    // From 65 outputs on a third row of small panels is needed. The layout is set first because
    // LoadQuellmark sizes the form by it.
    V.WideLayout = V.OutputCount > 64 ? 1 : 0;
    if (V.DisplaysLoaded < V.OutputCount)
        LoadQuellmark(V.OutputCount);
    else if (V.DisplaysLoaded > V.OutputCount)
        UnloadOutputs();
    // Texts are written once the number of panels matches the number of outputs, so new panels
    // receive theirs in the same pass.
    panels_->WriteTexts();
    ShowRowCaptions();
    if (ShowMonitorMode())
        DisplayShows(); // new output panels and row captions must not cover the show panels
    UpdateStatus();
}

void frmMain::UpdateStatus()
{
    // The pass works on the records and returns the outputs whose colour changed, so just those
    // are painted. Whether it ran at all is passed on to lampTruth_, which can turn the lamps grey
    // through its callback.
    const StatusPass pass = DecideOutputStatus();
    panels_->PaintLamps(pass.Changed);
    lampTruth_->NoteStatusPass(pass.Ran);
}

void frmMain::LoadShowStatus(qint16 iNewCount)
{
    // Too many shows are reported but do not stop the loading. With 30 on air, 24 panels are made
    // and 24 is stored as the loaded count.
    if (iNewCount > MaxShowPanels)
        ReportError(QStringLiteral("Error Loading Show Status"), QStringLiteral("Display Error"),
            MakeError(ErrOutOfRange, QStringLiteral("%1 shows on air, %2 panels").arg(iNewCount).arg(MaxShowPanels)));
    showPanels_->Load(V.ShowDisplaysLoaded, iNewCount, ShowMonitorMode());
    V.ShowDisplaysLoaded = qMin(iNewCount, MaxShowPanels);
    SetFormSize();
}

void frmMain::UnloadShowDisplays()
{
    showPanels_->Unload(V.ActiveShowCount);
    // Unload keeps element 0, hidden, while this count may drop to 0. The next Load then starts at
    // index 0 and reuses that panel. A negative show count is stored as 0.
    V.ShowDisplaysLoaded = qMax(V.ActiveShowCount, qint16(0));
}

void frmMain::UpdateShows()
{
    if (V.ShowDisplaysLoaded < V.ActiveShowCount)
        LoadShowStatus(V.ActiveShowCount);
    else if (V.ShowDisplaysLoaded > V.ActiveShowCount)
        UnloadShowDisplays();
    // Shown in Show Monitor mode only: in the other mode they would cover the output panels.
    showPanels_->WriteShows(V.ShowDisplaysLoaded, ShowMonitorMode());
}

void frmMain::DisplayShows()
{
    lstDisplay->hide();
    for (QLabel* l : lblStatus)
        l->hide();
    panels_->HideAll();
    // Without any show on air just element 0 can remain, and it is hidden so that no empty panel
    // appears.
    if (V.ActiveShowCount != 0)
        showPanels_->SetVisible(V.ShowDisplaysLoaded, true);
    else
        showPanels_->SetVisible(1, false);
}

void frmMain::SetShowLamp(qint16 panel, quint32 bgr)
{
    showPanels_->SetLamp(panel, bgr);
}

void frmMain::RefreshShowSilenceStatus()
{
    // Null unless the silence status window is open, so a refresh at other times does nothing.
    if (showStatus_)
        showStatus_->UpdateSilenceDetectStatus();
}

// Each relay report sets the alarm lamp.
void frmMain::SetAlarmLamp(quint32 bgr)
{
    // The lamp is painted before the report is announced, so whatever follows from the
    // announcement finds it up to date.
    shAlarm->SetFillColor(bgr);
    AlarmRelayReportArrived();
}

// The link state text is set at each change of the link.
void frmMain::SetLinkStatus(const QString& text)
{
    // Callers change V.Connected before they come here, as sckSwitcher_Connect does, so the note
    // below is taken with the new link state.
    stbStatusPanel1->setText(text);
    lampTruth_->NoteLinkState();
}

void frmMain::cmdCancel_Click()
{
    CancelLossAlarm();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested first, which spares the table lookup for the many other events a
    // watched widget receives.
    if (event->type() != QEvent::MouseButtonRelease)
        return QMainWindow::eventFilter(watched, event);
    const PanelHit hit = watch_->HitOf(watched);
    // A negative index means the widget is not in the table, and its event takes the normal path.
    if (hit.Index < 0)
        return QMainWindow::eventFilter(watched, event);
    const auto* me = static_cast<QMouseEvent*>(event);
    const qint16 k = hit.Index, b = ButtonNumber(me->button()), s = ShiftState(me->modifiers());
    const float x = float(me->position().x()), y = float(me->position().y());
    switch (hit.Part) {
    case PanelPart::Small: frDisplay_MouseUp(k, b, s, x, y); break;
    case PanelPart::SmallNumber: lblChanNumber_MouseUp(k, b, s, x, y); break;
    case PanelPart::Large: frAltDisplay_MouseUp(k, b, s, x, y); break;
    case PanelPart::LargeNumber: lblAltNum_MouseUp(k, b, s, x, y); break;
    case PanelPart::LargeLabel: lblAltChanLabel_MouseUp(k, b, s, x, y); break;
    case PanelPart::LargeChannel: lblAltChanNumber_MouseUp(k, b, s, x, y); break;
    case PanelPart::Show: frShowDisplay_MouseUp(k, b, s, x, y); break;
    }
    return true; // a label's click does not reach its panel
}

// Left click cancels the output's alarm, right click opens the popup.
void frmMain::PanelMouseUp(qint16 Index, qint16 Button)
{
    // CancelOutputAlarm tells whether it changed anything; a click without effect causes no status
    // pass.
    if (Button == 2)
        ShowConfigureMenu(Index);
    else if (Button == 1 && CancelOutputAlarm(Index))
        UpdateStatus();
}

void frmMain::LabelMouseUp(qint16 Index, qint16 Button)
{
    if (Button == 2)
        ShowConfigureMenu(Index);
}

void frmMain::ShowConfigureMenu(qint16 Index)
{
    const OutputRecord* o = MonitoredOutput(Index);
    if (!o)
        return;
    // Stored before the menu opens, since the menu actions receive no index and mnuEnable_Click
    // reads it from here.
    V.SelectedOutput = Index;
    mnuEnable->setText(Monitored(*o) ? QStringLiteral("Disable") : QStringLiteral("Enable"));
    if (PopupMenuShown)
        PopupMenuShown(*mnuPopup, QCursor::pos());
    else
        mnuPopup->exec(QCursor::pos());
}

void frmMain::frDisplay_MouseUp(qint16 Index, qint16 Button, qint16, float, float)
{
    PanelMouseUp(Index, Button);
}

void frmMain::frAltDisplay_MouseUp(qint16 Index, qint16 Button, qint16, float, float)
{
    PanelMouseUp(Index, Button);
}

void frmMain::lblChanNumber_MouseUp(qint16 Index, qint16 Button, qint16, float, float)
{
    LabelMouseUp(Index, Button);
}

void frmMain::lblAltNum_MouseUp(qint16 Index, qint16 Button, qint16, float, float)
{
    LabelMouseUp(Index, Button);
}

void frmMain::lblAltChanLabel_MouseUp(qint16 Index, qint16 Button, qint16, float, float)
{
    LabelMouseUp(Index, Button);
}

void frmMain::lblAltChanNumber_MouseUp(qint16 Index, qint16 Button, qint16, float, float)
{
    LabelMouseUp(Index, Button);
}

// Left click: the show silence status window for the panel's show.
void frmMain::frShowDisplay_MouseUp(qint16 Index, qint16 Button, qint16, float, float)
{
    // The index must lie within both the show count and the list itself; with a count of 5 and a
    // list of 3, panels 3 and 4 are ignored.
    if (Button != 1 || Index < 0 || Index >= qMin<int>(V.ActiveShowCount, int(V.ActiveShows.size())))
        return;
    // Set before the window is created and loaded, so the choice is in place when its Form_Load
    // runs.
    V.CurrentShow = V.ActiveShows[Index];
    showStatus_ = new frmShowSilenceStatus;
    showStatus_->Form_Load();
    // Execution stays here while the window is open. The pointer is a member so that
    // RefreshShowSilenceStatus can reach the window during that time.
    Modal::Exec(*showStatus_);
    delete showStatus_.data(); // unless shut-down has taken it already
}

void frmMain::mnuEnable_Click()
{
    if (SwitchMonitoring(V.SelectedOutput))
        UpdateStatus();
}

void frmMain::sckSwitcher_Connect()
{
    // The flag is set before the status text, because SetLinkStatus also notifies lampTruth_ of
    // the link state.
    V.Connected = FlagTrue;
    V.UnansweredPolls = 0; // a fresh link is not held to the silence of the last one
    SetLinkStatus(QStringLiteral("Kordane Connected"));
}

void frmMain::sckSwitcher_Disconnect()
{
    CloseConnection();
}

void frmMain::sckSwitcher_Read(qint16 count)
{
    try {
        // Widened before adding: a count of 32767 plus one would not fit a qint16. Reading goes on
        // until a read returns nothing, so parts beyond the announced count are collected too.
        const qint32 ask = qint32(count) + 1;
        for (QByteArray part = sckSwitcher.Read(ask); !part.isEmpty(); part = sckSwitcher.Read(ask))
            AppendReceived(part);
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("Error Receiving IP Message"), QStringLiteral("IP Error"),
            MakeError(ErrSocket, QString::fromLocal8Bit(e.what())));
        // Leaves without starting the decode timer; parts appended before the failure stay where
        // they are.
        return;
    }
    // A running timer keeps its beat: arriving data must not hold it off.
    if (sckSwitcher.LastError() == WouldBlock && !tmrDecode->isActive())
        tmrDecode->start();
}

void frmMain::tmrDecode_Timer()
{
    // An empty buffer ends the ticking, and the next received data starts it again.
    if (V.RecvBuffer.isEmpty()) {
        tmrDecode->stop();
        return;
    }
    ProcessReceiveBuffer();
}

void frmMain::tmrPoll_Timer()
{
    PollTick();
}
