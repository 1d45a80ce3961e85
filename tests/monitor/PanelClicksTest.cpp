/*
 * Checks what mouse clicks on the output panels and the cancel button do to alarm marks, lamps,
 * activity lines and the relay commands sent to the switcher. Most tests use output 5, which is
 * panel index 4: they make it silent, click, and compare the records in V, both lamps, the new
 * activity lines and the bytes in socket.written. A left click cancels one output's alarm, while a
 * right click selects the output and opens the Configure menu. The fixture records each popup and
 * can trigger an entry while the menu is shown.
 */
#include "AlarmFixture.h"
#include "support/Input.h"
#include "support/RelayFrames.h"
#include "support/WindowProbe.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

class Clicks : public AlarmFixture {
protected:
    void SetUp() override
    {
        // The base comes first, since the hook below needs the window in w. The name is set before
        // the outputs, and the expected activity lines quote it.
        AlarmFixture::SetUp();
        V.OutputAlphas[4] = QStringLiteral("Studio 5");
        SetDetectedOutputs(5);
        w->PopupMenuShown = [this](QMenu& menu, const QPoint&) {
            // Kept as title and first entry, such as "Configure|Disable", because the first entry
            // changes with the state of the output.
            popups << menu.title() + QStringLiteral("|") + menu.actions().value(0)->text();
            // Calling an empty std::function would throw, so tests that only count popups leave it
            // unset.
            if (onPopup)
                onPopup(menu);
        };
    }
    // Output 5 (panel 4) silent, its lamps red, the relay reported latched.
    void SilentOutputFive()
    {
        Report(5, 1);
        RelayLatched(true);
        // Last, so that a test sees only the lines and bytes its own click causes.
        Forget();
    }
    QWidget* Frame(bool large) const
    {
        return large ? static_cast<QWidget*>(LargePanelOf(w, 4).frAltDisplay) : SmallPanelOf(w, 4).frDisplay;
    }
    // The object names end in the panel index 4, which RightClickOpensTheConfigureMenu replaces to
    // reach other panels.
    QList<QWidget*> Labels() const
    {
        return { SmallPanelOf(w, 4).lblChanNumber, LargePanelOf(w, 4).lblAltNum,
            LargePanelOf(w, 4).lblAltChanLabel, LargePanelOf(w, 4).lblAltChanNumber };
    }

    QStringList popups;
    std::function<void(QMenu&)> onPopup;
};

const QString CanceledLine = QStringLiteral("Studio 5 [0005] Loss Alarm Canceled - User");

TEST_F(Clicks, LeftClickOnAPanelCancelsItsAlarm)
{
    for (const bool large : { false, true }) {
        SilentOutputFive();
        V.Outputs[4].AlarmState = AlarmStateNormal;
        MouseUp(Frame(large), Qt::LeftButton);
        EXPECT_EQ(V.Outputs[4].AlarmState, AlarmStateCancelled) << large;
        EXPECT_EQ(Small(4), LampYellow) << large;
        EXPECT_EQ(Large(4), LampYellow) << large;
        EXPECT_EQ(ActivityLines(), (QStringList { CanceledLine, QStringLiteral("Loss Alarm Report Off") }))
            << large;
        // Output 5 was the only silent one, so cancelling it also releases the relay.
        EXPECT_EQ(socket.written, ReleaseRelay2) << large;
        Forget();
        MouseUp(Frame(large), Qt::LeftButton); // a second click does nothing
        EXPECT_TRUE(ActivityLines().isEmpty()) << large;
        EXPECT_TRUE(socket.written.isEmpty()) << large;
        Report(5, 0); // as the switcher's new state clears the mark
        V.Outputs[4].AlarmState = AlarmStateNormal;
    }
}

