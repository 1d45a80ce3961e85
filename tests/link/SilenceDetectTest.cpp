/*
 * Drives the silence detection link both ways. Received CB frames go through ReceiveSilenceDetect,
 * which updates V.OutputSilence, clears request bits in V.PendingReq4 and, for state changes,
 * writes activity lines and resets panel alarms. The sending functions are checked byte by byte on
 * the fake socket. In the frames outputs count from 0, while panels and log lines count from 1, so
 * output 5 appears as [0006].
 */
#include "HandlerEnv.h"
#include "link/SilenceDetect.h"
#include "records/Logs.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

constexpr qint32 ConfigBit = 0x40, StatusBit = 0x80;

class SilenceDetect : public HandlerEnv {
protected:
    void SetUp() override
    {
        HandlerEnv::SetUp();
        // Both requests start as pending, so a test can see which one a frame answers.
        V.PendingReq4 = ConfigBit | StatusBit;
        V.OutputAlphas[5] = QStringLiteral("N");
    }
    // One state-change report for output o (from 0) with status byte st.
    static QByteArray Report(int o, int st)
    {
        QByteArray f = Hex("CB 0A 01 00");
        // Numbers travel as two bytes of seven bits, low part first: 128 is 00 01 and 824 is 38
        // 06, since 56 + 6 * 128 = 824.
        AppendPair(f, o);
        f.append(char(st));
        FinishFrame(f);
        return f;
    }
    // True for exactly one UpdateStatus call and nothing else, so a repeated redraw fails too.
    bool StatusAsked() const { return recorder.calls == QStringList { u"UpdateStatus"_s }; }
};

TEST_F(SilenceDetect, SilenceReportForAPanel)
{
    Panels({ Panel(6) });
    // A cancelled alarm goes back to normal when the state changes.
    V.Outputs[0].AlarmState = AlarmStateCancelled;
    ReceiveSilenceDetect(Hex("CB 0A 01 00 05 00 01 11 FF"));
    EXPECT_EQ(V.OutputSilence[5].SilenceState, 1);
    EXPECT_EQ(V.Outputs[0].AlarmState, AlarmStateNormal);
    EXPECT_EQ(ActivityLines(), QStringList { u"N [0006] Silence Alarm Status ON!"_s });
    EXPECT_TRUE(ReadFile(QStringLiteral("EventLog.txt")).contains("N [0006] Silence Alarm Status ON!"));
    EXPECT_TRUE(StatusAsked());
    EXPECT_EQ(V.PendingReq4, ConfigBit | StatusBit); // state changes answer no request
}

TEST_F(SilenceDetect, EachReportChangesOnlyItsOwnBit)
{
    struct Case {
        quint8 before;
        int status;
        quint8 after;
        const char* line;
    };
    // Bit 6 of the status picks the state bit, and bit 0 is its new value. So 0x41 sets the second
    // bit (1 becomes 3) and 0x40 clears it (3 becomes 1). The text follows the resulting state: 1
    // gives ON, 0 gives OFF, while 2 and 3 leave the bare name.
    const Case cases[] = {
        { 0, 0x01, 1, "N [0006] Silence Alarm Status ON!" },
        { 1, 0x00, 0, "N [0006] Silence Alarm Status OFF!" },
        { 1, 0x41, 3, "N [0006]" },
        { 3, 0x40, 1, "N [0006] Silence Alarm Status ON!" },
        { 2, 0x01, 3, "N [0006]" },
        { 3, 0x00, 2, "N [0006]" },
        { 2, 0x40, 0, "N [0006] Silence Alarm Status OFF!" },
        { 0, 0x3F, 1, "N [0006] Silence Alarm Status ON!" }, // bits other than 0 and 6 unused
        { 1, 0x01, 1, nullptr }, // no change: no line
        { 3, 0x41, 3, nullptr },
        { 0, 0x40, 0, nullptr },
    };
    Panels({ Panel(6) });
    for (const Case& c : cases) {
        // Lines of the case before would otherwise be counted in this one.
        ActivityRows().setStringList({});
        V.OutputSilence[5].SilenceState = c.before;
        V.Outputs[0].AlarmState = AlarmStateCancelled;
        ReceiveSilenceDetect(Report(5, c.status));
        EXPECT_EQ(V.OutputSilence[5].SilenceState, c.after) << int(c.before) << " " << c.status;
        EXPECT_EQ(ActivityLines(), c.line ? QStringList { QString::fromLatin1(c.line) } : QStringList {})
            << int(c.before) << " " << c.status;
        EXPECT_EQ(V.Outputs[0].AlarmState, c.line ? AlarmStateNormal : AlarmStateCancelled);
    }
}

