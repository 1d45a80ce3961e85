/*
 * Runs the main window's start-up and shutdown and checks what they leave in the shared record V,
 * the controls and the timers. The constructor alone already gives the menus and the link text;
 * Form_Load() then fills V and starts polling, so tests that look at V call it first. V is global
 * and outlives a window, so a test that builds several windows resets it before each one.
 */
#include "dialogs/WindowList.h"
#include "monitor/ActivityView.h"
#include "monitor/frmMain.h"
#include "records/Variables.h"
#include "support/FakeSwitcher.h"
#include "support/TestEnv.h"
#include "support/WindowProbe.h"

#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>

namespace {

class Startup : public TestEnv {};

TEST_F(Startup, StartValues)
{
    frmMain w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ZAL Quellmark Monitor"));
    EXPECT_EQ(V.AppPath, Folder());
    EXPECT_EQ(V.SwitcherInputCount, 256);
    EXPECT_EQ(V.SwitcherOutputCount, 256);
    // One entry more than there are outputs: index 255 holds the name of output 256, and the spare
    // last entry stays empty. The crosspoint and silence tables below have no such spare.
    ASSERT_EQ(V.OutputAlphas.size(), 257);
    EXPECT_EQ(V.OutputAlphas[0], QStringLiteral("Out 0001"));
    EXPECT_EQ(V.OutputAlphas[255], QStringLiteral("Out 0256"));
    EXPECT_EQ(V.OutputAlphas[256], QString());
    EXPECT_EQ(V.InputAlphas.size(), 257);
    EXPECT_EQ(V.RelayStates.size(), 257);
    EXPECT_EQ(V.OutputSilence.size(), 257);
    EXPECT_EQ(V.Crosspoints.size(), 256);
    EXPECT_EQ(V.SilenceOutTable.size(), 256);
    EXPECT_EQ(V.DisplaysLoaded, 1);
    EXPECT_EQ(V.ShowDisplaysLoaded, 1);
    EXPECT_EQ(V.MaxDisplay, 100);
    EXPECT_EQ(V.Shows.size(), 1);
    EXPECT_EQ(V.ShowCount, 1);  // a missing shows file is replaced by one new show
    EXPECT_FALSE(ReadFile(QStringLiteral("ZALShows.dat")).isEmpty());
    EXPECT_EQ(V.ServerIP, QStringLiteral("127.0.0.1"));  // a missing configuration gives the defaults
    EXPECT_EQ(V.ServerPort, 1250);
    EXPECT_EQ(V.PollTick, 0);
    EXPECT_EQ(V.PendingReq1, 0);
    EXPECT_EQ(V.Connected, FlagFalse);
    EXPECT_EQ(V.CurrentTime, QTime(19, 25, 54));
    // One less than the 5 that QDate::dayOfWeek() gives for a Friday.
    EXPECT_EQ(V.Today, 4);  // Friday
    EXPECT_EQ(Elements(&w, "lblStatus"), 4);
    // Elements 2 and 3 exist, as the count of 4 shows, but stay hidden after loading.
    EXPECT_TRUE(Element<QLabel>(&w, "lblStatus", 2)->isHidden());
    EXPECT_TRUE(Element<QLabel>(&w, "lblStatus", 3)->isHidden());
    EXPECT_EQ(Element<QLabel>(&w, "lblStatus", 3)->text(), QStringLiteral("Status"));
    EXPECT_TRUE(Control<QTimer>(&w, "tmrPoll")->isActive());
    EXPECT_EQ(Control<QTimer>(&w, "tmrPoll")->interval(), 500);
    EXPECT_EQ(Control<QTimer>(&w, "tmrPoll")->timerType(), Qt::PreciseTimer);
    // Start-up sets the decode timer's interval but leaves it stopped; of these two timers just
    // the poll timer runs.
    EXPECT_FALSE(Control<QTimer>(&w, "tmrDecode")->isActive());
    EXPECT_EQ(Control<QTimer>(&w, "tmrDecode")->interval(), 10);
}

TEST_F(Startup, StartupViewTable)
{
    // Show Monitor mode keeps the Normal layout and gives the window to the show panels.
    struct Case { quint8 defaultView; qint16 mode; bool large; bool list; };
    const Case cases[] = {
        {DefaultViewNormal, ProgramModeOutput, false, true},
        {DefaultViewLarge, ProgramModeOutput, true, false},
        {DefaultViewNormal, ProgramModeShow, false, false},
        {DefaultViewLarge, ProgramModeShow, false, false},
    };
    for (const Case& c : cases) {
        ResetVariables();
        V.DefaultView = c.defaultView;
        V.ProgramMode = c.mode;
        frmMain w;
        // isVisible() needs every parent shown as well, so without this call the list would count
        // as hidden in each row.
        w.show();
        w.Form_Load();
        EXPECT_EQ(V.LargeView != 0, c.large) << int(c.defaultView) << " " << c.mode;
        EXPECT_EQ(Control<ActivityView>(&w, "lstDisplay")->isVisible(), c.list);
        EXPECT_EQ(V.DefaultView, c.defaultView);  // the stored view is never rewritten in memory
        EXPECT_EQ(V.WideLayout, c.large ? 1 : 0);
    }
}

TEST_F(Startup, ShutdownClosesEveryOtherWindowLastFirst)
{
    // Made on the heap so that it can be deleted before the window list is checked for leftovers.
    auto* w = new frmMain;
    w->Form_Load();
    w->show();
    QStringList closed;
    QList<QPointer<QDialog>> dialogs;
    for (const char* name : {"first", "hidden", "last"}) {
        auto* d = new QDialog;
        d->setObjectName(QString::fromLatin1(name));
        // The name is copied into the lambda, so nothing is read from a dialog that is being
        // destroyed.
        QObject::connect(d, &QObject::destroyed, [&closed, n = QString::fromLatin1(name)] { closed << n; });
        WindowList::Loaded(d);
        // The hidden dialog is registered but not shown, which proves that closing goes by the
        // window list and not by visibility.
        if (QByteArray(name) != "hidden")
            d->show();
        dialogs << d;
    }
    // No event loop runs between this call and the check, so the dialogs must be gone by the time
    // trigger() returns; a deletion put off until later would fail here.
    Control<QAction>(w, "mnuExit")->trigger();
    EXPECT_EQ(closed, (QStringList{QStringLiteral("last"), QStringLiteral("hidden"), QStringLiteral("first")}));
    EXPECT_FALSE(Control<QTimer>(w, "tmrPoll")->isActive());
    EXPECT_FALSE(Control<QTimer>(w, "tmrDecode")->isActive());
    EXPECT_FALSE(w->isVisible());
    delete w;
    EXPECT_EQ(WindowList::All().size(), 0);
}

TEST_F(Startup, LinkStateShownFromStartUpUntilTheFirstConnection)
{
    WriteConfig(1);  // nobody answers there
    frmMain w;
    const QLabel* status = Control<QLabel>(&w, "stbStatusPanel1");
    EXPECT_EQ(status->text(), QStringLiteral("Kordane Not Connected"));
    w.Form_Load();
    Spin(50);  // the attempt fails
    EXPECT_EQ(V.Connected, FlagFalse);
    EXPECT_EQ(status->text(), QStringLiteral("Kordane Not Connected"));
    // The handler is called directly, without a real connection, so the new text can come from
    // nothing else.
    w.sckSwitcher_Connect();
    EXPECT_EQ(status->text(), QStringLiteral("Kordane Connected"));
}

TEST_F(Startup, MenuCaptions)
{
    frmMain w;
    EXPECT_EQ(Control<QMenu>(&w, "mnuFile")->title(), QStringLiteral("&File"));
    EXPECT_EQ(Control<QAction>(&w, "mnuToggle")->text(), QStringLiteral("Toggle &View"));
    EXPECT_EQ(Control<QAction>(&w, "mnuExit")->text(), QStringLiteral("E&xit"));
}

} // namespace
