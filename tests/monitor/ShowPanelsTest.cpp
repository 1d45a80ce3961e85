// The show panels of the main window: made, placed, written, painted and
// removed as the on-air list changes, shown in Show Monitor mode only.

#include "dialogs/frmShowSilenceStatus.h"
#include "monitor/ActivityView.h"
#include "records/Logs.h"
#include "ShowFixture.h"
#include "support/Input.h"
#include "support/RelayFrames.h"
#include "watch/OnAirShows.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

namespace {

using namespace Qt::StringLiterals;

// Changes the shared record V, runs one step by hand and then reads the widgets back, so a wrong
// result points at a known step. OnAir(n) puts show k on panel k and watches it on pool output 100
// + k, which is why the tests make show k silent through V.OutputSilence[100 + k]. Tick runs the
// whole show step, GetActiveShows called alone renews the on-air list, and UpdateShows rewrites
// the texts. The alarm test also reads the frames written to the socket, and the click tests
// answer the status window through dialogScript.
class ShowPanels : public ShowFixture { };

TEST_F(ShowPanels, SevenOnAirFillRowOneAndStartRowTwo)
{
    ShowMode();
    OnAir(7);
    ASSERT_EQ(V.ShowDisplaysLoaded, 7);
    ASSERT_EQ(Elements(w, "frShowDisplay"), 7);
    // Six panels to a row, 1840 apart across and 1680 down: panel 5 is at 1080 + 5 * 1840 = 10280,
    // and panel 6 starts again at 1080, one row lower at 240 + 1680 = 1920.
    const struct {
        int k, left, top;
    } table[] = { { 0, 1080, 240 }, { 1, 2920, 240 }, { 5, 10280, 240 }, { 6, 1080, 1920 } };
    for (const auto& c : table) {
        const ShowPanelView p = ShowPanelOf(w, c.k);
        EXPECT_EQ(p.frShowDisplay->geometry(), TwRect(c.left, c.top, 1740, 1680)) << c.k;
        EXPECT_EQ(p.frShowDisplay->parentWidget(), w->centralWidget()) << c.k;
        EXPECT_TRUE(p.frShowDisplay->isVisible()) << c.k;
        EXPECT_EQ(p.lblShowName->geometry(), TwRect(50, 240, 1560, 255)) << c.k;
        EXPECT_EQ(p.shShowtStatus->geometry(), TwRect(600, 600, 555, 375)) << c.k;
        EXPECT_EQ(p.lblShowOutput->geometry(), TwRect(120, 1080, 1305, 255)) << c.k;
        EXPECT_EQ(p.lblShowSource->geometry(), TwRect(120, 1320, 1305, 255)) << c.k;
        // The part positions above are relative to the panel's frame, which holds only if the
        // frame is their parent. The casts give the list one element type, as the parts are of
        // different widget classes.
        for (QWidget* part : { static_cast<QWidget*>(p.lblShowName), static_cast<QWidget*>(p.shShowtStatus),
                 static_cast<QWidget*>(p.lblShowOutput), static_cast<QWidget*>(p.lblShowSource) })
            EXPECT_EQ(part->parentWidget(), p.frShowDisplay) << c.k;
        EXPECT_EQ(p.lblShowName->font().family(), u"MS Sans Serif"_s);
        EXPECT_DOUBLE_EQ(p.lblShowName->font().pointSizeF(), 8.25);
        EXPECT_EQ(p.lblShowOutput->font().family(), u"Arial Narrow"_s);
        EXPECT_DOUBLE_EQ(p.lblShowSource->font().pointSizeF(), 9.75);
    }
}

TEST_F(ShowPanels, CaptionsAndNameLabelsOfAllTwentyFour)
{
    ShowMode();
    // Loads the panels directly, with no show on air, so they still have their numbered captions
    // and no titles.
    w->LoadShowStatus(24);
    ASSERT_EQ(Elements(w, "frShowDisplay"), 24);
    const struct {
        int k;
        const char* caption;
        int left;
    } table[] = { { 0, "Show 01", 50 }, { 8, "Show 09", 50 }, { 9, "Show 10", 80 }, { 23, "Show 24", 80 } };
    for (const auto& c : table) {
        const ShowPanelView p = ShowPanelOf(w, c.k);
        EXPECT_EQ(p.lblShowName->text(), QString::fromLatin1(c.caption)) << c.k;
        EXPECT_EQ(p.lblShowName->x(), TwRect(c.left, 0, 0, 0).x()) << c.k;
    }
    // The last panel is in column 5 of row 3: 1080 + 5 * 1840 = 10280 and 240 + 3 * 1680 = 5280.
    EXPECT_EQ(ShowPanelOf(w, 23).frShowDisplay->geometry(), TwRect(10280, 5280, 1740, 1680));
    EXPECT_EQ(V.ShowDisplaysLoaded, 24);
}

TEST_F(ShowPanels, TextsAndTooltips)
{
    ShowMode();
    V.OutputAlphas[3] = u"PGM A"_s;
    V.OutputAlphas[4] = u"PGM B"_s;
    V.InputAlphas[20] = u"Sat Rx"_s;
    OnAir(2);
    V.Shows[0].Title = u"Morning News"_s;
    V.Shows[0].ShowOutputCount = 3;
    // The undefined output in the middle checks that the tooltip skips it and still goes on to the
    // third, while the label shows just the first name.
    V.Shows[0].OutputsLeft = { 3, UndefinedChannel, 4 };
    V.Shows[1].DownlinkSource = UndefinedChannel;
    w->UpdateShows();
    const ShowPanelView a = ShowPanelOf(w, 0), b = ShowPanelOf(w, 1);
    EXPECT_EQ(a.lblShowName->text(), u"Morning News"_s);
    EXPECT_EQ(a.lblShowOutput->text(), u"PGM A"_s);
    EXPECT_EQ(a.lblShowOutput->toolTip(), u"PGM A, PGM B"_s);
    EXPECT_EQ(a.lblShowSource->text(), u"Sat Rx"_s);
    EXPECT_EQ(a.lblShowSource->toolTip(), QString());
    EXPECT_EQ(b.lblShowOutput->text(), u"Not Defined"_s);
    EXPECT_EQ(b.lblShowSource->text(), u"Not Defined"_s);

    V.OutputAlphas[3] = u"New Name"_s; // a name table from the switcher
    // Panels a and b were looked up before this call, so the check also shows that an update
    // rewrites the existing labels and does not make new ones.
    MainWindow().UpdateShows();
    EXPECT_EQ(a.lblShowOutput->text(), u"New Name"_s);
}

TEST_F(ShowPanels, FromThreeToNoneAndBack)
{
    ShowMode();
    OnAir(3);
    ASSERT_EQ(Elements(w, "frShowDisplay"), 3);
    // One second past the end of the shows at 12:00:00.
    At(QTime(12, 0, 1));
    Tick();
    EXPECT_EQ(V.ShowDisplaysLoaded, 0);
    // The count of widgets and V.ShowDisplaysLoaded differ here: panel 0 is kept for later use but
    // does not count as loaded.
    EXPECT_EQ(Elements(w, "frShowDisplay"), 1); // the template stays, hidden
    EXPECT_TRUE(ShowPanelOf(w, 0).frShowDisplay->isHidden());
    At(QTime(10, 0, 0));
    Tick();
    EXPECT_EQ(V.ShowDisplaysLoaded, 3);
    EXPECT_EQ(Elements(w, "frShowDisplay"), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(ShowPanelOf(w, k).frShowDisplay->isVisible()) << k;
    // The panels made again have to be written as well as shown, or this one would lack its show's
    // title.
    EXPECT_EQ(ShowPanelOf(w, 2).lblShowName->text(), u"Show C"_s);
}

TEST_F(ShowPanels, MoreThanTwentyFourOnAir)
{
    ShowMode();
    // One more than the 24 panels there is room for. The surplus show gets no panel and one line
    // in the error log, and the others are loaded as usual.
    OnAir(25);
    EXPECT_EQ(V.ShowDisplaysLoaded, 24);
    EXPECT_EQ(Elements(w, "frShowDisplay"), 24);
    EXPECT_EQ(QString::fromLatin1(ErrorLog()).count(u"Error Loading Show Status"_s), 1);
    V.Shows.resize(3); // the show editor leaves three
    // ShowCount is kept apart from the length of Shows, so both have to be changed together.
    V.ShowCount = 3;
    Tick();
    EXPECT_EQ(V.ShowDisplaysLoaded, 3);
    EXPECT_EQ(Elements(w, "frShowDisplay"), 3);
}

TEST_F(ShowPanels, HiddenInOutputMonitorMode)
{
    SetOutputs(3);
    // ShowMode is not called, so the panels are made but stay hidden, and the output panels and
    // activity list keep the window.
    OnAir(2);
    EXPECT_EQ(Elements(w, "frShowDisplay"), 2);
    for (int k = 0; k < 2; ++k)
        EXPECT_TRUE(ShowPanelOf(w, k).frShowDisplay->isHidden()) << k;
    EXPECT_TRUE(SmallPanelOf(w, 0).frDisplay->isVisible());
    EXPECT_TRUE(Control<ActivityView>(w, "lstDisplay")->isVisible());
}

TEST_F(ShowPanels, ShowMonitorModeGivesTheWindowToTheShows)
{
    SetOutputs(70); // wide layout: four row captions
    OnAir(2);
    // Called after OnAir, unlike in most tests here, so the switch of mode itself has to reveal
    // panels that already exist and hide those of the outputs.
    ShowMode();
    EXPECT_TRUE(Control<ActivityView>(w, "lstDisplay")->isHidden());
    for (int k = 0; k < 70; ++k) {
        EXPECT_TRUE(SmallPanelOf(w, k).frDisplay->isHidden()) << k;
        EXPECT_TRUE(LargePanelOf(w, k).frAltDisplay->isHidden()) << k;
    }
    for (int k = 0; k < 2; ++k)
        EXPECT_TRUE(ShowPanelOf(w, k).frShowDisplay->isVisible()) << k;
    // New names from the switcher bring no output panel or row caption back.
    for (const bool again : { false, true }) {
        for (QLabel* caption : RowCaptionsOf(w))
            EXPECT_TRUE(caption->isHidden()) << caption->objectName().toStdString() << again;
        EXPECT_TRUE(SmallPanelOf(w, 69).frDisplay->isHidden()) << again;
        w->UpdateOutputs();
    }
}

TEST_F(ShowPanels, ToggleInShowMonitorModeChangesOnlyTheSize)
{
    SetOutputs(3);
    OnAir(1);
    ShowMode();
    // Taken after ShowMode, so that the difference comes from the toggle alone.
    const QSize before = w->size();
    w->mnuToggle_Click();
    EXPECT_NE(w->size(), before);
    EXPECT_EQ(V.LargeView, FlagTrue);
    EXPECT_TRUE(LargePanelOf(w, 0).frAltDisplay->isHidden());
    EXPECT_TRUE(SmallPanelOf(w, 0).frDisplay->isHidden());
    EXPECT_TRUE(ShowPanelOf(w, 0).frShowDisplay->isVisible());
}

TEST_F(ShowPanels, NoShowOnAirHidesTheTemplate)
{
    ShowMode();
    EXPECT_TRUE(ShowPanelOf(w, 0).frShowDisplay->isHidden());
    // Although hidden, the template already stands in the first panel's place.
    EXPECT_EQ(ShowPanelOf(w, 0).frShowDisplay->x(), TwRect(1080, 0, 0, 0).x());
}

TEST_F(ShowPanels, LampFollowsTheDownlink)
{
    ShowMode();
    OnAir(1);
    EXPECT_EQ(ShowLamp(0), LampGreen);
    // The states run 0 for audio, 1 for silence and 2 for unknown, which give green, red and grey.
    V.OutputSilence[100].SilenceState = 1;
    Tick();
    EXPECT_EQ(ShowLamp(0), LampRed);
    V.OutputSilence[100].SilenceState = 2;
    Tick();
    EXPECT_EQ(ShowLamp(0), LampGrey);
}

TEST_F(ShowPanels, RewrittenPanelTakesItsNewShowsColourAtOnce)
{
    ShowMode();
    OnAir(2);
    V.OutputSilence[100].SilenceState = 1; // Show A silent on panel 0, Show B with audio on panel 1
    Tick();
    ASSERT_EQ(ShowLamp(0), LampRed);
    // With no weekday set the show is never due, so it leaves the on-air list without the clock
    // being moved.
    V.Shows[0].Days = 0; // Show A goes off air: Show B moves to panel 0
    // Not Tick, which would go on to the silence check: the lamp must change with the text, or
    // panel 0 would show Show B's name with Show A's red. Show B is on pool output 101, where the
    // state is still 0, hence green.
    GetActiveShows();
    EXPECT_EQ(ShowPanelOf(w, 0).lblShowName->text(), u"Show B"_s);
    EXPECT_EQ(ShowLamp(0), LampGreen);
}

TEST_F(ShowPanels, GreyWhileTheLinkIsDown)
{
    ShowMode();
    OnAir(2);
    V.OutputSilence[100].SilenceState = 1;
    Tick();
    ASSERT_EQ(ShowLamp(0), LampRed);
    V.Connected = FlagFalse;
    Tick();
    EXPECT_EQ(ShowLamp(0), LampGrey);
    EXPECT_EQ(ShowLamp(1), LampGrey);
    // Grey is only how the lamp is painted while the link is down; the silence state and the alarm
    // stay in the show's record.
    EXPECT_EQ(V.Shows[0].ShowSilenceState, 1); // the state is kept
    EXPECT_EQ(V.Shows[0].DownlinkAlarm, 1);
    // Show B, which has audio, moves to panel 0 and would be green with the link up, as it is
    // after the reconnect below.
    V.Shows[0].Days = 0; // rewritten while down: grey too
    Tick();
    EXPECT_EQ(ShowLamp(0), LampGrey);
    V.Connected = FlagTrue;
    Tick();
    EXPECT_EQ(ShowLamp(0), LampGreen);
}

TEST_F(ShowPanels, LeftClickOpensTheStatusWindowForThePanelsShow)
{
    ShowMode();
    OnAir(3);
    QStringList opened;
    for (int k : { 2, 0 }) {
        // The answer is set before the click, because the window is opened, answered and closed
        // within MouseUp.
        dialogScript.AnswerAs<frmShowSilenceStatus>([&](frmShowSilenceStatus& d) {
            EXPECT_EQ(V.ShowSilenceStatusOpen, FlagTrue);
            opened << Control<QLabel>(&d, "lblShow")->text();
            return int(QDialog::Rejected);
        });
        // Panel 0 is clicked on its name label and panel 2 on the frame itself, so a click on a
        // part has to count as one on its panel.
        MouseUp(k == 0 ? static_cast<QWidget*>(ShowPanelOf(w, k).lblShowName) : ShowPanelOf(w, k).frShowDisplay,
            Qt::LeftButton);
        EXPECT_EQ(V.CurrentShow, k);
    }
    EXPECT_EQ(opened, (QStringList { u"Show C"_s, u"Show A"_s }));
    EXPECT_EQ(dialogScript.shown.size(), 2);
    EXPECT_EQ(dialogScript.shown[0].Owner, nullptr);
    EXPECT_EQ(V.ShowSilenceStatusOpen, FlagFalse);
    MouseUp(ShowPanelOf(w, 1).frShowDisplay, Qt::RightButton); // nothing
    EXPECT_EQ(dialogScript.shown.size(), 2);
}

TEST_F(ShowPanels, TheTickRefreshesTheOpenStatusWindow)
{
    ShowMode();
    OnAir(1);
    dialogScript.AnswerAs<frmShowSilenceStatus>([this](frmShowSilenceStatus& d) {
        const QLabel* title = Control<QLabel>(&d, "lblShow");
        EXPECT_EQ(title->palette().color(QPalette::Window), QColor(0, 255, 0));
        V.OutputSilence[100].SilenceState = 1;
        // Run while the status window is still open, to show that a poll tick repaints its title
        // from green to red without it being opened again.
        w->tmrPoll_Timer();
        EXPECT_EQ(title->palette().color(QPalette::Window), QColor(255, 0, 0));
        return int(QDialog::Rejected);
    });
    MouseUp(ShowPanelOf(w, 0).frShowDisplay, Qt::LeftButton);
    EXPECT_EQ(ShowLamp(0), LampRed);
}

TEST_F(ShowPanels, CancelWithShowsOnAir)
{
    ShowMode();
    OnAir(3);
    V.OutputSilence[100].SilenceState = 1; // Show A silent
    V.OutputSilence[102].SilenceState = 1; // Show C silent
    Tick();
    ASSERT_TRUE(socket.written.contains(LatchRelay2));
    // Plays the switcher's report that the relay has latched. Forget then drops the frames and
    // lines so far, so that the checks below see only what Cancel causes.
    RelayLatched(true);
    Forget();
    Control<QPushButton>(w, "cmdCancel")->click();
    EXPECT_EQ(V.Shows[0].AlarmCancelled, FlagTrue);
    // Show B is not in alarm, so Cancel leaves it unmarked and a later silence on it can still
    // raise the alarm.
    EXPECT_EQ(V.Shows[1].AlarmCancelled, FlagFalse);
    EXPECT_EQ(V.Shows[2].AlarmCancelled, FlagTrue);
    EXPECT_EQ(socket.written, ReleaseRelay2);
    EXPECT_EQ(ActivityLines(), (QStringList { u"Loss Alarm Report Canceled"_s }));
    RelayLatched(false);
    Forget();
    Tick(); // both still silent, both cancelled: the relay stays released
    EXPECT_EQ(socket.written, QByteArray());
    EXPECT_EQ(V.ShowAlarmCount, 0);
    // Cancelling a show's alarm does not change its lamp, which goes on showing the silence.
    EXPECT_EQ(ShowLamp(0), LampRed);

    // The return of audio ends the cancellation for Show C, so its next silence latches the relay
    // again. Show A stays silent and cancelled throughout, so the single latch frame and the
    // single line come from Show C alone.
    V.OutputSilence[102].SilenceState = 0; // Show C: audio back, then silent again
    Tick();
    V.OutputSilence[102].SilenceState = 1;
    Tick();
    EXPECT_EQ(socket.written, LatchRelay2);
    EXPECT_EQ(ActivityLines(), (QStringList { u"Loss Alarm Report On"_s }));
}

} // namespace