TEST_F(SilenceDetect, OutputOnNoPanelChangesWithoutALine)
{
    Panels({ Panel(7), Panel(6) });
    // Panel(6) then sits in a slot beyond the count, so the state is still stored but no line is
    // written.
    V.OutputCount = 1; // the second slot is not in use
    ReceiveSilenceDetect(Hex("CB 0A 01 00 05 00 01 11 FF"));
    EXPECT_EQ(V.OutputSilence[5].SilenceState, 1);
    EXPECT_TRUE(ActivityLines().isEmpty());
    EXPECT_EQ(V.Outputs[1].AlarmState, AlarmStateNormal);
    EXPECT_TRUE(StatusAsked());
}

TEST_F(SilenceDetect, EveryPanelOfTheOutputWritesItsOwnName)
{
    V.SwitcherInputCount = 3;
    V.InputAlphas = { u"Mic"_s, u"Line"_s, u"Sat"_s };
    // With two sources routed the name comes from the first, input 2, "Sat".
    V.Crosspoints[5].SourceCount = 2;
    V.Crosspoints[5].Sources[0] = 2;
    OutputRecord off = Panel(6, DisplayCustomLabel, QStringLiteral("Studio"));
    // An inactive panel still gets its line and has its alarm reset.
    off.Active = FlagFalse;
    off.AlarmState = AlarmStateCancelled;
    Panels({ Panel(6), Panel(9), Panel(6, DisplayActiveSource), off });
    ReceiveSilenceDetect(Hex("CB 0A 01 00 05 00 01 11 FF"));
    EXPECT_EQ(ActivityLines(),
        (QStringList { u"N [0006] Silence Alarm Status ON!"_s, u"Sat [0006] Silence Alarm Status ON!"_s,
            u"Studio [0006] Silence Alarm Status ON!"_s }));
    EXPECT_EQ(V.Outputs[3].AlarmState, AlarmStateNormal);
}

TEST_F(SilenceDetect, ActiveSourceNamesThatCannotBeHad)
{
    V.SwitcherInputCount = 2;
    V.InputAlphas = { u"Mic"_s, u"Line"_s };
    // The leftover source 1 would read "Line" if SourceCount were not looked at first.
    V.Crosspoints[5].Sources[0] = 1; // nothing routed: SourceCount 0
    V.Crosspoints[6].SourceCount = 1;
    V.Crosspoints[6].Sources[0] = 2; // beyond the input table
    Panels({ Panel(6, DisplayActiveSource), Panel(7, DisplayActiveSource) });
    ReceiveSilenceDetect(Framed("CB 0A 02 00 05 00 01 06 00 01"));
    EXPECT_EQ(ActivityLines(),
        (QStringList { u"-Off- [0006] Silence Alarm Status ON!"_s, u"Uknown [0007] Silence Alarm Status ON!"_s }));
}

TEST_F(SilenceDetect, StateChangesBeyondTheSwitcherAreSkipped)
{
    V.SwitcherOutputCount = 2; // the image still has 257 entries
    // Three reports, for outputs 128, 1 and 16383. The first is beyond the two outputs and is
    // skipped without stopping the one after it.
    ReceiveSilenceDetect(Framed("CB 0A 03 00 00 01 01 01 00 01 7F 7F 01"));
    EXPECT_EQ(V.OutputSilence[0].SilenceState, 0); // output 128
    EXPECT_EQ(V.OutputSilence[128].SilenceState, 0);
    EXPECT_EQ(V.OutputSilence[1].SilenceState, 1);
    EXPECT_TRUE(StatusAsked());

    V.SwitcherOutputCount = 1; // only the first entry is looked at
    ReceiveSilenceDetect(Framed("CB 0A 02 00 00 00 01 00 00 01"));
    EXPECT_EQ(V.OutputSilence[0].SilenceState, 1);
}

// Builds a configuration for N outputs from S on, with the count ahead of the start. Each value
// names its place: output 250, field 3 gives 2503, so a swapped field or output shows at once.
QByteArray ConfigFrame(int S, int N)
{
    QByteArray f = Hex("CB 00");
    AppendPair(f, N);
    AppendPair(f, S);
    for (int i = 0; i < N; ++i) {
        for (int field = 1; field <= 7; ++field)
            AppendPair(f, (S + i) * 10 + field);
    }
    FinishFrame(f);
    return f;
}

