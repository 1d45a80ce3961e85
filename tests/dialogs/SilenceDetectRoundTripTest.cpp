// The silence-detect dialog against the simulated switcher over loopback
// TCP: after the handshake the dialog shows what the switcher holds, Send
// reaches the switcher, and the switcher's report brings the new settings
// back into the switcher image.

#include "dialogs/frmSilenceDetect.h"
#include "link/Connection.h"
#include "link/Decoder.h"
#include "link/Sending.h"
#include "link/TcpSocketWrench.h"
#include "records/Variables.h"
#include "support/SimulatedSwitcher.h"
#include "support/TestEnv.h"
#include "support/WindowProbe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Wires a simulated peer to the link over a real socket. SetUp only starts the connection; the
// handshake traffic is read and decoded later, while RunLinkUntil waits, so a test has to call
// that before it looks at V.
class SilenceRoundTrip : public TestEnv {
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        SizeDefaultSwitcher();
        V.ServerIP = u"127.0.0.1"_s;
        V.ServerPort = peer.Port();
        socket.OnConnect = [] { V.Connected = FlagTrue; };
        // Drains the socket until Read returns nothing, so bytes beyond the announced count also
        // reach V.RecvBuffer. With a count of 0 it still asks for one byte.
        socket.OnRead = [this](qint16 count) {
            for (QByteArray part = socket.Read(count + 1); !part.isEmpty(); part = socket.Read(count + 1))
                V.RecvBuffer.append(part);
        };
        SetSwitcherSocket(&socket);
        ConnectToSwitcher();
    }
    void TearDown() override
    {
        // The socket is a member of this fixture, so the link must let go of it before the fixture
        // is destroyed.
        SetSwitcherSocket(nullptr);
        TestEnv::TearDown();
    }
    // Runs the link, decoding what arrives, until cond holds.
    static bool RunLinkUntil(const std::function<bool()>& cond)
    {
        return WaitFor([&] {
            // One pass may decode only part of the buffer, so it repeats while the size keeps
            // changing. An incomplete message leaves the size as it was, which ends the loop until
            // more bytes arrive; the -1 lets the first pass run.
            for (qsizetype before = -1; !V.RecvBuffer.isEmpty() && V.RecvBuffer.size() != before;) {
                before = V.RecvBuffer.size();
                ProcessReceiveBuffer();
            }
            return cond();
        });
    }

    // Declared before the socket, so it is destroyed after it.
    SimulatedSwitcher peer { 8, 8, 4 };
    TcpSocketWrench socket;
};

TEST_F(SilenceRoundTrip, SentSettingsComeBackInTheSwitchersReport)
{
    ASSERT_TRUE(
        RunLinkUntil([] { return V.SwitcherOutputCount == 8 && V.PendingReq1 == 0 && V.PendingReq4 == 0; }));
    // 0x109 is 256 + 8 + 1: silence detector, action on, Msg Only.
    ASSERT_EQ(V.OutputSilence[5].DetectFlags, 0x109);
    // Drops the handshake's messages, so that the count of 0xCB below is Send's alone.
    peer.Clear();

    frmSilenceDetect dialog;
    dialog.UpdateSilenceDetectConfig(5);
    // Set up before Exec, which blocks until the dialog closes.
    dialogScript.AnswerAs<frmSilenceDetect>([](frmSilenceDetect& d) {
        EXPECT_TRUE(d.windowTitle().endsWith(u" [0006]"_s)) << d.windowTitle().toStdString();
        const auto list = [&d](int k) { return Element<QComboBox>(&d, "cmbDetect", k); };
        EXPECT_EQ(list(1)->currentText(), u"-20 dB"_s);
        EXPECT_EQ(list(2)->currentText(), u"8 Seconds"_s);
        auto* ok = Control<QPushButton>(&d, "cmdOk");
        ok->click();
        Element<QRadioButton>(&d, "OptDeviceType", 2)->click();
        list(0)->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, which Qt reserves for a user's choice, so it is
        // emitted by hand.
        Q_EMIT list(0)->activated(2);
        list(1)->setCurrentIndex(list(1)->findText(u"-30 dB"_s));
        list(2)->setCurrentIndex(12);
        Element<QCheckBox>(&d, "chkDetect", 1)->click();
        ok->click();
        Control<QPushButton>(&d, "CmdClose")->click();
        return d.result();
    });
    Modal::Exec(dialog);

    // Forget what the dialog wrote: what follows comes from the switcher.
    const quint8 state = V.OutputSilence[5].SilenceState;
    V.OutputSilence[5] = OutputSilenceRecord {};
    V.OutputSilence[5].SilenceState = state;
    // The blank record has flags of 0, so any other value shows that the report has been decoded.
    ASSERT_TRUE(RunLinkUntil([] { return V.OutputSilence[5].DetectFlags != 0; }));

    const int flags = 256 + 512 + 8 + 2; // both detectors, action on, Relay
    ASSERT_EQ(peer.MessagesOf(0xCB).size(), 1);
    const SimulatedSwitcher::Detector& held = peer.Detectors[5];
    EXPECT_EQ(held.Flags, flags);
    EXPECT_EQ(held.Device, 1);
    // A code is 1024 plus ten times the dB value: 1024 - 300 = 724.
    EXPECT_EQ(held.Threshold, 724);
    EXPECT_EQ(held.DetectTime, 12);
    const OutputSilenceRecord& r = V.OutputSilence[5];
    EXPECT_EQ(r.DetectFlags, flags);
    EXPECT_EQ(r.DeviceNumber, 1);
    EXPECT_EQ(r.SilenceThreshold, 724);
    EXPECT_EQ(r.DetectTime, 12);
    // The script left the return time, peak threshold and hold time alone, so they keep their
    // values from the handshake.
    EXPECT_EQ(r.ReturnTime, 5);
    EXPECT_EQ(r.PeakThreshold, 1024);
    EXPECT_EQ(r.HoldTime, 0);
    EXPECT_EQ(r.SilenceState, state);
    EXPECT_EQ(V.OutputSilence[4].DetectFlags, 0x109); // its neighbours untouched

    // The next opening shows the switcher's report.
    dialog.UpdateSilenceDetectConfig(UndefinedChannel);
    EXPECT_EQ(Element<QComboBox>(&dialog, "cmbDetect", 0)->currentText().right(6), u"[0002]"_s);
    EXPECT_EQ(Element<QComboBox>(&dialog, "cmbDetect", 1)->currentText(), u"-30 dB"_s);
    EXPECT_TRUE(ErrorLog().isEmpty()) << ErrorLog().toStdString();
}

} // namespace
