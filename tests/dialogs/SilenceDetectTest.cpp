// The silence-detect dialog: its lists, loading an output's detectors,
// Edit and Send with the frame on the wire, the device list's channel entry,
// and what it does when the link or the output is not there.

#include "dialogs/frmSilenceDetect.h"
#include "dialogs/SilenceDetectLists.h"
#include "records/Variables.h"
#include "support/FakeSwitcher.h"
#include "support/Input.h"
#include "support/SocketEnv.h"
#include "support/WindowProbe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Entry 0 is "Undefined" and entry e from 1 on stands for 21 - e dB, so entry 21 is 0 dB and entry
// 72 is -51 dB. In the time list the index is the number of seconds itself.
TEST(SilenceDetectLists, ThresholdAndTimeTexts)
{
    const QStringList thresholds = ThresholdTexts();
    ASSERT_EQ(thresholds.size(), 73);
    EXPECT_EQ(thresholds[0], u"Undefined"_s);
    EXPECT_EQ(thresholds[1], u"20 dB"_s);
    EXPECT_EQ(thresholds[21], u"0 dB"_s);
    EXPECT_EQ(thresholds[22], u"-1 dB"_s);
    EXPECT_EQ(thresholds[41], u"-20 dB"_s);
    EXPECT_EQ(thresholds[72], u"-51 dB"_s);
    const QStringList times = TimeTexts();
    ASSERT_EQ(times.size(), 501);
    EXPECT_EQ(times[0], u"0 Seconds"_s);
    EXPECT_EQ(times[500], u"500 Seconds"_s);
}

// Entry e has the code 1234 - 10 * e, and the way back is (1234 - code) / 10, rounded. 1219 gives
// 1.5 and 1209 gives 2.5, and both land on entry 2; 1216 gives 1.8, also entry 2. The range is
// checked on the code and not on the rounded result: 1225 would round to entry 1 but counts as
// "Undefined".
TEST(SilenceDetectLists, ThresholdCodesAndTheirEntries)
{
    const struct {
        int code;
        int entry;
    } rows[] = {
        { 1224, 1 },
        { 824, 41 },
        { 514, 72 },
        { 1024, 21 },
        // Between two codes: the nearest, halves to the even entry.
        { 1219, 2 },
        { 1209, 2 },
        { 1216, 2 },
        { 519, 72 },
        { 515, 72 },
        // Outside the list: "Undefined", never a mirrored code.
        { 1225, 0 },
        { 1300, 0 },
        { 2024, 0 },
        { 513, 0 },
        { 0, 0 },
        { -10, 0 },
        { 16383, 0 },
    };
    for (const auto& r : rows)
        EXPECT_EQ(ThresholdEntry(r.code), r.entry) << r.code;
    // Entry 0 and an entry past the end both give 16383, the value that stands for "Undefined".
    EXPECT_EQ(ThresholdCode(0), 16383);
    EXPECT_EQ(ThresholdCode(1), 1224);
    EXPECT_EQ(ThresholdCode(72), 514);
    EXPECT_EQ(ThresholdCode(73), 16383);
    // Each real entry must survive the trip to its code and back, or loading and sending would
    // shift a threshold.
    for (int e = 1; e <= 72; ++e)
        EXPECT_EQ(ThresholdEntry(ThresholdCode(e)), e);
}

// The first argument is the selected entry, the second the loaded value. A selection wins; with -1
// the loaded value goes out, but a threshold only if it is exactly a code of the list. 1000 is
// not, since its nearest entry, 23, has the code 1004. Times have no such check, so 600 passes
// although the list ends at 500.
TEST(SilenceDetectLists, ANoneSelectedListSendsTheLoadedValue)
{
    EXPECT_EQ(ThresholdToSend(-1, 824), 824);
    EXPECT_EQ(ThresholdToSend(-1, 1300), 16383);
    EXPECT_EQ(ThresholdToSend(-1, 1000), 16383); // shown as its nearest entry, not a code of the list
    EXPECT_EQ(ThresholdToSend(-1, 16383), 16383);
    EXPECT_EQ(ThresholdToSend(0, 824), 16383);
    EXPECT_EQ(ThresholdToSend(41, 1224), 824);
    EXPECT_EQ(TimeToSend(-1, 600), 600);
    EXPECT_EQ(TimeToSend(7, 600), 7);
}