TEST_F(Clicks, CancelKeepsTheRelayWhileAnotherOutputIsSilent)
{
    // Reported before SilentOutputFive, whose Forget drops the traces of it. Output 2 stays
    // uncancelled and so holds the relay.
    Report(2, 1);
    SilentOutputFive();
    MouseUp(Frame(false), Qt::LeftButton);
    EXPECT_EQ(Small(4), LampYellow);
    EXPECT_EQ(ActivityLines(), QStringList { CanceledLine });
    EXPECT_TRUE(socket.written.isEmpty());
}

TEST_F(Clicks, LeftClickOnAnotherColourStillMarksIt)
{
    // No silence was reported, so the lamp is green. The click still sets the mark and writes the
    // line, but the colour stays.
    MouseUp(Frame(false), Qt::LeftButton);
    EXPECT_EQ(V.Outputs[4].AlarmState, AlarmStateCancelled);
    EXPECT_EQ(Small(4), LampGreen);
    EXPECT_EQ(ActivityLines(), QStringList { CanceledLine });
}

TEST_F(Clicks, LeftClickThatDoesNothing)
{
    struct Case {
        const char* what;
        qint16 dest, active;
    };
    const Case table[] = {
        { "monitoring off", 5, FlagFalse },
        { "no destination", UndefinedChannel, FlagTrue },
        { "destination 0", 0, FlagTrue },
    };
    for (const Case& c : table) {
        SilentOutputFive();
        // Changed only after the output has gone silent, so there is a real alarm that the click
        // could cancel.
        V.Outputs[4].Dest = c.dest;
        V.Outputs[4].Active = c.active;
        V.Outputs[4].AlarmState = AlarmStateNormal;
        MouseUp(Frame(false), Qt::LeftButton);
        MouseUp(Frame(true), Qt::LeftButton);
        EXPECT_EQ(V.Outputs[4].AlarmState, AlarmStateNormal) << c.what;
        EXPECT_TRUE(ActivityLines().isEmpty()) << c.what;
        EXPECT_TRUE(socket.written.isEmpty()) << c.what;
        // Restored because the next row makes output 5 silent again and needs this panel to watch
        // it.
        V.Outputs[4].Dest = 5;
        V.Outputs[4].Active = FlagTrue;
    }
}

TEST_F(Clicks, LeftClickOnALabelDoesNothing)
{
    // A label lies over its frame and takes the click itself. The left button is ignored there,
    // unlike the right one, which opens the menu from labels too.
    SilentOutputFive();
    for (QWidget* label : Labels()) {
        MouseUp(label, Qt::LeftButton);
        EXPECT_EQ(V.Outputs[4].AlarmState, AlarmStateNormal) << label->objectName().toStdString();
    }
    EXPECT_TRUE(ActivityLines().isEmpty());
    EXPECT_TRUE(popups.isEmpty());
}

TEST_F(Clicks, AClickOnTheLampIsAClickOnItsPanel)
{
    for (const bool large : { false, true }) {
        QWidget* lamp
            = large ? static_cast<QWidget*>(LargePanelOf(w, 4).shAltStatus) : SmallPanelOf(w, 4).shStatus;
        // childAt passes over children that are transparent to the mouse. Null at the lamp's
        // centre therefore means that the frame gets the click.
        EXPECT_EQ(Frame(large)->childAt(lamp->geometry().center()), nullptr) << large;
    }
}

TEST_F(Clicks, RightClickOpensTheConfigureMenu)
{
    // Gives panel 2 the "Enable" entry, while panel 4 stays monitored and offers "Disable".
    V.Outputs[2].Active = FlagFalse;
    QList<QWidget*> targets = Labels();
    targets << Frame(false) << Frame(true);
    for (QWidget* target : targets) {
        for (const int k : { 4, 2 }) {
            popups.clear();
            // 0 is neither of the panels clicked, so the index checked below must come from this
            // click.
            V.SelectedOutput = 0;
            // Swaps the last digit of the name, for example "frDisplay4" to "frDisplay2". This
            // works for one-digit indexes only.
            QWidget* t = w->findChild<QWidget*>(target->objectName().chopped(1) + QString::number(k));
            ASSERT_NE(t, nullptr);
            MouseUp(t, Qt::RightButton);
            const QString entry = k == 4 ? QStringLiteral("Disable") : QStringLiteral("Enable");
            EXPECT_EQ(popups, QStringList { QStringLiteral("Configure|") + entry })
                << t->objectName().toStdString();
            EXPECT_EQ(V.SelectedOutput, k);
        }
    }
    EXPECT_EQ(V.Outputs[4].AlarmState, AlarmStateNormal);
}

