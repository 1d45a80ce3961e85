// The show silence status window: its controls for one show, the
// exclusive studio boxes, the take on the wire, the colours of each
// refresh, the open flag however it closes, and pictures of it.

#include "dialogs/frmShowSilenceStatus.h"
#include "dialogs/Modal.h"
#include "dialogs/Twips.h"
#include "dialogs/WindowList.h"
#include "records/Variables.h"
#include "support/ShowRecords.h"
#include "support/SocketEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// These are compared with single pixels of a grabbed picture, so they must equal the window's
// colours exactly. Grey stands for no usable silence state.
const QColor Red(255, 0, 0), Green(0, 255, 0), Grey(0xE0, 0xE0, 0xE0);

class ShowSilenceStatus : public SocketEnv {
protected:
    void SetUp() override
    {
        SocketEnv::SetUp();
        SizeDefaultSwitcher();
        // Sources in a show are indexes from 0 into the input names: source 7 reads
        // InputAlphas[7]. Input 5 is the downlink source of the show made below.
        V.InputAlphas[5] = u"Sat Rx 5"_s;
        V.InputAlphas[7] = u"Studio 7"_s;
        V.InputAlphas[8] = u"Studio 8"_s;
        V.InputAlphas[9] = u"Studio 9"_s;
        // Four pool outputs are enough for the downlink on 10 and three studio sources on 11 to
        // 13.
        SetPool({ 10, 11, 12, 13 });
        Studios({ 7, UndefinedChannel, 9 });
        V.CurrentShow = 0;
    }
    void TearDown() override
    {
        // The window goes before the base class is torn down, because its destruction still writes
        // to V. The pointer may already be null, which delete accepts.
        delete dialog.data();
        SocketEnv::TearDown();
    }