// The last argument of BuildDeviceList is the stored device counted from 1, while DeviceToSend
// returns it counted from 0, or 16383 for no device. Relay and opto texts differ in where the
// space stands: "Bell [0002]" against "Bell[ 0002]".
TEST(SilenceDetectLists, DeviceEntriesAndThePlaceholder)
{
    const QVector<QString> relays { u"Alarm"_s, u"Bell"_s };
    const DeviceList relay = BuildDeviceList(DeviceRelay, relays, 2, 1);
    EXPECT_EQ(relay.Texts, (QStringList { u"Undefined"_s, u"Alarm [0001]"_s, u"Bell [0002]"_s }));
    EXPECT_EQ(relay.Placeholder, -1);
    EXPECT_EQ(BuildDeviceList(DeviceOpto, relays, 2, 0).Texts[2], u"Bell[ 0002]"_s);
    EXPECT_EQ(BuildDeviceList(DeviceNone, relays, 2, 1).Texts, QStringList { u"Undefined"_s });
    EXPECT_EQ(BuildDeviceList(DeviceMsgOnly, relays, 2, 1).Texts, QStringList { u"Undefined"_s });

    // Relay 10 of a switcher that names two: kept, and mapped back to itself.
    const DeviceList beyond = BuildDeviceList(DeviceRelay, relays, 2, 10);
    EXPECT_EQ(beyond.Texts.last(), u" [0010]"_s);
    EXPECT_EQ(DeviceEntryOf(beyond, 10), 3);
    EXPECT_EQ(DeviceIndexOf(beyond, 3), 10);
    // Entry 3 is the placeholder for relay 10, sent as 9. Entry 2 is relay 2, sent as 1. With
    // nothing selected the loaded relay 10 is sent, again as 9, unless the type takes no device.
    EXPECT_EQ(DeviceToSend(DeviceRelay, beyond, 3, 10), 9);
    EXPECT_EQ(DeviceToSend(DeviceRelay, beyond, 2, 10), 1);
    EXPECT_EQ(DeviceToSend(DeviceRelay, beyond, 0, 10), 16383);
    EXPECT_EQ(DeviceToSend(DeviceRelay, beyond, -1, 10), 9);
    EXPECT_EQ(DeviceToSend(DeviceMsgOnly, beyond, -1, 10), 16383);
    EXPECT_EQ(BuildDeviceList(DeviceOpto, relays, 2, 7).Texts.last(), u"[ 0007]"_s);

    // A count larger than the names: the names there are, and the rest as placeholders.
    const DeviceList shortNames = BuildDeviceList(DeviceRelay, relays, 5, 4);
    EXPECT_TRUE(shortNames.NamesShort);
    EXPECT_EQ(shortNames.Known, 2);
    EXPECT_EQ(shortNames.Texts.last(), u" [0004]"_s);
}

// The status is a pair of bits, 1 for silent and 2 for peak, and 3 joins both texts; the two
// spaces after the first text keep them apart. The number in the caption is the output's index
// plus one.
TEST(SilenceDetectLists, CaptionStatusAndFlags)
{
    EXPECT_EQ(SilenceDetectCaption(u"STUDIO B"_s, 11), u"Configure Silence Detect for STUDIO B [0012]"_s);
    EXPECT_EQ(SilenceStatusText(0), u""_s);
    EXPECT_EQ(SilenceStatusText(1), u"Channel is Silent.  "_s);
    EXPECT_EQ(SilenceStatusText(2), u"Peak Detected"_s);
    EXPECT_EQ(SilenceStatusText(3), u"Channel is Silent.  Peak Detected"_s);
    // 906 is 512 + 256 + 128 + 8 + 2: peak detector, silence detector, second association option,
    // action on, and the device type in the lowest bits.
    EXPECT_EQ(DetectFlagsOf(true, true, true, true, DeviceRelay), 906);
    EXPECT_EQ(DetectFlagsOf(false, false, false, false, DeviceMsgOnly), 1);
    EXPECT_EQ(DetectFlagsOf(true, false, false, true, DeviceOpto), 256 + 8 + 3);
}