TEST_F(Clicks, MenuEntries)
{
    const QList<QAction*> entries = Control<QMenu>(w, "mnuPopup")->actions();
    ASSERT_EQ(entries.size(), 3);
    // Compared by identity, as the text of this entry depends on the output last clicked.
    EXPECT_EQ(entries[0], Control<QAction>(w, "mnuEnable"));
    EXPECT_EQ(entries[1]->text(), QStringLiteral("Configure Schedule"));
    EXPECT_EQ(entries[2]->text(), QStringLiteral("Configure Silence Detect"));
    EXPECT_EQ(Control<QMenu>(w, "mnuPopup")->title(), QStringLiteral("Configure"));
}

TEST_F(Clicks, OtherButtonsDoNothing)
{
    SilentOutputFive();
    MouseUp(Frame(false), Qt::MiddleButton);
    MouseUp(Labels()[0], Qt::MiddleButton);
    EXPECT_TRUE(popups.isEmpty());
    EXPECT_EQ(V.Outputs[4].AlarmState, AlarmStateNormal);
}

TEST_F(Clicks, DisableAndEnableFromThePopup)
{
    SilentOutputFive();
    // Stays set for both right clicks: the first one triggers "Disable", the second "Enable", each
    // while its menu is shown.
    onPopup = [](QMenu& menu) { menu.actions()[0]->trigger(); };
    MouseUp(Frame(false), Qt::RightButton);
    EXPECT_EQ(V.Outputs[4].Active, FlagFalse);
    EXPECT_EQ(Small(4), LampGrey);
    EXPECT_EQ(Large(4), LampGrey);
    EXPECT_EQ(ActivityLines(),
        (QStringList { QStringLiteral("Studio 5 [0005] Monitoring disabled - User"),
            QStringLiteral("Loss Alarm Report Off") }));
    EXPECT_EQ(socket.written, ReleaseRelay2);
    // With the relay reported as released, enabling the still silent output has to latch it again.
    RelayLatched(false); // as the switcher reports it
    Forget();
    MouseUp(Frame(true), Qt::RightButton);
    EXPECT_EQ(popups.last(), QStringLiteral("Configure|Enable"));
    EXPECT_EQ(V.Outputs[4].Active, FlagTrue);
    EXPECT_EQ(Small(4), LampRed); // follows the reported state at once
    EXPECT_EQ(ActivityLines(),
        (QStringList { QStringLiteral("Studio 5 [0005] Monitoring enabled - User"),
            QStringLiteral("Loss Alarm Report On") }));
    EXPECT_EQ(socket.written, LatchRelay2);
}

TEST_F(Clicks, DisablingACancelledOutputClearsItsMark)
{
    V.Outputs[4].AlarmState = AlarmStateCancelled;
    V.SelectedOutput = 4;
    // The output is active, so this click disables it. The mark must not survive, or the output
    // would come back as already cancelled.
    w->mnuEnable_Click();
    EXPECT_EQ(V.Outputs[4].AlarmState, AlarmStateNormal);
}