    // "Morning" with these studio sources, its downlink and studio sources
    // on pool outputs 10 onwards, as going on air leaves them.
    static void Studios(const QList<qint16>& sources)
    {
        ShowRecord s = MakeShow(u"Morning"_s, 5, sources);
        s.DownlinkMonitorOutput = 10;
        // Studio source k is monitored on output 11 + k, so three sources use 11, 12 and 13. A
        // test with more sources needs a larger pool if their states are to show.
        for (int k = 0; k < sources.size(); ++k)
            s.StudioLeft[k].MonitorOutput = qint16(11 + k);
        SetShows({ s });
    }
    frmShowSilenceStatus& Load()
    {
        // Any earlier window is destroyed first. Doing it later would clear the open flag that the
        // new window has just set.
        delete dialog.data();
        dialog = new frmShowSilenceStatus;
        dialog->Form_Load();
        return *dialog;
    }
    // One showing through the seam, looked at by the test.
    void Open(const std::function<void(frmShowSilenceStatus&)>& look)
    {
        Load();
        // The callback runs inside Modal::Exec while the window is showing, so look can click and
        // check it. It returns the result that the window has by then.
        dialogScript.AnswerAs<frmShowSilenceStatus>([look](frmShowSilenceStatus& d) {
            look(d);
            return d.result();
        });
        Modal::Exec(*dialog);
    }
    // Gives null when the window has no box of that number, which the first test uses to check
    // where the boxes end.
    QCheckBox* Box(int k) const
    {
        return dialog->findChild<QCheckBox*>(u"chkSource%1"_s.arg(k));
    }
    QPushButton* Button(const char* name) const
    {
        return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QLabel* Title() const { return dialog->findChild<QLabel*>(u"lblShow"_s); }
    // The colour on screen at the right end of the control, beyond its text.
    static QColor Back(QWidget* w)
    {
        // Grabbing draws the widget as the user would see it. The pixel is taken two columns from
        // the right edge at half height, clear of the caption at the left.
        const QImage picture = w->grab().toImage();
        return picture.pixelColor(picture.width() - 2, picture.height() / 2);
    }
    QString Sent()
    {
        const QString hex = QString::fromLatin1(socket.written.toHex(' ').toUpper());
        // Emptied on reading, so the next call returns only what was written since.
        socket.written.clear();
        return hex;
    }
    int ErrorLines(const char* text) const { return int(ErrorLog().count(text)); }

    // Becomes null by itself when something else destroys the window, as the shut-down test does.
    QPointer<frmShowSilenceStatus> dialog;
};

TEST_F(ShowSilenceStatus, ControlsForAShowWithThreeStudioSources)
{
    Load();
    EXPECT_EQ(dialog->windowTitle(), u"Show Silence Status"_s);
    EXPECT_EQ(dialog->size(), QSize(Tw(4560), Tw(3030)));
    EXPECT_EQ(Title()->text(), u"Morning"_s);
    EXPECT_EQ(Title()->geometry(), QRect(Tw(240), Tw(360), Tw(1935), Tw(255)));
    const char* captions[] = { "Studio 7", "Not specified", "Studio 9" };
    for (int k = 0; k < 3; ++k) {
        ASSERT_NE(Box(k), nullptr) << k;
        EXPECT_EQ(Box(k)->text(), QString::fromLatin1(captions[k])) << k;
        // The boxes stand 320 twips apart, so their tops are at 960, 1280 and 1600. A source that
        // is undefined keeps its box and its place.
        EXPECT_EQ(Box(k)->geometry(), QRect(Tw(240), Tw(960 + 320 * k), Tw(2655), Tw(255))) << k;
        EXPECT_FALSE(Box(k)->isChecked()) << k;
    }
    EXPECT_EQ(Box(3), nullptr);
    EXPECT_EQ(Button("cmdTake")->text(), u"Take Selected"_s);
    EXPECT_EQ(Button("cmdTake")->toolTip(), u"Take Selected Studio to Show Outputs"_s);
    EXPECT_EQ(Button("cmdTake")->geometry(), QRect(Tw(360), Tw(2280), Tw(1335), Tw(495)));
    EXPECT_EQ(Button("CmdClose")->text(), u"Close"_s);
    EXPECT_EQ(Button("CmdClose")->geometry(), QRect(Tw(2760), Tw(2280), Tw(1335), Tw(495)));
    // Loading alone sets the flag; the window has not been shown here.
    EXPECT_EQ(V.ShowSilenceStatusOpen, FlagTrue);
}

// In the small layout the buttons start at 2280 twips. The fourth box ends at 1920 + 255 = 2175
// and still fits above them, but the fifth would end at 2240 + 255 = 2495, so from there on the
// buttons have to move down and the window has to grow.
TEST_F(ShowSilenceStatus, GrowsSoThatNoBoxLiesOverTheButtons)
{
    for (const int n : { 4, 5, 6, 9 }) {
        QList<qint16> sources;
        for (int k = 0; k < n; ++k)
            sources << qint16(20 + k);
        Studios(sources);
        Load();
        const QRect last = Box(n - 1)->geometry();
        EXPECT_EQ(last.top(), Tw(960 + 320 * (n - 1))) << n;
        for (const char* b : { "cmdTake", "CmdClose" }) {
            EXPECT_GT(Button(b)->geometry().top(), last.bottom()) << n << b;
            EXPECT_LE(Button(b)->geometry().bottom(), dialog->height()) << n << b;
        }
    }
}

TEST_F(ShowSilenceStatus, BoxesAreExclusive)
{
    Open([this](frmShowSilenceStatus&) {
        Box(0)->click();
        EXPECT_TRUE(Box(0)->isChecked());
        Box(2)->click();
        EXPECT_FALSE(Box(0)->isChecked());
        EXPECT_FALSE(Box(1)->isChecked());
        EXPECT_TRUE(Box(2)->isChecked());
        // Unlike radio buttons, the selected box can be cleared by a second click, so having no
        // selection is a valid state.
        Box(2)->click(); // a checked box unchecks: none left
        for (int k = 0; k < 3; ++k)
            EXPECT_FALSE(Box(k)->isChecked()) << k;
        Box(1)->click();
        Box(0)->click();
        EXPECT_FALSE(Box(1)->isChecked());
        EXPECT_TRUE(Box(0)->isChecked());
    });
}

TEST_F(ShowSilenceStatus, TakeGoesLeftRightCueOfEachOutputInTurn)
{
    ShowRecord& s = V.Shows[0];
    s.StudioLeft[1].Source = 7; // studio source 1: inputs 7, 8 and 9 (from 0)
    s.StudioRight[1].Source = 8;
    s.StudioCue[1].Source = 9;
    // The second output has a left channel only. Its undefined right and cue are left out, so the
    // take sends four messages and not six.
    s.ShowOutputCount = 2;
    s.OutputsLeft = { 20, 30 };
    s.OutputsRight = { 21, UndefinedChannel };
    s.OutputsCue = { 22, UndefinedChannel };
    Open([this](frmShowSilenceStatus&) {
        Box(1)->click();
        Button("cmdTake")->click();
        // The first output's left, right and cue come before the second output's left. Input 7 and
        // output 20 of the first take appear as 07 and 14 in hex.
        EXPECT_EQ(Sent(), u"FE 04 00 07 00 14 00 1F FF "
                          "FE 04 00 08 00 15 00 21 FF "
                          "FE 04 00 09 00 16 00 23 FF "
                          "FE 04 00 07 00 1E 00 29 FF"_s);
        EXPECT_TRUE(Box(1)->isChecked()); // kept after the take
    });
    EXPECT_TRUE(ActivityLines().isEmpty());
    EXPECT_TRUE(boxScript.shown.isEmpty());
}

TEST_F(ShowSilenceStatus, TakeWithoutASelection)
{
    for (const bool studios : { true, false }) {
        if (!studios)
            Studios({});
        Open([this, studios](frmShowSilenceStatus&) {
            // With no studio sources the first box still exists but is hidden, so the take button
            // meets the same case of nothing selected.
            EXPECT_EQ(Box(0)->isVisible(), studios);
            boxScript.Expect(u"Selection Error"_s);
            Button("cmdTake")->click();
        });
        // The script keeps the boxes of both passes, hence one after the first and two after the
        // second.
        ASSERT_EQ(boxScript.shown.size(), studios ? 1 : 2);
        EXPECT_EQ(boxScript.shown.last().Text, u"No Studio Source Selected"_s);
        EXPECT_EQ(boxScript.shown.last().Icon, QMessageBox::Critical);
        EXPECT_EQ(Sent(), QString());
    }
}

// State 1 gives red and state 0 green; another state, such as 3, gives grey. The title follows the
// downlink's monitor output and each box that of its studio source.
TEST_F(ShowSilenceStatus, ColoursOfEachRefresh)
{
    V.OutputSilence[10].SilenceState = 1;
    V.OutputSilence[11].SilenceState = 0;
    V.OutputSilence[12].SilenceState = 1;
    V.OutputSilence[13].SilenceState = 3;
    V.Shows[0].ShowSilenceState = 0;
    Load();
    EXPECT_EQ(Back(Title()), Red);
    EXPECT_EQ(Back(Box(0)), Green);
    EXPECT_EQ(Back(Box(1)), Red);
    EXPECT_EQ(Back(Box(2)), Grey);
    // Although the downlink on output 10 is silent, the show's own state is left as it was. The
    // refresh does copy the states into the studio source and into the pool entry.
    EXPECT_EQ(V.Shows[0].ShowSilenceState, 0); // left to the show lamps
    EXPECT_EQ(V.Shows[0].StudioLeft[1].SilenceState, 1);
    EXPECT_EQ(V.SilenceOuts[0].SilenceState, 1);

    // Gone off air: no monitors, light grey; a monitor output in no pool entry too.
    V.Shows[0].DownlinkMonitorOutput = UndefinedChannel;
    V.Shows[0].StudioLeft[0].MonitorOutput = 40;
    V.OutputSilence[12].SilenceState = 0;
    // Called directly, so the new colours can be checked without waiting for a regular refresh.
    dialog->UpdateSilenceDetectStatus();
    EXPECT_EQ(Back(Title()), Grey);
    EXPECT_EQ(Back(Box(0)), Grey);
    EXPECT_EQ(Back(Box(1)), Green);
    // Having no monitor, or one outside the pool, is a normal condition and must not be logged.
    EXPECT_EQ(ErrorLines("Error updating show silence display"), 0);
}

TEST_F(ShowSilenceStatus, BadValuesLoggedOnceWhileTheyStay)
{
    V.Shows[0].StudioLeft[0].Source = 999;      // beyond the input names
    V.Shows[0].StudioLeft[2].MonitorOutput = -4; // beyond the pool table
    Load();
    EXPECT_EQ(Box(0)->text(), u"Not specified"_s);
    EXPECT_EQ(Back(Box(2)), Grey);
    // Three more refreshes meet the same bad monitor value but add no line, so the log does not
    // fill up while the value stays.
    for (int tick = 0; tick < 3; ++tick)
        dialog->UpdateSilenceDetectStatus();
    EXPECT_EQ(ErrorLines("Error updating show silence display"), 2); // the caption, then the monitor

    V.CurrentShow = 7; // the show editor left fewer shows
    // A new window reports its own trouble once: the show index 7 adds a third line to the two
    // above, and the refresh that follows adds none.
    Load();
    dialog->UpdateSilenceDetectStatus();
    EXPECT_EQ(Title()->text(), QString());
    EXPECT_EQ(ErrorLines("Error updating show silence display"), 3);
    EXPECT_EQ(Back(Title()), Grey);
}

TEST_F(ShowSilenceStatus, OpenFlagClearedHoweverTheWindowCloses)
{
    const struct {
        const char* how;
        std::function<void(frmShowSilenceStatus&)> close;
    } ways[] = {
        { "Close", [this](frmShowSilenceStatus&) { Button("CmdClose")->click(); } },
        { "Esc",
            [](frmShowSilenceStatus& d) {
                // Sent straight to the window, so the test does not depend on keyboard focus.
                // QDialog treats Esc as a reject.
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&d, &esc);
            } },
        { "the window's X", [](frmShowSilenceStatus& d) { d.close(); } },
    };
    for (const auto& way : ways) {
        Open([&way](frmShowSilenceStatus& d) {
            ASSERT_EQ(V.ShowSilenceStatusOpen, FlagTrue) << way.how;
            way.close(d);
            // Checked while the callback is still running, so the flag must be cleared by the
            // closing itself and not by a later destruction.
            EXPECT_EQ(V.ShowSilenceStatusOpen, FlagFalse) << way.how;
            EXPECT_FALSE(d.isVisible()) << way.how;
        });
    }
    // This window is never shown, so no close takes place and the destructor has to clear the
    // flag.
    Load();
    delete dialog.data();
    EXPECT_EQ(V.ShowSilenceStatusOpen, FlagFalse);
}

