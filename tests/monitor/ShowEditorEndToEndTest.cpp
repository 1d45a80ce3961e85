// The show editor's OK over a running main window and loopback TCP: a show
// that went on air while the editor was open keeps its pool output and its
// alarm, a removed on-air show has its pool outputs cleared on the wire, and
// an on-air show whose threshold changed gets its monitor made anew.

#include "dialogs/frmShows.h"
#include "LoopbackFixture.h"
#include "records/Clock.h"
#include "records/ShowsFile.h"
#include "records/Variables.h"
#include "support/Input.h"
#include "support/ShowRecords.h"
#include "support/WindowProbe.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// On air on Mondays of 2025 from start to 12:00:00, with the new-show
// silence settings and no studio source.
ShowRecord Show(const QString& title, const char* start, qint16 downlink)
{
    ShowRecord s = MakeShow(title, downlink);
    s.StartTime = QString::fromLatin1(start);
    return s;
}

class ShowEditorEndToEnd : public LoopbackFixture {
protected:
    ShowEditorEndToEnd()
        : LoopbackFixture(16, 16, 4)
    {
    }
    void SetUp() override
    {
        LoopbackFixture::SetUp();
        Clock::Set([this] { return now; });
        WriteConfig(peer.Port(), { 1 }, 2);
        // Dropped and Louder are on air at the start, Kept goes on air at 10:00:30.
        SetShows({ Show(u"Dropped"_s, "08:00:00", 3), Show(u"Kept"_s, "10:00:30", 2),
            Show(u"Louder"_s, "08:00:00", 4) });
        for (int o : { 10, 11, 12, 13 }) {
            SilenceOutRecord e;
            e.Output = qint16(o);
            V.SilenceOuts << e;
        }
        V.SilenceOutCount = 4;
        WriteShowsFile();
        ResetVariables();
    }
    // Clears of a pool output (from 0) that the switcher got.
    int Clears(int output) const
    {
        using namespace SwitcherFrames;
        return int(peer.MessagesOf(0xFE).count(Frame(0xFE, Pair(0) + Pair(16383) + Pair(output))));
    }

    QDateTime now { QDate(2025, 6, 2), QTime(10, 0, 0) }; // a Monday
};

TEST_F(ShowEditorEndToEnd, OkKeepsWhatWentOnAirAndRemakesWhatChanged)
{
    Start([] { return ImageComplete(16); });
    ASSERT_TRUE(WaitFor([this] { return V.ActiveShowCount == 2 && peer.Routes[10] == 3 && peer.Routes[11] == 4; }));

    dialogScript.AnswerAs<frmShows>([this](frmShows& d) {
        EXPECT_EQ(Control<QGroupBox>(&d, "frNav")->title(), u"1 of 3"_s);
        // The poll timer goes on under the editor: Kept goes on air.
        now = QDateTime(QDate(2025, 6, 2), QTime(10, 0, 30));
        EXPECT_TRUE(WaitFor([this] { return V.ActiveShowCount == 3 && peer.Routes[12] == 2; }));

        Control<QPushButton>(&d, "cmdRemove")->click(); // Dropped
        EXPECT_EQ(Control<QLineEdit>(&d, "txtShowTitle")->text(), u"Kept"_s);
        Control<QPushButton>(&d, "cmdEnd")->click();
        Control<QPushButton>(&d, "cmdEdit")->click();
        auto* threshold = Element<QComboBox>(&d, "cmbDetect", 1);
        Choose(threshold, threshold->findText(u"-30 dB"_s));
        peer.Clear();
        Control<QPushButton>(&d, "cmdOk")->click();
        return d.result();
    });
    Control<QAction>(w.get(), "mnuShowSetup")->trigger();
    ASSERT_EQ(dialogScript.shown.size(), 1);
    ASSERT_EQ(V.ShowCount, 2);
    EXPECT_EQ(V.Shows[0].Title, u"Kept"_s);

    // Dropped's output is cleared; Louder's too, then it is taken anew with
    // the new threshold onto the first free output.
    ASSERT_TRUE(WaitFor([this] { return peer.Routes[10] == 4 && peer.Detectors[10].Threshold == 724; }));
    EXPECT_EQ(Clears(10), 1);
    EXPECT_EQ(Clears(11), 1);
    EXPECT_EQ(peer.Routes[11], -1);
    EXPECT_EQ(V.Shows[1].DownlinkMonitorOutput, 10);

    // Kept keeps output 12, untouched on the wire, and its silence still latches the relay.
    EXPECT_EQ(Clears(12), 0);
    EXPECT_EQ(peer.Routes[12], 2);
    EXPECT_EQ(V.Shows[0].DownlinkMonitorOutput, 12);
    EXPECT_EQ(V.ActiveShows, (QVector<qint16> { 0, 1 }));
    peer.SetInputSilence(2, true);
    EXPECT_TRUE(WaitFor([this] { return peer.RelayStates[1] == 1; }));
    EXPECT_EQ(V.Shows[0].DownlinkAlarm, 1);

    // The file holds the two shows.
    const QByteArray file = ReadFile(u"ZALShows.dat"_s);
    ASSERT_GE(file.size(), 4);
    EXPECT_EQ(file.left(4), Hex("01 00 02 00"));
    EXPECT_TRUE(file.contains("Kept"));
    EXPECT_FALSE(file.contains("Dropped"));
}

} // namespace