TEST_F(Clicks, EnableDoesNothingWithoutADestinationOrOutput)
{
    V.Outputs[4].Dest = UndefinedChannel;
    // Index 4 has no destination, 5 is one past the last of the five outputs and -1 lies before
    // the first.
    for (const qint16 selected : { qint16(4), qint16(5), qint16(-1) }) {
        V.SelectedOutput = selected;
        w->mnuEnable_Click();
    }
    EXPECT_EQ(V.Outputs[4].Active, FlagTrue);
    EXPECT_TRUE(ActivityLines().isEmpty());
}

TEST_F(Clicks, CancelButton)
{
    struct Case {
        qint16 relay;
        bool latched;
        QByteArray sent;
        QStringList lines;
    };
    // The second row sends the release although the relay is not reported as latched. Without an
    // alarm relay, in the third, the button does nothing at all.
    const Case table[] = {
        { 2, true, ReleaseRelay2, { QStringLiteral("Loss Alarm Report Canceled") } },
        { 2, false, ReleaseRelay2, { QStringLiteral("Loss Alarm Report Canceled") } },
        { UndefinedChannel, true, {}, {} },
    };
    for (const Case& c : table) {
        SilentOutputFive();
        V.AlarmRelay = c.relay;
        RelayLatched(c.latched);
        V.Shows.resize(4);
        // The records outlast a round, so marks set by the row before are cleared.
        for (ShowRecord& s : V.Shows)
            s.AlarmCancelled = FlagFalse;
        V.Shows[1].DownlinkAlarm = 1;
        V.Shows[2].DownlinkAlarm = 2;
        V.Shows[3].DownlinkAlarm = 1; // not on air
        // Shows 1 and 2 are on air, but only show 1 has DownlinkAlarm 1, so it alone gets the
        // cancel mark.
        V.ActiveShows = { 1, 2 };
        V.ActiveShowCount = 2;
        Control<QPushButton>(w, "cmdCancel")->click();
        EXPECT_EQ(socket.written, c.sent) << c.relay;
        EXPECT_EQ(ActivityLines(), c.lines) << c.relay;
        const qint16 cancelled = c.relay == UndefinedChannel ? FlagFalse : FlagTrue;
        EXPECT_EQ(V.Shows[1].AlarmCancelled, cancelled) << c.relay;
        EXPECT_EQ(V.Shows[2].AlarmCancelled, FlagFalse) << c.relay;
        EXPECT_EQ(V.Shows[3].AlarmCancelled, FlagFalse) << c.relay;
        EXPECT_EQ(Small(4), LampRed) << c.relay; // lamps stay as they are
        EXPECT_EQ(V.Outputs[4].AlarmState, AlarmStateNormal) << c.relay;
    }
}

TEST_F(Clicks, CancelWithAShowBeyondItsTable)
{
    V.Shows.resize(2);
    V.Shows[0].DownlinkAlarm = 1;
    // Entry 7 lies beyond the two shows, and the count of 3 beyond the two entries. Show 0 comes
    // after the bad entry and must still be marked.
    V.ActiveShows = { 7, 0 };
    V.ActiveShowCount = 3;
    w->cmdCancel_Click();
    EXPECT_EQ(V.Shows[0].AlarmCancelled, FlagTrue);
    EXPECT_TRUE(ErrorLog().contains("Error Canceling Alarm"));
}

TEST_F(Clicks, PanelsBeyondTheSmallOnesStillAnswer)
{
    // Small panels end at index 127, so outputs 131 and 132 have only a large panel. Index 131 is
    // the last of those.
    SetDetectedOutputs(140);
    Report(131, 1);
    RelayLatched(true);
    Forget();
    MouseUp(LargePanelOf(w, 130).frAltDisplay, Qt::LeftButton);
    EXPECT_EQ(V.Outputs[130].AlarmState, AlarmStateCancelled);
    EXPECT_EQ(Large(130), LampYellow);
    EXPECT_EQ(socket.written, ReleaseRelay2);
    MouseUp(LargePanelOf(w, 131).lblAltChanLabel, Qt::RightButton);
    EXPECT_EQ(V.SelectedOutput, 131);
}

} // namespace