// A switcher of 256 outputs with four relays and two optos.
class SilenceDialog : public SocketEnv {
protected:
    void SetUp() override
    {
        SocketEnv::SetUp();
        // The tables are sized and filled before the dialog is built, so it finds names and counts
        // in place.
        SizeDefaultSwitcher();
        V.OutputAlphas[11] = u"STUDIO B"_s;
        V.RelayAlphas = { u"Relay 1"_s, u"Relay 2"_s, u"Relay 3"_s, u"Relay 4"_s };
        V.RelayCount = 4;
        V.OptoAlphas = { u"Opto 1"_s, u"Opto 2"_s };
        V.OptoCount = 2;
        dialog = std::make_unique<frmSilenceDetect>();
        dialog->show();
    }
    void TearDown() override
    {
        // The dialog goes before the environment it works in is torn down; left to the member's
        // destructor, it would outlive that environment.
        dialog.reset();
        SocketEnv::TearDown();
    }
    // Loads output o and activates the dialog as a showing does.
    void Open(qint16 o, const OutputSilenceRecord& r)
    {
        // Numbers outside the table skip the write but still reach the dialog, which lets tests
        // open 256, -1 or 16383 through the same helper.
        if (o >= 0 && o < V.OutputSilence.size())
            V.OutputSilence[o] = r;
        dialog->UpdateSilenceDetectConfig(o);
        dialog->Form_Activate();
    }
    QComboBox* List(int k) const { return Element<QComboBox>(dialog.get(), "cmbDetect", k); }
    QCheckBox* Check(int k) const { return Element<QCheckBox>(dialog.get(), "chkDetect", k); }
    QRadioButton* Option(const char* name, int k) const
    {
        return Element<QRadioButton>(dialog.get(), name, k);
    }
    QPushButton* Ok() const { return Control<QPushButton>(dialog.get(), "cmdOk"); }
    QString Status() const { return Element<QLabel>(dialog.get(), "lblDetect", 5)->text(); }
    // isHidden tells whether the frame itself was hidden, without depending on whether its parents
    // are on screen.
    bool DeviceFrameShown() const { return !Element<QGroupBox>(dialog.get(), "frDetect", 5)->isHidden(); }
    int Checked(const char* name, int n) const
    {
        // Gives the first checked button of the group, or -1 when none is checked, so a group
        // without a choice fails the comparison with an expected index.
        for (int k = 0; k < n; ++k) {
            if (Option(name, k)->isChecked())
                return k;
        }
        return -1;
    }
    // Edit, then Send.
    void EditAndSend(const std::function<void()>& change = {})
    {
        // One button does both jobs: the first click unlocks, the second sends. The dialog must
        // therefore show "&Edit" on entry; if it already showed "Send", this click would send
        // before the change was made.
        Ok()->click();
        if (change)
            change();
        Ok()->click();
    }
    void Select(int k, const QString& text)
    {
        const int i = List(k)->findText(text);
        // A failed ASSERT leaves only this helper, and the calling test runs on with the old
        // selection.
        ASSERT_GE(i, 0) << text.toStdString();
        List(k)->setCurrentIndex(i);
        // Setting the index from code does not emit activated, so the user's choice is completed
        // by hand.
        Q_EMIT List(k)->activated(i);
    }

    std::unique_ptr<frmSilenceDetect> dialog;
};

// The arguments from flags to hold follow the order of the values in the sent frame, with the
// state last because it is not sent. Device numbers count from 0, so 2 is the third relay, and
// 16383 means none.
OutputSilenceRecord Detectors(qint16 flags, qint16 device, qint16 silence, qint16 detect, qint16 ret,
    qint16 peak, qint16 hold, quint8 state = 0)
{
    OutputSilenceRecord r;
    r.SilenceState = state;
    r.DetectFlags = flags;
    r.DeviceNumber = device;
    r.SilenceThreshold = silence;
    r.DetectTime = detect;
    r.ReturnTime = ret;
    r.PeakThreshold = peak;
    r.HoldTime = hold;
    return r;
}

