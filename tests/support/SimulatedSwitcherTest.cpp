// The simulated switcher over loopback TCP, seen from a bare client: silence
// that follows inputs through the routes, and what the monitor's commands do.

#include "support/FakeSwitcher.h"
#include "support/SimulatedSwitcher.h"
#include "support/TestEnv.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

using SwitcherFrames::Frame;
using SwitcherFrames::Pair;

// Stands in for the monitor: sends bytes, cuts what comes back into frames.
class Client {
public:
    // connectToHost returns at once; a test has to wait on Connected() before it relies on the
    // link.
    explicit Client(quint16 port) { socket.connectToHost(QHostAddress::LocalHost, port); }
    bool Connected()
    {
        return WaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; });
    }
    void Send(const QByteArray& bytes)
    {
        socket.write(bytes);
        // Hands the bytes to the system now instead of on a later turn of the event loop.
        socket.flush();
    }
    // The next n frames, or fewer when they do not come.
    QList<QByteArray> Next(int n)
    {
        // Counts without taking, so bytes that have come so far stay in the buffer for the next
        // look while the wait goes on.
        WaitFor([&] { return Split(false).size() >= n; }, 2000);
        // Takes the complete frames out of the buffer, also when fewer than n came; a test then
        // fails on its comparison instead of hanging.
        QList<QByteArray> frames = Split(true);
        return frames.mid(0, n);
    }
    // Frames that came within ms.
    QList<QByteArray> Within(int ms)
    {
        Spin(ms);
        return Split(true);
    }

private:
    // Cuts the buffer after each FF, which stays on its frame as the last byte. With 81 64 64 FF
    // CB 0A buffered it gives one frame, from ends at 4, and CB 0A waits for its rest to arrive.
    QList<QByteArray> Split(bool take)
    {
        buffer += socket.readAll();
        QList<QByteArray> frames;
        qsizetype from = 0;
        for (qsizetype end; (end = buffer.indexOf(char(0xFF), from)) >= 0; from = end + 1)
            frames << buffer.mid(from, end + 1 - from);
        // Without take the buffer keeps its frames, and the next call finds them again.
        if (take)
            buffer.remove(0, from);
        return frames;
    }
    QTcpSocket socket;
    QByteArray buffer;
};

// Each test gets its own switcher with a client already connected and the opening type request
// already read, so the frames it sees are those it caused.
class Simulator : public ::testing::Test {
protected:
    void SetUp() override
    {
        peer.OnMonitorCommand = [this](const QString& line) { told << line; };
        ASSERT_TRUE(client.Connected());
        // The switcher sends its type request on connection. Left unread, it would be the first
        // frame in the test's own Next.
        ASSERT_EQ(client.Next(1), QList<QByteArray>{Hex("81 64 64 FF")});
    }
    // The map as the peer builds it at the time of the call, so call it after the route has
    // changed.
    QByteArray Map(int output) const { return peer.CrosspointMap(output, 1); }

    // With 16 outputs on 10 inputs, outputs 10 to 15 start on inputs 0 to 5; input 4 therefore
    // feeds outputs 4 and 14 from the start.
    SimulatedSwitcher peer {10, 16, 2};  // output k fed by input k mod 10
    // Must stay below peer: its initializer asks peer for the port, and it is destroyed before the
    // switcher it is connected to.
    Client client {peer.Port()};
    QStringList told;
};

// The state-change report for a single output: sub-type 10, a count of 1, the output from 0, then
// its state. Report(9, 1) is CB 0A 01 00 09 00 01 15 FF, where 15 is the sum of the bytes between
// CB and itself.
QByteArray Report(int output, int state)
{
    return Frame(0xCB, QByteArray(1, char(10)) + Pair(1) + Pair(output) + char(state));
}