// Shut-down unloads the window in the middle of its real modal loop.
TEST_F(ShowSilenceStatus, ShutDownWhileOpen)
{
    QWidget mainWindow;
    // The main window has to enter the list before the status window, because the unloading spares
    // the first entry.
    WindowList::Loaded(&mainWindow);
    Load();
    Modal::Reset();
    // The timers are tied to this object. When the test ends it is destroyed, and a timer still
    // waiting will not fire into a finished test.
    QObject guard;
    // A timer of 0 ms fires once the event loop runs, which is after Exec has shown the window.
    QTimer::singleShot(0, &guard, [] {
        EXPECT_EQ(V.ShowSilenceStatusOpen, FlagTrue);
        WindowList::UnloadAllButFirst();
    });
    // A way out in case the unloading leaves the window open: after three seconds it is rejected,
    // so the test fails instead of hanging. The pointer is null if the window has gone as
    // expected.
    QTimer::singleShot(3000, &guard, [this] {
        if (dialog)
            dialog->reject();
    });
    Modal::Exec(*dialog);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(V.ShowSilenceStatusOpen, FlagFalse);
    // The main window is a local variable and must leave the list before it is destroyed.
    WindowList::Unloaded(&mainWindow);
}

TEST_F(ShowSilenceStatus, Screenshots)
{
    QDir().mkpath(QStringLiteral(QM_SCREENSHOT_DIR));
    for (const int n : { 1, 6 }) {
        QList<qint16> sources;
        for (int k = 0; k < n; ++k) {
            sources << qint16(20 + k);
            V.InputAlphas[20 + k] = u"Studio %1"_s.arg(k + 1);
            V.OutputSilence[11 + k].SilenceState = quint8(k % 3);
        }
        V.OutputSilence[10].SilenceState = 1;
        // Six sources are monitored on outputs 11 to 16, so the pool is made larger than the
        // fixture's. The states run 0, 1, 2 and repeat, to give the picture a mix of colours.
        SetPool({ 10, 11, 12, 13, 14, 15, 16 });
        Studios(sources);
        // Set after Studios, which replaces the whole show along with its title.
        V.Shows[0].Title = u"Morning Drive"_s;
        Open([n](frmShowSilenceStatus& d) {
            d.findChild<QCheckBox*>(u"chkSource0"_s)->click();
            const QString path = QStringLiteral(QM_SCREENSHOT_DIR "/show-status-%1.png").arg(n);
            EXPECT_TRUE(d.grab().save(path)) << path.toStdString();
        });
    }
}

} // namespace