// One dialog serves all rows in turn, so each load must also replace what the row before left
// behind, such as a hidden device frame or a time shown only as text. In the "unknown relay" row
// 1219 rounds to entry 2, hence "19 dB", and device 9 has no name, hence " [0010]".
TEST_F(SilenceDialog, LoadsTheOutputsDetectors)
{
    const struct {
        const char* what;
        OutputSilenceRecord r;
        QStringList texts; // lists 0 to 5 as shown
        int type, action, assoc;
        bool silence, peak, frame;
        QString status;
    } rows[] = {
        { "zeros", {},
            { u""_s, u"Undefined"_s, u"0 Seconds"_s, u"0 Seconds"_s, u"Undefined"_s, u"0 Seconds"_s }, 0, 0,
            0, false, false, false, u""_s },
        { "relay 3", Detectors(256 + 2, 2, 824, 8, 5, 1024, 0),
            { u"Relay 3 [0003]"_s, u"-20 dB"_s, u"8 Seconds"_s, u"5 Seconds"_s, u"0 dB"_s, u"0 Seconds"_s },
            2, 0, 0, true, false, true, u""_s },
        { "opto 2", Detectors(512 + 128 + 8 + 3, 1, 514, 500, 1, 1224, 30, 1),
            { u"Opto 2[ 0002]"_s, u"-51 dB"_s, u"500 Seconds"_s, u"1 Seconds"_s, u"20 dB"_s,
                u"30 Seconds"_s },
            3, 1, 1, false, true, true, u"Channel is Silent.  "_s },
        { "beyond the lists", Detectors(256 + 512 + 1, 16383, 1300, 600, 501, 16383, 9999, 3),
            { u""_s, u"Undefined"_s, u"600 Seconds"_s, u"501 Seconds"_s, u"Undefined"_s, u"9999 Seconds"_s },
            1, 0, 0, true, true, false, u"Channel is Silent.  Peak Detected"_s },
        { "unknown relay", Detectors(2 + 8, 9, 1219, 0, 0, 513, 0, 2),
            { u" [0010]"_s, u"19 dB"_s, u"0 Seconds"_s, u"0 Seconds"_s, u"Undefined"_s, u"0 Seconds"_s }, 2,
            1, 0, false, false, true, u"Peak Detected"_s },
        { "unknown opto", Detectors(3, 5, 16383, 0, 0, 16383, 0),
            { u"[ 0006]"_s, u"Undefined"_s, u"0 Seconds"_s, u"0 Seconds"_s, u"Undefined"_s, u"0 Seconds"_s },
            3, 0, 0, false, false, true, u""_s },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Open(11, row.r);
        EXPECT_EQ(dialog->windowTitle(), u"Configure Silence Detect for STUDIO B [0012]"_s);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(List(k)->currentText(), row.texts[k]) << "cmbDetect" << k;
        EXPECT_EQ(Checked("OptDeviceType", 4), row.type);
        EXPECT_EQ(Checked("OptAction", 2), row.action);
        EXPECT_EQ(Checked("OptAssoc", 2), row.assoc);
        EXPECT_EQ(Check(0)->isChecked(), row.silence);
        EXPECT_EQ(Check(1)->isChecked(), row.peak);
        EXPECT_EQ(DeviceFrameShown(), row.frame);
        EXPECT_EQ(Status(), row.status);
        // A load puts the button back to "&Edit", whatever it showed before.
        EXPECT_EQ(Ok()->text(), u"&Edit"_s);
        EXPECT_TRUE(Ok()->isEnabled());
        EXPECT_EQ(List(1)->count(), 73);
        EXPECT_EQ(List(2)->count(), 501);
    }
    // Times the list cannot show stay as text, with no entry selected; nothing is logged.
    Open(11, rows[3].r);
    EXPECT_EQ(List(2)->currentIndex(), -1);
    EXPECT_EQ(List(5)->currentIndex(), -1);
    EXPECT_TRUE(ErrorLog().isEmpty());
}

TEST_F(SilenceDialog, DeviceListOfEachType)
{
    Open(11, Detectors(2, 2, 824, 8, 5, 1024, 0));
    // DeviceListIndex counts from 1 with 0 for "Undefined", so stored device 2 becomes 3, which is
    // also its position in the list.
    EXPECT_EQ(V.DeviceListIndex, 3);
    QStringList texts;
    for (int i = 0; i < List(0)->count(); ++i)
        texts << List(0)->itemText(i);
    EXPECT_EQ(texts,
        (QStringList { u"Undefined"_s, u"Relay 1 [0001]"_s, u"Relay 2 [0002]"_s, u"Relay 3 [0003]"_s,
            u"Relay 4 [0004]"_s }));
    // The type buttons are locked until Edit, and click() on a disabled button does nothing.
    Ok()->click();
    Option("OptDeviceType", 3)->click();
    // "Undefined", the two optos and one placeholder for number 3.
    EXPECT_EQ(List(0)->count(), 4);
    EXPECT_EQ(List(0)->currentIndex(), 3); // opto 3 is not there: its placeholder
    EXPECT_EQ(List(0)->currentText(), u"[ 0003]"_s);
    Option("OptDeviceType", 2)->click(); // back to Relay: the same number
    EXPECT_EQ(List(0)->currentText(), u"Relay 3 [0003]"_s);
    // Msg Only takes no device: only "Undefined" remains, unselected, and the frame is hidden.
    Option("OptDeviceType", 1)->click();
    EXPECT_EQ(List(0)->count(), 1);
    EXPECT_EQ(List(0)->currentIndex(), -1);
    EXPECT_FALSE(DeviceFrameShown());
}