TEST_F(SilenceDetect, ConfigurationOfTheOutputsThatExist)
{
    // The frame has no field for the state, so this 3 must survive the configuration.
    V.OutputSilence[250].SilenceState = 3;
    // Covers outputs 250 to 259, of which the switcher has those up to 255; the rest must be left
    // out without refusing the frame.
    ReceiveSilenceDetect(ConfigFrame(250, 10));
    const OutputSilenceRecord& r = V.OutputSilence[250];
    EXPECT_EQ(r.SilenceState, 3);
    EXPECT_EQ(r.DetectFlags, 2501);
    EXPECT_EQ(r.DeviceNumber, 2502);
    EXPECT_EQ(r.SilenceThreshold, 2503);
    EXPECT_EQ(r.DetectTime, 2504);
    EXPECT_EQ(r.ReturnTime, 2505);
    EXPECT_EQ(r.PeakThreshold, 2506);
    EXPECT_EQ(r.HoldTime, 2507);
    EXPECT_EQ(V.OutputSilence[255].HoldTime, 2557);
    EXPECT_EQ(V.OutputSilence[256].DetectFlags, 0); // an image entry, not a switcher output
    // The configuration answers its own request and leaves the status request open.
    EXPECT_EQ(V.PendingReq4, StatusBit);
    EXPECT_TRUE(StatusAsked());
    EXPECT_TRUE(ActivityLines().isEmpty());
}

TEST_F(SilenceDetect, StateBlockWithoutLines)
{
    Panels({ Panel(6), Panel(256) });
    V.Outputs[0].AlarmState = AlarmStateCancelled;
    // The start 7D 01 is 125 + 128 = 253. Here a byte is the whole state, so 2 and 3 are stored as
    // they come, and the fourth one, for output 256, is dropped.
    ReceiveSilenceDetect(Framed("CB 0B 04 00 7D 01 01 02 03 01")); // outputs 253 to 256
    EXPECT_EQ(V.OutputSilence[253].SilenceState, 1);
    EXPECT_EQ(V.OutputSilence[254].SilenceState, 2);
    EXPECT_EQ(V.OutputSilence[255].SilenceState, 3);
    EXPECT_EQ(V.OutputSilence[256].SilenceState, 0);
    // Output 5 is on a panel and does change, yet a block answers a request: it writes no line and
    // leaves the cancelled alarm alone.
    ReceiveSilenceDetect(Framed("CB 0B 01 00 05 00 01"));
    EXPECT_EQ(V.OutputSilence[5].SilenceState, 1);
    EXPECT_TRUE(ActivityLines().isEmpty());
    EXPECT_EQ(V.Outputs[0].AlarmState, AlarmStateCancelled);
    EXPECT_EQ(V.PendingReq4, ConfigBit);
    EXPECT_EQ(recorder.calls, (QStringList { u"UpdateStatus"_s, u"UpdateStatus"_s }));
}

TEST_F(SilenceDetect, RefusedFramesChangeNothing)
{
    QByteArray badSum = Hex("CB 0A 01 00 05 00 01 12 FF");
    struct Case {
        const char* what;
        QByteArray frame;
        const char* message;
    };
    // Apart from the first, the frames are closed by Framed, so they get past the checksum and
    // fail on length or sub-type. The sub-types are named in decimal: 12 is 0C.
    const Case cases[] = {
        { "checksum", badSum, "Check Sum Error" },
        { "sub-type 12", Framed("CB 0C 01 00 05 00 01"), "Message Length Error" },
        { "sub-type 10 long", Framed("CB 0A 01 00 05 00 01 00"), "Message Length Error" },
        { "sub-type 0 short", Framed("CB 00 01 00 05 00 01 00"), "Message Length Error" },
        { "sub-type 11 short", Framed("CB 0B 02 00 05 00 01"), "Message Length Error" },
        { "no count", Framed("CB 0A 01"), "Message Length Error" },
    };
    for (const Case& c : cases) {
        // A fresh log for every case, so that an earlier message cannot satisfy a later check.
        QFile::remove(PathOf(QStringLiteral("Errorlog.txt")));
        ReceiveSilenceDetect(c.frame);
        const QByteArray log = ErrorLog();
        EXPECT_TRUE(log.contains(c.message)) << c.what;
        EXPECT_TRUE(log.contains("Silence Detect")) << c.what;
    }
    EXPECT_EQ(V.OutputSilence[5].SilenceState, 0);
    EXPECT_EQ(V.PendingReq4, ConfigBit | StatusBit);
    EXPECT_TRUE(recorder.calls.isEmpty());
}