TEST_F(Simulator, SilentInputSilencesEveryOutputItFeedsInOneReport)
{
    // Moves output 9 off input 9, so that input 4 feeds 4, 9 and 14. The map this sends is read
    // before the silence is set, leaving the report as the next frame.
    peer.Route(9, 4);
    ASSERT_EQ(client.Next(1), QList<QByteArray>{Map(9)});

    EXPECT_EQ(peer.SetInputSilence(4, true), (QVector<int>{4, 9, 14}));
    // A count of 3, then number and state for each output, in rising order of output.
    EXPECT_EQ(client.Next(1), QList<QByteArray>{Hex("CB 0A 03 00 04 00 01 09 00 01 0E 00 01 2B FF")});
    for (int o = 0; o < 16; ++o)
        EXPECT_EQ(peer.States[o], o == 4 || o == 9 || o == 14 ? 1 : 0) << o;

    EXPECT_TRUE(peer.SetInputSilence(4, true).isEmpty());  // no change, no report
    EXPECT_TRUE(client.Within(50).isEmpty());

    EXPECT_EQ(peer.SetInputSilence(4, false), (QVector<int>{4, 9, 14}));
    EXPECT_EQ(client.Next(1), QList<QByteArray>{Hex("CB 0A 03 00 04 00 00 09 00 00 0E 00 00 28 FF")});
    EXPECT_EQ(peer.States[9], 0);

    EXPECT_TRUE(peer.SetInputSilence(10, true).isEmpty());  // beyond the inputs
    EXPECT_TRUE(peer.SetInputSilence(-1, true).isEmpty());
    EXPECT_TRUE(client.Within(50).isEmpty());
}

// Each case builds its own switcher with inputs 3 and 5 silent, so no route or silence carries
// over from the case before.
TEST_F(Simulator, SilenceFollowsTheNewRoute)
{
    struct Case {
        const char* what;
        int from, to;  // inputs; -1 clears the output
        bool outputSetSilent;
        int report;  // state change sent after the map; -1 none
    };
    const Case cases[] = {
        {"audio to silent input", 1, 3, false, 1},
        {"silent to audio input", 3, 1, false, 0},
        {"silent to silent input", 3, 5, false, -1},
        {"audio to audio input", 1, 2, false, -1},
        {"cleared from silent input", 3, -1, false, 0},
        {"output set silent itself", 1, 3, true, -1},
    };
    const int output = 6;
    for (const Case& c : cases) {
        SimulatedSwitcher s(8, 8, 1);
        s.SetInputSilence(3, true);
        s.SetInputSilence(5, true);
        s.Route(output, c.from);
        if (c.outputSetSilent)
            s.SetSilence(output, true);
        // Connects after the silences and the first route are set, so their reports and map are
        // not among the frames counted below.
        Client monitor(s.Port());
        ASSERT_TRUE(monitor.Connected());
        ASSERT_EQ(monitor.Next(1).size(), 1);  // type request

        // Route returns true just when the output's silence changes, which is also when a report
        // follows the map.
        EXPECT_EQ(s.Route(output, c.to), c.report >= 0) << c.what;
        // Built after Route, so that it shows the new input.
        QList<QByteArray> expected {s.CrosspointMap(output, 1)};
        if (c.report >= 0)
            expected << Report(output, c.report);
        EXPECT_EQ(monitor.Next(int(expected.size())), expected) << c.what;
        EXPECT_TRUE(monitor.Within(30).isEmpty()) << c.what;
        // With no report expected, the state must still agree with Silent(): 1 for silent to
        // silent input, 0 for audio to audio.
        EXPECT_EQ(s.States[output] & 1, c.report >= 0 ? c.report : s.Silent(output) ? 1 : 0) << c.what;
    }
}

TEST_F(Simulator, SetSilenceReportsEveryTimeAndKeepsThePeakBit)
{
    peer.SetSilence(2, true);
    peer.SetSilence(2, true);
    EXPECT_EQ(client.Next(2), (QList<QByteArray>{Report(2, 1), Report(2, 1)}));

    // Bit 1 is set by hand. Silence on makes 2 into 3 and silence off makes it 2 again, while the
    // reports carry the silence bit alone, 1 and then 0.
    peer.States[3] = 2;  // peak alarm
    peer.SetSilence(3, true);
    EXPECT_EQ(peer.States[3], 3);
    peer.SetSilence(3, false);
    EXPECT_EQ(peer.States[3], 2);
    EXPECT_EQ(client.Next(2), (QList<QByteArray>{Report(3, 1), Report(3, 0)}));

    // Audio back on the output itself while its input is silent: still silent.
    peer.SetInputSilence(4, true);
    // Input 4 feeds outputs 4 and 14, yet this is one frame.
    ASSERT_EQ(client.Next(1).size(), 1);
    peer.SetSilence(4, true);
    peer.SetSilence(4, false);
    // The second report says 1 as well, because its state comes from Silent() and the input is
    // still silent.
    EXPECT_EQ(client.Next(2), (QList<QByteArray>{Report(4, 1), Report(4, 1)}));
    EXPECT_TRUE(peer.Silent(4));
    EXPECT_EQ(peer.States[4], 1);
}