TEST_F(SilenceDialog, OpensReadOnlyAndEditUnlocks)
{
    Open(11, Detectors(256 + 2, 2, 824, 8, 5, 1024, 0));
    // The checks run while the dialog is open in Exec below, so they see the state a user meets on
    // opening.
    dialogScript.AnswerAs<frmSilenceDetect>([this](frmSilenceDetect& d) {
        for (int k = 0; k < 6; ++k)
            EXPECT_FALSE(List(k)->isEnabled()) << k;
        EXPECT_FALSE(Check(0)->isEnabled());
        EXPECT_FALSE(Option("OptDeviceType", 0)->isEnabled());
        EXPECT_FALSE(Option("OptAction", 1)->isEnabled());
        EXPECT_FALSE(Option("OptAssoc", 1)->isEnabled());
        EXPECT_TRUE(Ok()->isEnabled());
        Ok()->click();
        EXPECT_EQ(Ok()->text(), u"Send"_s);
        // The peak detector is off: its two lists stay locked.
        const bool enabled[] = { true, true, true, true, false, false };
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(List(k)->isEnabled(), enabled[k]) << k;
        EXPECT_TRUE(Check(1)->isEnabled());
        EXPECT_TRUE(Option("OptAssoc", 1)->isEnabled());
        Control<QPushButton>(&d, "CmdClose")->click();
        return d.result();
    });
    EXPECT_EQ(Modal::Exec(*dialog), int(QDialog::Rejected));
    // Close after Edit: nothing stored, nothing sent.
    EXPECT_TRUE(socket.written.isEmpty());
    EXPECT_EQ(V.OutputSilence[11].DetectFlags, 256 + 2);
}

TEST_F(SilenceDialog, SendPutsTheSettingsOnTheWire)
{
    Open(11, Detectors(0, 0, 0, 0, 0, 0, 0, 1));
    // The type is chosen before the device: with type 0 the list has no relay entries, and Select
    // would not find "Relay 3 [0003]".
    EditAndSend([this] {
        Check(0)->click();
        Check(1)->click();
        Option("OptDeviceType", 2)->click();
        Select(0, u"Relay 3 [0003]"_s);
        Option("OptAssoc", 1)->click();
        Option("OptAction", 1)->click();
        Select(1, u"-20 dB"_s);
        Select(2, u"8 Seconds"_s);
        Select(3, u"5 Seconds"_s);
        Select(4, u"0 dB"_s);
        Select(5, u"2 Seconds"_s);
    });
    // Each value travels as two bytes of seven bits, low part first: 906 = 7 * 128 + 10 gives 0A
    // 07, 824 = 6 * 128 + 56 gives 38 06, and 1024 gives 00 08. 0B 00 is output 11. 74 is the sum
    // of the bytes between CB and itself, and FF ends the frame.
    EXPECT_EQ(socket.writes,
        QList<QByteArray> { Hex("CB 00 01 00 0B 00 0A 07 02 00 38 06 08 00 05 00 00 08 02 00 74 FF") });
    const OutputSilenceRecord& r = V.OutputSilence[11];
    EXPECT_EQ(r.DetectFlags, 906);
    EXPECT_EQ(r.DeviceNumber, 2);
    EXPECT_EQ(r.SilenceThreshold, 824);
    EXPECT_EQ(r.PeakThreshold, 1024);
    EXPECT_EQ(r.HoldTime, 2);
    // The state is not part of the frame, and Send must leave the loaded one in place.
    EXPECT_EQ(r.SilenceState, 1);
    // Back to Edit, the controls still unlocked; another Send needs Edit first.
    EXPECT_EQ(Ok()->text(), u"&Edit"_s);
    EXPECT_TRUE(List(1)->isEnabled());
    EXPECT_TRUE(Option("OptDeviceType", 0)->isEnabled());
    Ok()->click();
    EXPECT_EQ(Ok()->text(), u"Send"_s);
    // The click before this one only switched to Send mode, so there is still a single write.
    EXPECT_EQ(socket.writes.size(), 1);
}

