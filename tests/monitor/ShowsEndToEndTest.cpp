// A show over loopback TCP through the whole window: start-up in Show
// Monitor mode with a shows file, the show going on air onto the pool, its
// panel lamp following silence on the downlink, the relay, "Cancel", a take
// from the status window, and the show going off air.

#include "dialogs/frmShowSilenceStatus.h"
#include "LoopbackFixture.h"
#include "records/ShowsFile.h"
#include "support/Input.h"
#include "support/RelayFrames.h"
#include "support/ShowRecords.h"
#include "support/WindowProbe.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

using namespace Qt::StringLiterals;

class ShowsEndToEnd : public LoopbackFixture {
protected:
    ShowsEndToEnd()
        : LoopbackFixture(16, 16, 4)
    {
    }
    void SetUp() override
    {
        LoopbackFixture::SetUp();
        peer.OutputNames[3] = u"Show Out"_s;
        peer.InputNames[5] = u"Sat Rx"_s;
        At(QTime(10, 0, 0));
        // "News": downlink input 5, studio sources 7 and 8, show output 3; pool 10, 11, 12.
        ShowRecord news = MakeShow(u"News"_s, 5, { 7, 8 });
        news.OutputsLeft = { 3 };
        SetShows({ news });
        SetPool({ 10, 11, 12 });
        WriteShowsFile();
        WriteConfig(peer.Port(), { 1 }, 2);
        WriteFile(u"zalconfig.ini"_s, ReadFile(u"zalconfig.ini"_s).replace("Program Mode=Output", "Program Mode=Show"));
        ResetVariables();
    }
    void At(const QTime& t) { SetNow(QDateTime(QDate(2025, 6, 2), t)); }
    // The takes, clears and detector set-ups the switcher got, in order.
    QList<QByteArray> Routing() const
    {
        QList<QByteArray> m;
        for (const QByteArray& x : peer.Messages())
            if ((x[0] == char(0xFE) || x[0] == char(0xCB)) && x != LatchRelay2 && x != ReleaseRelay2)
                m << x;
        return m;
    }
    int Rows(const QString& text) const { return int(ActivityLines().count(text)); }
    ShowPanelView Panel() const { return ShowPanelOf(w.get(), 0); }
    quint32 Lamp0() const { return Panel().shShowtStatus->FillColor(); }
    void Tick() { w->tmrPoll_Timer(); }
};

TEST_F(ShowsEndToEnd, OnAirSilenceCancelTakeAudioOffAir)
{
    Start([] { return ImageComplete(16); });
    Tick();
    ASSERT_TRUE(WaitFor([this] { return Routing().size() == 6; }));
    EXPECT_EQ(Routing(),
        (QList<QByteArray> { Hex("FE 04 00 05 00 0A 00 13 FF"),
            Hex("CB 00 01 00 0A 00 09 02 7F 7F 38 06 08 00 05 00 00 08 00 00 67 FF"),
            Hex("FE 04 00 07 00 0B 00 16 FF"),
            Hex("CB 00 01 00 0B 00 09 02 7F 7F 38 06 08 00 05 00 00 08 00 00 68 FF"),
            Hex("FE 04 00 08 00 0C 00 18 FF"),
            Hex("CB 00 01 00 0C 00 09 02 7F 7F 38 06 08 00 05 00 00 08 00 00 69 FF") }));
    EXPECT_TRUE(Panel().frShowDisplay->isVisible());
    EXPECT_EQ(Panel().lblShowName->text(), u"News"_s);
    EXPECT_EQ(Panel().lblShowOutput->text(), u"Show Out"_s);
    EXPECT_EQ(Panel().lblShowSource->text(), u"Sat Rx  "_s); // the switcher's names are 8 long
    EXPECT_EQ(Lamp0(), LampGreen);

    peer.SetInputSilence(5, true);
    ASSERT_TRUE(WaitFor([] { return V.OutputSilence[10].SilenceState == 1; }));
    Tick();
    EXPECT_EQ(Lamp0(), LampRed);
    ASSERT_TRUE(WaitFor([] { return V.RelayStates[1] == 1; }));
    for (int tick = 0; tick < 3; ++tick)
        Tick(); // still silent, the relay latched: nothing more
    Spin(50);
    EXPECT_EQ(peer.Messages().count(LatchRelay2), 1);
    EXPECT_EQ(peer.RelayStates[1], 1);
    EXPECT_EQ(Rows(u"Loss Alarm Report On"_s), 1);

    // The status window: the downlink red, studio source 7 taken to show output 3.
    dialogScript.AnswerAs<frmShowSilenceStatus>([this](frmShowSilenceStatus& d) {
        EXPECT_EQ(Control<QLabel>(&d, "lblShow")->palette().color(QPalette::Window), QColor(255, 0, 0));
        Element<QCheckBox>(&d, "chkSource", 0)->click();
        Control<QPushButton>(&d, "cmdTake")->click();
        EXPECT_TRUE(WaitFor([this] { return peer.Routes[3] == 7; }));
        Control<QPushButton>(&d, "CmdClose")->click();
        return d.result();
    });
    MouseUp(Panel().frShowDisplay, Qt::LeftButton);
    EXPECT_EQ(V.ShowSilenceStatusOpen, FlagFalse);

    Control<QPushButton>(w.get(), "cmdCancel")->click();
    ASSERT_TRUE(WaitFor([] { return V.RelayStates[1] == 0; }));
    EXPECT_EQ(V.Shows[0].AlarmCancelled, FlagTrue);
    Tick();
    Spin(50);
    EXPECT_EQ(peer.RelayStates[1], 0); // cancelled: not latched again while still silent
    EXPECT_EQ(Lamp0(), LampRed);

    peer.SetInputSilence(5, false);
    ASSERT_TRUE(WaitFor([] { return V.OutputSilence[10].SilenceState == 0; }));
    Tick();
    EXPECT_EQ(Lamp0(), LampGreen);
    EXPECT_EQ(V.Shows[0].AlarmCancelled, FlagFalse);

    peer.Clear();
    At(QTime(12, 0, 1));
    Tick();
    ASSERT_TRUE(WaitFor([this] { return Routing().size() == 3; }));
    EXPECT_EQ(Routing(),
        (QList<QByteArray> { Hex("FE 00 00 7F 7F 0A 00 08 FF"), Hex("FE 00 00 7F 7F 0B 00 09 FF"),
            Hex("FE 00 00 7F 7F 0C 00 0A FF") }));
    EXPECT_TRUE(Panel().frShowDisplay->isHidden());
    EXPECT_EQ(V.ShowDisplaysLoaded, 0);
}

TEST_F(ShowsEndToEnd, RestartWithTheRelayLatchedAndNothingSilentReleasesIt)
{
    peer.RelayStates[1] = 1; // left latched before this run, reported before the relay names
    Start([] { return ImageComplete(16); });
    ASSERT_TRUE(WaitFor([] { return V.ActiveShowCount == 1; }));
    ASSERT_TRUE(WaitFor([this] { return peer.Messages().contains(ReleaseRelay2); }));
    EXPECT_TRUE(WaitFor([] { return V.RelayStates[1] == 0; }));
    EXPECT_EQ(Rows(u"Loss Alarm Report Off"_s), 1);
    EXPECT_EQ(Lamp0(), LampGreen);
}

} // namespace
