#include "monitor/frmMain.h"

#include "dialogs/Twips.h"
#include "dialogs/WindowList.h"
#include "link/Connection.h"
#include "link/Sending.h"
#include "monitor/ActivityView.h"
#include "monitor/Lamp.h"
#include "records/AppFolder.h"
#include "records/Clock.h"
#include "records/ConfigFile.h"
#include "records/EventsFile.h"
#include "records/Logs.h"
#include "records/ShowsFile.h"
#include "records/Variables.h"
#include "watch/PollTick.h"
#include "watch/Schedule.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromLatin1(ProgramCaption));
    BuildForm();
    BuildMenus();
    BuildPanelMenu();
    tmrPoll.setObjectName(QStringLiteral("tmrPoll"));
    tmrPoll.setTimerType(Qt::PreciseTimer);
    tmrPoll.setInterval(500);
    tmrDecode.setObjectName(QStringLiteral("tmrDecode"));
    tmrDecode.setInterval(10);
    WireLink();
    SetMainWindow(this);
    WindowList::Loaded(this);
}

frmMain::~frmMain()
{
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
        auto* l = new QLabel(QStringLiteral("Status"), surface);
        l->setObjectName(QStringLiteral("lblStatus%1").arg(r));
        PlaceTw(l, 240, 600 + 960 * r, 615, 240);
        lblStatus.append(l);
    }
    lblStatus[1]->hide();

    lblAlarm = new QLabel(QStringLiteral("Alarm"), surface);
    lblAlarm->setObjectName(QStringLiteral("lblAlarm"));
    shAlarm = new Lamp(surface);
    shAlarm->setObjectName(QStringLiteral("shAlarm"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), surface);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(QStringLiteral("Cancel Alarm"));

    lstDisplay = new ActivityView(&ActivityRows(), surface);
    lstDisplay->setObjectName(QStringLiteral("lstDisplay"));

    stbStatusPanel1 = new QLabel(statusBar());
    stbStatusPanel1->setObjectName(QStringLiteral("stbStatusPanel1"));
    statusBar()->setObjectName(QStringLiteral("stbStatus"));
    statusBar()->addWidget(stbStatusPanel1, 1);

    BuildPanelTemplates();
    SetFormSize();
}

void frmMain::BuildMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuToggle = mnuFile->addAction(QStringLiteral("Toggle &View"), this, [this] { mnuToggle_Click(); });
    mnuToggle->setObjectName(QStringLiteral("mnuToggle"));
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"), this, [this] { mnuExit_Click(); });
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
}

void frmMain::SetLinkStatus(const QString& text)
{
    stbStatusPanel1->setText(text);
}

void frmMain::Form_Load()
{
    // 1. Program folder.
    V.AppPath = ProgramFolder();

    // 2., 3. A default switcher of 256 inputs and outputs.
    SizeDefaultSwitcher();

    // 4. Start values.
    V.OutputCount = 1;
    V.DisplaysLoaded = 1;
    V.ShowDisplaysLoaded = 1;
    V.MaxDisplay = 100;
    V.LargeView = FlagFalse;
    V.Shows = QVector<ShowRecord>(1);

    // 5. Row captions of the third and fourth row of small panels.
    for (int r = 2; r < 4; ++r) {
        auto* l = new QLabel(QStringLiteral("Status"), Surface());
        l->setObjectName(QStringLiteral("lblStatus%1").arg(r));
        const QRect g0 = lblStatus[0]->geometry();
        l->setGeometry(g0.x(), lblStatus[r - 1]->geometry().y() + Tw(960), g0.width(), g0.height());
        l->hide();
        lblStatus.append(l);
    }

    // 6. The configuration; it builds the output panels unless it met a read error.
    ReadConfigFile();

    // 7. The link is only started here; the connected event completes it and
    // the poll timer retries a failed attempt. Then the schedules and the shows.
    ConnectToSwitcher();
    ReadEventsFile();
    ReadShowsFile();

    // 8., 9. The clock, then the next event of every output.
    Clock::TakeClock();
    GetNextEvent(UndefinedChannel);

    // 10. Start-up view: the stored view is the one opened; Show Monitor mode
    // keeps the Normal layout and leaves DefaultView as stored.
    if (V.ProgramMode != ProgramModeShow && V.DefaultView == DefaultViewLarge)
        mnuToggle_Click();

    tmrPoll.start();
}

void frmMain::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    tmrDecode.stop();
    tmrPoll.stop();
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

void frmMain::tmrPoll_Timer()
{
    PollTick();
}