// Send rebuilds every value from the controls, so opening, editing and sending without a change
// must give back what was loaded, apart from values the lists cannot express. Peak threshold 1000
// shows as entry 23 and goes out as 1004; 1300 becomes 16383. The "zeros" row has no device type,
// so its device 0 goes out as 16383 too.
TEST_F(SilenceDialog, SendingWithoutChangesKeepsWhatWasLoaded)
{
    using namespace SwitcherFrames;
    const struct {
        const char* what;
        OutputSilenceRecord loaded;
        OutputSilenceRecord sent;
    } rows[] = {
        { "relay 3", Detectors(256 + 2, 2, 824, 8, 5, 1024, 0), Detectors(256 + 2, 2, 824, 8, 5, 1024, 0) },
        { "opto 1", Detectors(512 + 128 + 8 + 3, 0, 514, 500, 0, 1224, 7),
            Detectors(512 + 128 + 8 + 3, 0, 514, 500, 0, 1224, 7) },
        { "relay beyond the names", Detectors(2, 9, 824, 8, 5, 1024, 0),
            Detectors(2, 9, 824, 8, 5, 1024, 0) },
        { "times beyond the list", Detectors(1, 16383, 824, 600, 501, 1024, 16383),
            Detectors(1, 16383, 824, 600, 501, 1024, 16383) },
        // Thresholds outside the list go as "Undefined"; one between codes as its entry.
        { "thresholds", Detectors(256, 16383, 1300, 8, 5, 1000, 0),
            Detectors(256, 16383, 16383, 8, 5, 1004, 0) },
        { "zeros", {}, Detectors(0, 16383, 16383, 0, 0, 16383, 0) },
        // Msg Only keeps no device.
        { "msg only", Detectors(1, 3, 824, 8, 5, 1024, 0), Detectors(1, 16383, 824, 8, 5, 1024, 0) },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Forgets the frame of the row before, since the comparison below expects exactly one.
        socket.writes.clear();
        Open(11, row.loaded);
        EditAndSend();
        const OutputSilenceRecord& s = row.sent;
        // The same start as in the frame written out byte by byte in the test above: a zero byte,
        // 1, then the output number.
        QByteArray data = QByteArray(1, char(0)) + Pair(1) + Pair(11);
        for (int v : { s.DetectFlags, s.DeviceNumber, s.SilenceThreshold, s.DetectTime, s.ReturnTime,
                 s.PeakThreshold, s.HoldTime })
            data += Pair(v);
        EXPECT_EQ(socket.writes, QList<QByteArray> { Frame(0xCB, data) });
        EXPECT_EQ(V.OutputSilence[11].DeviceNumber, s.DeviceNumber);
    }
}