TEST_F(Simulator, MonitorCommandsAreTakenAndTold)
{
    // Makes the first take below turn output 9 silent; its own report is read off before the cases
    // start.
    peer.SetInputSilence(4, true);
    client.Next(1);
    struct Case {
        const char* sent;
        const char* told;
        QList<QByteArray> answer;
    };
    // Lists both relays, number then state: relay 0 latched, relay 1 released.
    const QByteArray latched = Frame(0xF7, Hex("28 02 00 00 00 01 01 00 00"));
    // The cases run in order on one switcher: the clear needs the first take, and the release
    // follows the latch. Numbers in the frames count from 0 and in the told lines from 1, and go
    // as two 7-bit halves, low half first: threshold 824 is 38 06, 6 * 128 + 56.
    const Case cases[] = {
        {"FE 04 00 04 00 09 00 11 FF", "monitor took input 5 to output 10; output 10 now silent",
         {Hex("F6 04 01 00 09 00 01 00 00 04 00 00 00 13 FF"), Report(9, 1)}},
        {"FE 04 00 06 00 0A 00 14 FF", "monitor took input 7 to output 11",
         {Hex("F6 04 01 00 0A 00 01 00 00 06 00 00 00 16 FF")}},
        {"FE 00 00 7F 7F 09 00 07 FF", "monitor cleared output 10; output 10 has audio again",
         {Hex("F6 04 01 00 09 00 00 00 00 0E FF"), Report(9, 0)}},
        {"FE 44 00 00 00 00 00 44 FF", "monitor latched relay 1", {latched}},
        {"FE 40 00 00 00 00 00 40 FF", "monitor released relay 1", {Frame(0xF7, Hex("28 02 00 00 00 00 01 00 00"))}},
        {"CB 00 01 00 0C 00 09 02 7F 7F 38 06 08 00 05 00 00 08 00 00 69 FF",
         "monitor set the silence detector of output 13: threshold -20 dB, detect 8 s, return 5 s",
         {Hex("CB 00 01 00 0C 00 09 02 7F 7F 38 06 08 00 05 00 00 08 00 00 69 FF")}},
    };
    for (const Case& c : cases) {
        told.clear();
        client.Send(Hex(c.sent));
        EXPECT_EQ(client.Next(int(c.answer.size())), c.answer) << c.sent;
        EXPECT_TRUE(client.Within(30).isEmpty()) << c.sent;
        EXPECT_EQ(told, QStringList{QLatin1String(c.told)}) << c.sent;
    }
    EXPECT_EQ(peer.Routes[10], 6);
    EXPECT_EQ(peer.Routes[9], -1);
    EXPECT_EQ(peer.Detectors[12].Threshold, 824);
    EXPECT_EQ(peer.Detectors[12].Flags, 0x109);
}

// The pool frames the monitor sends for a show on air (pool outputs 10, 11
// and 12 from 0, downlink input 5, studio 7 and 8), then silence on the
// downlink's input: the downlink's pool output reports it.
TEST_F(Simulator, ShowOnAirFollowsItsDownlink)
{
    // Inputs 5, 7 and 8 go to outputs 10, 11 and 12; the three maps that answer are read before
    // the silence is set.
    for (const char* take : {"FE 04 00 05 00 0A 00 13 FF", "FE 04 00 07 00 0B 00 16 FF", "FE 04 00 08 00 0C 00 18 FF"})
        client.Send(Hex(take));
    ASSERT_EQ(client.Next(3).size(), 3);
    EXPECT_EQ(peer.Routes.mid(10, 3), (QVector<int>{5, 7, 8}));
    told.clear();

    // Outputs 5 and 15 are on input 5 from the start, output 10 through the take above.
    EXPECT_EQ(peer.SetInputSilence(5, true), (QVector<int>{5, 10, 15}));
    EXPECT_EQ(client.Next(1), QList<QByteArray>{Frame(0xCB, Hex("0A 03 00 05 00 01 0A 00 01 0F 00 01"))});
    EXPECT_TRUE(told.isEmpty());  // the simulator's own change, not the monitor's
    EXPECT_EQ(peer.States.mid(10, 3), (QVector<int>{1, 0, 0}));
}

} // namespace