TEST_F(SilenceDetect, MissingImageEntryIsReported)
{
    V.OutputSilence.resize(4); // count and table disagree
    // Six states for four entries: the first four are stored, then the fifth fails. The request
    // stays pending and no redraw is asked for.
    ReceiveSilenceDetect(Framed("CB 0B 06 00 00 00 01 01 01 01 01 01"));
    EXPECT_EQ(V.OutputSilence[3].SilenceState, 1); // taken before the error
    EXPECT_TRUE(ErrorLog().contains("Error Receiving Silence Detect"));
    EXPECT_EQ(V.PendingReq4 & StatusBit, StatusBit);
    EXPECT_TRUE(recorder.calls.isEmpty());
}

TEST_F(SilenceDetect, SendOneOutputsConfiguration)
{
    // The record's order is not the frame's: device number 3 stands sixth here but goes out
    // second, after the flags 0x30A (0A 06). The state 1 is not sent.
    V.OutputSilence[4] = OutputSilenceRecord { 1, 0x30A, 824, 8, 5, 3, 1004, 2 };
    SendSilenceDetectConfig(0, 4, 1);
    // The bytes between CB and the checksum add up to 0xD8, of which the low seven bits, 0x58, are
    // sent.
    EXPECT_EQ(socket.writes,
        QList<QByteArray> { Hex("CB 00 01 00 04 00 0A 06 03 00 38 06 08 00 05 00 6C 07 02 00 58 FF") });
    EXPECT_EQ(socket.writes.value(0).size(), 22);

    socket.writes.clear();
    // With 1 as the first argument nothing is written.
    SendSilenceDetectConfig(1, 4, 1);
    EXPECT_TRUE(socket.writes.isEmpty());
}

TEST_F(SilenceDetect, ConfigurationThatCannotBeSent)
{
    V.OutputSilence[4].DetectFlags = -1;
    struct Case {
        qint16 first, count;
    };
    // In turn: a negative field, a negative start, a range whose second output 257 is past the
    // last image index 256, and a negative count. Nothing may be written, not even part of a
    // frame.
    const Case cases[] = { { 4, 1 }, { -1, 1 }, { 256, 2 }, { 0, -1 } };
    for (const Case& c : cases) {
        QFile::remove(PathOf(QStringLiteral("Errorlog.txt")));
        SendSilenceDetectConfig(0, c.first, c.count);
        EXPECT_TRUE(ErrorLog().contains("Error Sending Silence Detect Configuration")) << c.first;
    }
    EXPECT_TRUE(socket.written.isEmpty());
}

TEST_F(SilenceDetect, SendPoolOutputConfiguration)
{
    SilenceOutRecord e;
    e.Output = 12;
    e.Threshold = 824;
    e.DetectTime = 8;
    e.ReturnTime = 5;
    // An empty entry in front shows that the argument is an index into the pool, not an output
    // number.
    V.SilenceOuts = { SilenceOutRecord {}, e };
    V.SilenceOutCount = 2;
    SendSilenceOutConfig(1);
    // Output, threshold and times come from the entry. The test sets none of the others: flags
    // 0x109 (09 02), device 16383 (7F 7F), peak 1024 (00 08) and hold time 0.
    EXPECT_EQ(socket.writes,
        QList<QByteArray> { Hex("CB 00 01 00 0C 00 09 02 7F 7F 38 06 08 00 05 00 00 08 00 00 69 FF") });
    // Sending leaves the image alone, although the frame carried flags for output 12.
    EXPECT_EQ(V.OutputSilence[12].DetectFlags, 0);

    for (qint16 bad : { qint16(2), qint16(-1) }) {
        QFile::remove(PathOf(QStringLiteral("Errorlog.txt")));
        SendSilenceOutConfig(bad);
        EXPECT_TRUE(ErrorLog().contains("Error Sending Silence Detect Configuration")) << bad;
    }
    EXPECT_EQ(socket.writes.size(), 1);
}

} // namespace