// Every row starts from relay 3 with the silence detector on. Types 0 and 1 drop the device to
// 16383, while a change from relay to opto keeps number 2 even though only two optos have names.
// In the last row unticking removes 256 from the flags, leaving 2, yet the threshold of 724 chosen
// before is still stored.
TEST_F(SilenceDialog, EditedChoicesAreStored)
{
    const struct {
        const char* what;
        std::function<void()> change;
        qint16 flags, device, silence, peak;
    } rows[] = {
        { "relay to none", [this] { Option("OptDeviceType", 0)->click(); }, 256, 16383, 824, 1024 },
        { "msg only", [this] { Option("OptDeviceType", 1)->click(); }, 256 + 1, 16383, 824, 1024 },
        { "undefined device", [this] { Select(0, u"Undefined"_s); }, 256 + 2, 16383, 824, 1024 },
        { "opto keeps the number", [this] { Option("OptDeviceType", 3)->click(); }, 256 + 3, 2, 824, 1024 },
        { "threshold ends",
            [this] {
                Select(1, u"-51 dB"_s);
                Select(4, u"20 dB"_s);
            },
            256 + 2, 2, 514, 1224 },
        { "undefined thresholds",
            [this] {
                Select(1, u"Undefined"_s);
                Select(4, u"Undefined"_s);
            },
            256 + 2, 2, 16383, 16383 },
        // Unticked: its lists lock at once, and their choices are still sent.
        { "silence off",
            [this] {
                Select(1, u"-30 dB"_s);
                Check(0)->click();
                EXPECT_FALSE(List(1)->isEnabled());
                EXPECT_FALSE(List(3)->isEnabled());
            },
            2, 2, 724, 1024 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Loaded afresh for each row, because the Send of the row before has overwritten the
        // stored record.
        Open(11, Detectors(256 + 2, 2, 824, 8, 5, 1024, 0));
        EditAndSend(row.change);
        const OutputSilenceRecord& r = V.OutputSilence[11];
        EXPECT_EQ(r.DetectFlags, row.flags);
        EXPECT_EQ(r.DeviceNumber, row.device);
        EXPECT_EQ(r.SilenceThreshold, row.silence);
        EXPECT_EQ(r.PeakThreshold, row.peak);
    }
}

// Text that is not a whole entry counts as no selection, and the value loaded for that list is
// sent instead. "7 Secondsx" must not be read as 7, and "Relay" must not pick the first relay.
TEST_F(SilenceDialog, AListTypedOverSendsTheLoadedValue)
{
    Open(11, Detectors(256 + 512 + 2, 2, 824, 600, 5, 1300, 3));
    EditAndSend([this] {
        List(1)->setEditText(u"-2x"_s);
        List(2)->setEditText(u"abc"_s);
        List(3)->setEditText(u"7 Secondsx"_s);
        List(4)->setEditText(u"loud"_s);
        List(0)->setEditText(u"Relay"_s);
    });
    const OutputSilenceRecord& r = V.OutputSilence[11];
    EXPECT_EQ(r.SilenceThreshold, 824);
    EXPECT_EQ(r.DetectTime, 600);
    EXPECT_EQ(r.ReturnTime, 5);
    EXPECT_EQ(r.PeakThreshold, 16383); // stored 1300: not a code of the list
    EXPECT_EQ(r.HoldTime, 3);
    EXPECT_EQ(r.DeviceNumber, 2);
}

TEST_F(SilenceDialog, TypedEntriesInTheLists)
{
    Open(11, Detectors(256 + 2, 2, 824, 8, 5, 1024, 0));
    Ok()->click();
    // The device list takes a channel number.
    List(0)->setFocus();
    // Selecting the old text first makes the typed digit replace it rather than join it.
    List(0)->lineEdit()->selectAll();
    Type(List(0), u"4"_s);
    Key(List(0), Qt::Key_Return, u"\r"_s);
    EXPECT_EQ(List(0)->currentText(), u"Relay 4 [0004]"_s);
    // The typed 4 is the relay's number counted from 1, the same count that DeviceListIndex uses.
    EXPECT_EQ(V.DeviceListIndex, 4);
    List(0)->lineEdit()->selectAll();
    Type(List(0), u"5"_s); // beyond the four relays: back to the stored one
    Key(List(0), Qt::Key_Return, u"\r"_s);
    EXPECT_EQ(List(0)->currentText(), u"Relay 4 [0004]"_s);
    List(0)->lineEdit()->selectAll();
    Type(List(0), u"2"_s);
    Leave(List(0)); // leaving the box acts as Enter
    EXPECT_EQ(V.DeviceListIndex, 2);
    // The letter alone selects "Undefined" at once, with no Enter. This choice stands until Send,
    // which is why the stored device is 16383 at the end.
    Type(List(0), u"u"_s);
    EXPECT_EQ(List(0)->currentIndex(), 0);
    EXPECT_EQ(V.DeviceListIndex, 0);

    // Keys on the other lists are theirs: "u" is a letter in the box, Enter adds no entry
    // and presses no button; a whole entry's text selects it.
    List(1)->setFocus();
    List(1)->lineEdit()->selectAll();
    Type(List(1), u"u-30"_s);
    Key(List(1), Qt::Key_Return, u"\r"_s);
    EXPECT_EQ(List(1)->count(), 73);
    EXPECT_EQ(List(1)->currentText(), u"u-30"_s);
    EXPECT_EQ(Ok()->text(), u"Send"_s);
    List(1)->lineEdit()->selectAll();
    Type(List(1), u"-30 dB"_s);
    Key(List(1), Qt::Key_Return, u"\r"_s);
    // -30 dB is entry 21 + 30 = 51.
    EXPECT_EQ(List(1)->currentIndex(), 51);
    List(3)->setFocus();
    // The arrow key moves one entry on from the loaded 5 seconds, and the ReturnTime of 6 below
    // shows that the move counts as a choice.
    Key(List(3), Qt::Key_Down);
    EXPECT_EQ(List(3)->currentText(), u"6 Seconds"_s);
    EXPECT_EQ(List(3)->count(), 501);
    // None of the keys so far, Enter included, may have sent anything; the click that follows is
    // the first Send.
    EXPECT_TRUE(socket.writes.isEmpty());
    Ok()->click();
    EXPECT_EQ(V.OutputSilence[11].SilenceThreshold, 724);
    EXPECT_EQ(V.OutputSilence[11].ReturnTime, 6);
    EXPECT_EQ(V.OutputSilence[11].DeviceNumber, 16383);
}

// The image takes the new settings only once the frame has gone out. With the link down the stored
// threshold stays at 824, the error is logged, and the dialog stays in Send mode with the edit
// kept.
TEST_F(SilenceDialog, SendWithTheLinkDownIsAnErrorNotASuccess)
{
    const OutputSilenceRecord before = Detectors(256 + 2, 2, 824, 8, 5, 1024, 0);
    Open(11, before);
    socket.connected = false;
    EditAndSend([this] { Select(1, u"-30 dB"_s); });
    EXPECT_TRUE(socket.written.isEmpty());
    EXPECT_EQ(V.OutputSilence[11].SilenceThreshold, 824);
    EXPECT_TRUE(ErrorLog().contains("Error Sending Silence Detect Configuration"))
        << ErrorLog().toStdString();
    EXPECT_EQ(Ok()->text(), u"Send"_s);
    // Once the link is back the same Send goes.
    socket.connected = true;
    // A single click is enough, because the failed attempt did not go back to "&Edit". The
    // threshold chosen earlier, 724, now goes out.
    Ok()->click();
    EXPECT_EQ(socket.writes.size(), 1);
    EXPECT_EQ(V.OutputSilence[11].SilenceThreshold, 724);
    EXPECT_EQ(Ok()->text(), u"&Edit"_s);

    // Having no socket at all must end in the same logged error as a socket that is not connected.
    // The log still holds the first one, hence the count of 2.
    SetSwitcherSocket(nullptr);
    EditAndSend();
    EXPECT_EQ(ErrorLog().count("Error Sending Silence Detect Configuration"), 2);
}

// 16383 asks for the output shown last. That memory outlives the dialog object: the newly built
// dialog below still opens output 11. The first check has to come before any real output is
// opened, or it would not show the first one.
TEST_F(SilenceDialog, TheOutputShownLastAndOutputsOutsideTheImage)
{
    // Before any other opening, Setup's 16383 shows the first output.
    Open(16383, {});
    EXPECT_EQ(dialog->windowTitle(), u"Configure Silence Detect for Out 0001 [0001]"_s);
    Open(11, Detectors(2, 2, 824, 8, 5, 1024, 0));
    dialog = std::make_unique<frmSilenceDetect>();
    dialog->UpdateSilenceDetectConfig(16383);
    EXPECT_EQ(dialog->windowTitle(), u"Configure Silence Detect for STUDIO B [0012]"_s);
    EXPECT_EQ(List(0)->currentText(), u"Relay 3 [0003]"_s);

    // Output 257 of a switcher of 256: logged, and nothing to edit or send.
    for (const qint16 o : { qint16(256), qint16(-1) }) {
        // 256 is the first index past the end and -1 lies before the start. Each logs one error,
        // empties the lists and disables the button.
        Open(o, {});
        EXPECT_EQ(dialog->windowTitle(), u"Configure Silence Detect"_s);
        EXPECT_FALSE(Ok()->isEnabled());
        EXPECT_EQ(List(1)->count(), 0);
    }
    EXPECT_EQ(ErrorLog().count("Error Display Silence Detect"), 2);

    // The switcher's table shrinks under an open dialog: Send sends nothing.
    Open(11, Detectors(2, 2, 824, 8, 5, 1024, 0));
    Ok()->click();
    // Only the count is lowered here while the record table keeps its size, so Send has to check
    // the output against the count again and not rely on the check made on opening.
    V.SwitcherOutputCount = 8;
    Ok()->click();
    EXPECT_TRUE(socket.written.isEmpty());
    EXPECT_FALSE(Ok()->isEnabled());
    EXPECT_EQ(ErrorLog().count("Error Display Silence Detect"), 3);
}

// The count promises six relays but only four have names. Device 4 is relay 5, inside the count
// yet without a name, so it is shown as a placeholder and the mismatch is logged once.
TEST_F(SilenceDialog, ANameTableShorterThanItsCountIsLoggedAndLoadingGoesOn)
{
    V.RelayCount = 6; // four names
    Open(11, Detectors(256 + 2, 4, 824, 8, 5, 1024, 0, 1));
    // "Undefined", the four names and one placeholder for the stored relay; relay 6 gets no entry.
    EXPECT_EQ(List(0)->count(), 6);
    EXPECT_EQ(List(0)->currentText(), u" [0005]"_s);
    EXPECT_EQ(List(2)->currentText(), u"8 Seconds"_s);
    EXPECT_EQ(Status(), u"Channel is Silent.  "_s);
    EXPECT_EQ(ErrorLog().count("Error Display Silence Detect"), 1);
    EditAndSend();
    // Sending the placeholder gives back the stored number, so a missing name does not lose the
    // device.
    EXPECT_EQ(V.OutputSilence[11].DeviceNumber, 4);
}

// Saves the dialog before and after Edit. The test checks only that both images could be written,
// not what they show.
TEST_F(SilenceDialog, Screenshot)
{
    // Both detectors, the action and both status texts are on, so that as much of the dialog as
    // possible is visible. Peak threshold 1184 is 1024 + 160, shown as 16 dB.
    Open(11, Detectors(256 + 512 + 128 + 8 + 2, 2, 824, 8, 5, 1184, 30, 3));
    // Saving an image does not create missing directories, so the path is made first.
    QDir().mkpath(QStringLiteral(QM_SCREENSHOT_DIR));
    const QString readOnly = QStringLiteral(QM_SCREENSHOT_DIR "/silence-detect-read-only.png");
    EXPECT_TRUE(dialog->grab().save(readOnly)) << readOnly.toStdString();
    Ok()->click();
    const QString path = QStringLiteral(QM_SCREENSHOT_DIR "/silence-detect.png");
    EXPECT_TRUE(dialog->grab().save(path)) << path.toStdString();
}

} // namespace
