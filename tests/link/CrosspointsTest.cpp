/*
 * Feeds whole frames to the handlers for crosspoint maps and relay reports and checks the stored
 * image, the pending request bits, the recorded display calls and the error log. A handler clears
 * its bit in PendingReq1 only when it takes a frame, so a bit still set means the request is open.
 * Much of the file is about order: maps and relay reports can arrive before the name tables that
 * fix the size of the image, and must then be repeated or kept. The last tests cover the opposite
 * direction, the frames sent to change a crosspoint.
 */
#include "HandlerEnv.h"
#include "link/Connection.h"
#include "link/Crosspoints.h"
#include "link/NameTables.h"

#include <QFile>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Bits of PendingReq1: 0x80 stands for an outstanding map, 0x10000 for outstanding relay states.
constexpr qint32 MapBit = 0x80, RelayStatesBit = 0x10000;

class Crosspoints : public HandlerEnv {
protected:
    void SetUp() override
    {
        HandlerEnv::SetUp();
        // Both requests are open at the start, so a test can see that a handler clears its own bit
        // and leaves the other.
        V.PendingReq1 = MapBit | RelayStatesBit;
    }
    bool MapTaken() const
    {
        // The list must match exactly: a taken map updates the outputs once and makes no other
        // recorded call.
        return (V.PendingReq1 & MapBit) == 0 && recorder.calls == QStringList { u"UpdateOutputs"_s };
    }
};

TEST_F(Crosspoints, PlainMapOfOneOutput)
{
    // Leftovers of an earlier map, which the new one must overwrite.
    V.Crosspoints[5].MapByte = 9;
    V.Crosspoints[5].ExtCount = 3;
    // After the table byte 04 come the number of outputs (1), the first output (5), its number of
    // entries (1), its map byte (0) and one entry of source 2 and parameter 0. The checksum is 04
    // + 01 + 05 + 01 + 02 = 0D.
    ProcessCrosspointMap(Hex("F6 04 01 00 05 00 01 00 00 02 00 00 00 0D FF"));
    const CrosspointRecord& x = V.Crosspoints[5];
    EXPECT_EQ(x.SourceCount, 1);
    EXPECT_EQ(x.Sources[0], 2);
    EXPECT_EQ(x.ParamA[0], 0);
    EXPECT_EQ(x.MapByte, 0);
    EXPECT_EQ(x.ExtCount, 0);
    EXPECT_TRUE(MapTaken());
    EXPECT_EQ(V.PendingReq1, RelayStatesBit);
}

TEST_F(Crosspoints, FlaggedEntriesGoToTheExtendedFields)
{
    // Type 10 with flag bytes; output 3: a flagged entry, then a plain one.
    ProcessCrosspointMap(Framed("F6 4A 01 00 03 00 02 00 05  0A 11 00 12 00 13 00  00 21 00 22 00 23 00"));
    const CrosspointRecord& x = V.Crosspoints[3];
    EXPECT_EQ(x.SourceCount, 2);
    // SourceCount counts both kinds of entry, ExtCount only the flagged ones. Flagged entries are
    // stored from index 1, plain ones from index 0 whatever stood before them, so the second entry
    // lands in Sources[0].
    EXPECT_EQ(x.ExtCount, 1);
    EXPECT_EQ(x.MapByte, 5);
    EXPECT_EQ(x.ExtSources[1], 0x11);
    EXPECT_EQ(x.ExtParamA[1], 0x12);
    EXPECT_EQ(x.ExtParamB[1], 0x13);
    EXPECT_EQ(x.Sources[0], 0x21);
    EXPECT_EQ(x.ParamA[0], 0x22);
    EXPECT_EQ(x.ParamB[0], 0x23);
    EXPECT_TRUE(MapTaken());
}

TEST_F(Crosspoints, SeveralOutputsAndAnEmptyOne)
{
    V.Crosspoints[1].Sources[0] = 44;
    V.Crosspoints[1].SourceCount = 1;
    // Outputs 0 to 2 of a two-word map: 1 entry, none, 2 entries.
    ProcessCrosspointMap(
        Framed("F6 00 03 00 00 00  01 00 00 07 00 00 00  00 00 00  02 00 01 08 00 01 00 09 01 02 00"));
    EXPECT_EQ(V.Crosspoints[0].Sources[0], 7);
    EXPECT_EQ(V.Crosspoints[1].SourceCount, 0);
    // An output without entries only gets its count set to 0; the old source stays in the array,
    // so the arrays mean something only up to their counts.
    EXPECT_EQ(V.Crosspoints[1].Sources[0], 44);
    EXPECT_EQ(V.Crosspoints[2].SourceCount, 2);
    EXPECT_EQ(V.Crosspoints[2].MapByte, 1);
    // The pair 09 01 is 9 + 1 * 128 = 137.
    EXPECT_EQ(V.Crosspoints[2].Sources[1], 137);
    EXPECT_EQ(V.Crosspoints[2].ParamA[1], 2);
    EXPECT_TRUE(MapTaken());
}

// A two-word map of outputs first .. first + count - 1, output o fed by
// input o + 1.
QByteArray MapOf(int first, int count)
{
    QByteArray f = Hex("F6 04");
    AppendPair(f, count);
    AppendPair(f, first);
    for (int o = first; o < first + count; ++o) {
        // One entry for this output, then a map byte of 0.
        f += Hex("01 00 00");
        AppendPair(f, o + 1);
        AppendPair(f, 0);
    }
    FinishFrame(f);
    return f;
}

// An output name table of n names.
QByteArray OutputNames(int n)
{
    return AlphaFrame(20, 1, 0, QStringList(n, u"O"_s));
}

TEST_F(Crosspoints, MapBeyondTheImageMakesRecordsForTheNamesToCome)
{
    // Set while an output name table is outstanding. With it the image may grow for a map that
    // reaches too far; without it the image keeps its 256 records.
    constexpr qint32 NamesBit = 0x200;
    struct Case {
        const char* what;
        QByteArray map;
        qint32 pending;
        qsizetype records;
        bool taken;
    };
    // Records are made up to first + count, so 280 + 5 gives 285, but no further than 16383, where
    // 16000 + 1000 is cut off. Growing does not take the map: its request stays pending.
    const Case cases[] = {
        { "names to come", MapOf(0, 300), MapBit | NamesBit, 300, false },
        { "starting beyond the image", MapOf(280, 5), MapBit | NamesBit, 285, false },
        { "the most outputs a pair names", MapOf(16000, 1000), MapBit | NamesBit, 16383, false },
        { "no names to come", MapOf(0, 300), MapBit, 256, false },
        { "inside the image", MapOf(10, 2), MapBit | NamesBit, 256, true },
    };
    for (const Case& c : cases) {
        // Earlier cases change the size of the image, so each one starts again from 256 records.
        SizeAsAtStartUp();
        V.PendingReq1 = c.pending;
        ProcessCrosspointMap(c.map);
        EXPECT_EQ(V.Crosspoints.size(), c.records) << c.what;
        EXPECT_EQ(V.PendingReq1 & MapBit, c.taken ? 0 : MapBit) << c.what;
        if (c.records > 256) {
            EXPECT_EQ(V.Crosspoints.last().SourceCount, 0) << c.what << ": made, not filled";
        }
    }
}

// The switcher answers the handshake with its map before its names: the
// map is refused against the start-up image of 256 outputs and asked for
// again once the names have grown the image.
TEST_F(Crosspoints, MapRefusedBeyondTheImageIsAskedForAgainWhenTheNamesGrowIt)
{
    // The mask 0x80 travels in groups of seven bits, lowest first, so the map bit is the 01 in the
    // second group. No other request is repeated.
    const QByteArray mapAgain = Hex("F2 00 01 00 00 00 00 00 00 00 00 00 00 00 00 01 FF");
    struct Case {
        const char* what;
        QByteArray map;
        std::function<void()> between;
        int names;
        bool askedAgain;
    };
    const auto nothing = [] {};
    // The map is asked for again only if it was refused for its size, its bit is still pending,
    // the link was not closed in between and the names exceed the old 256 outputs. Each of the
    // last four cases breaks one of these conditions.
    const Case cases[] = {
        { "an output beyond the image", MapOf(0, 300), nothing, 300, true },
        { "its first output beyond the image", MapOf(280, 1), nothing, 300, true },
        { "names that do not grow the image", MapOf(0, 300), nothing, 256, false },
        { "map no longer asked for", MapOf(0, 300), [] { V.PendingReq1 &= ~MapBit; }, 300, false },
        { "refused for its checksum", Hex("F6 04 01 00 05 00 01 00 00 02 00 00 00 0E FF"), nothing, 300,
            false },
        { "a new connection since", MapOf(0, 300), [] { CloseConnection(); }, 300, false },
    };
    for (const Case& c : cases) {
        SizeAsAtStartUp();
        V.Crosspoints[255] = CrosspointRecord {};
        // Contains the map bit 0x80 and the name bit 0x200, so a map that reaches too far also
        // makes records here.
        V.PendingReq1 = 0x3010380; // after the handshake
        socket.writes.clear();
        ProcessCrosspointMap(c.map);
        c.between();
        ProcessAlphaTable(OutputNames(c.names));
        // The names have the last word on the size: in the third case the map has already made 300
        // records and the 256 names cut them back.
        EXPECT_EQ(V.Crosspoints.size(), c.names) << c.what;
        EXPECT_EQ(socket.writes, c.askedAgain ? QList<QByteArray> { mapAgain } : QList<QByteArray> {})
            << c.what;
        if (c.askedAgain) {
            // Only the name bit 0x200 has gone: 0x3010380 becomes 0x3010180. The map bit goes when
            // the repeated map is taken.
            EXPECT_EQ(V.PendingReq1, 0x3010180) << c.what << ": the other requests stay pending";
            ProcessCrosspointMap(c.map);
            EXPECT_EQ(V.PendingReq1, 0x3010100) << c.what;
            // Stops the test here if the image is too small, because the next check indexes record
            // 280.
            ASSERT_GE(V.Crosspoints.size(), 281) << c.what;
            EXPECT_EQ(V.Crosspoints[280].Sources[0], 281) << c.what;
        }
    }
    // A map taken in between leaves nothing to ask for.
    SizeAsAtStartUp();
    V.PendingReq1 = MapBit;
    socket.writes.clear();
    ProcessCrosspointMap(MapOf(0, 300));
    ProcessCrosspointMap(MapOf(0, 10));
    // Taking the short map cleared the bit. It is set again because a clear bit alone would keep
    // the request from being sent, and the test would show nothing about the forgotten refusal.
    V.PendingReq1 = MapBit;
    ProcessAlphaTable(OutputNames(300));
    EXPECT_TRUE(socket.writes.isEmpty());
}

// 33 flagged entries for output 0 of a two-word map with flag bytes.
QByteArray TooManyFlagged()
{
    // The pair 21 00 announces 33 entries, one more than the extended fields take.
    QByteArray f = Hex("F6 40 01 00 00 00 21 00 00");
    for (int k = 0; k < 33; ++k)
        f += Hex("0A 01 00 00 00");
    FinishFrame(f);
    return f;
}

TEST_F(Crosspoints, RefusedMapsKeepTheRequestPending)
{
    QByteArray badSum = Hex("F6 04 01 00 05 00 01 00 00 02 00 00 00 0E FF");
    struct Case {
        const char* what;
        QByteArray frame;
        bool reported;
    };
    // Frames turned down by a check are dropped without a message; those that lead past the last
    // output or past their own end are reported. The pair 7F 01 is 127 + 128 = 255, so the second
    // output of that frame would be 256, one beyond the image.
    const Case cases[] = {
        { "checksum", badSum, false },
        { "first output beyond", Framed("F6 00 00 00 01 02"), false },
        { "more than 64 entries", Framed("F6 00 01 00 05 00 41 00 00"), false },
        { "more than 32 flagged", TooManyFlagged(), false },
        { "longer than its entries", Framed("F6 04 01 00 06 00 01 00 00 02 00 00 00 00"), false },
        { "output beyond the switcher", Framed("F6 00 02 00 7F 01 00 00 00 00 00 00"), true },
        { "ends inside the entries", Framed("F6 00 01 00 05 00 02 00 00 03 00 00 00"), true },
        { "ends before an output", Framed("F6 00 02 00 05 00 00 00 00"), true },
        { "shorter than its header", Framed("F6 00 01"), true },
    };
    for (const Case& c : cases) {
        // Removes the messages of the case before, so that contains() speaks for this frame alone.
        QFile::remove(PathOf(QStringLiteral("Errorlog.txt")));
        ProcessCrosspointMap(c.frame);
        EXPECT_EQ(V.PendingReq1 & MapBit, MapBit) << c.what;
        EXPECT_EQ(ErrorLog().contains("Error Processing Crosspoint Map"), c.reported) << c.what;
    }
    EXPECT_TRUE(recorder.calls.isEmpty());
    EXPECT_EQ(V.Crosspoints[6].SourceCount, 1); // entries stored before the length check stay
    EXPECT_EQ(V.Crosspoints[6].Sources[0], 2);
}

TEST_F(Crosspoints, WhatWasStoredBeforeAnAbandonStays)
{
    V.Crosspoints[0].ExtCount = 4;
    ProcessCrosspointMap(TooManyFlagged());
    // The announced count is stored before the entries are read, so it stays at 33 although the
    // last entry was refused. The 32 entries before it were stored at indices 1 to 32.
    EXPECT_EQ(V.Crosspoints[0].SourceCount, 33);
    EXPECT_EQ(V.Crosspoints[0].ExtSources[32], 1);
    EXPECT_EQ(V.Crosspoints[0].ExtCount, 4); // set only once all entries are read

    V.Crosspoints[255].Sources[0] = 0;
    ProcessCrosspointMap(Framed("F6 00 02 00 7F 01 01 00 00 2A 00 00 00 00 00 00")); // then output 256
    EXPECT_EQ(V.Crosspoints[255].Sources[0], 42);
    EXPECT_TRUE(ErrorLog().contains("Error Processing Crosspoint Map"));
    EXPECT_EQ(V.PendingReq1 & MapBit, MapBit);
}

TEST_F(Crosspoints, RelayReportStoresKnownRelays)
{
    V.RelayCount = 8;
    V.RelayStates[5] = 1;
    // Two relays, each a pair and a state byte: relay 1 with state 1 and relay 5 with state 3.
    ReceiveRelayState(Hex("F7 28 02 00 01 00 01 05 00 03 34 FF"));
    EXPECT_EQ(V.RelayStates[1], 1);
    EXPECT_EQ(V.RelayStates[5], 0); // 3 is above 2
    // The relay bit is cleared although one state was out of range; the map request stays open.
    EXPECT_EQ(V.PendingReq1, MapBit);

    // With a RelayCount of 8 the known relays are 0 to 7. The others are skipped without a message
    // and the rest of the report still counts.
    ReceiveRelayState(Framed("F7 28 03 00 02 00 02 08 00 01 7F 7F 01")); // relays 8 and 16383 unknown
    EXPECT_EQ(V.RelayStates[2], 2);
    EXPECT_EQ(V.RelayStates[8], 0);
    EXPECT_TRUE(ErrorLog().isEmpty());
}

// A relay name table of n names.
QByteArray RelayNames(int n)
{
    return AlphaFrame(40, 2, 0, QStringList(n, u"R"_s));
}

TEST_F(Crosspoints, RelayReportBeforeTheRelayNamesIsKeptForThem)
{
    struct Case {
        const char* what;
        qint16 alarmRelay;
        int relay, state, relayNames;
        bool lampSet;
        quint32 lamp;
    };
    // AlarmRelay counts from 1 and the relays in a report from 0, so alarm relay 2 is relay 1 and
    // 300 is relay 299.
    const Case cases[] = {
        { "alarm relay latched", 2, 1, 1, 8, true, LampRed },
        { "alarm relay released", 2, 1, 0, 8, true, LampGrey },
        { "state above 2", 2, 1, 3, 8, true, LampGrey },
        { "beyond the start-up table", 300, 299, 1, 400, true, LampRed },
        { "beyond the relay names", 12, 11, 1, 8, false, 0 },
    };
    for (const Case& c : cases) {
        SizeAsAtStartUp();
        // No relay names have come yet, which is what makes the handler keep the states instead of
        // skipping unknown relays.
        V.RelayCount = 0;
        V.RelayAlphas.clear();
        V.AlarmRelay = c.alarmRelay;
        V.PendingReq1 = RelayStatesBit;
        recorder.calls.clear();
        recorder.alarmLamp = 0;
        QByteArray report = Hex("F7 28 01 00");
        AppendPair(report, c.relay);
        report += char(c.state);
        FinishFrame(report);
        ReceiveRelayState(report);
        // The report settles the request even though its relays have no names yet. Nothing will
        // ask for the states again, so they must be kept.
        EXPECT_EQ(V.PendingReq1, 0) << c.what;
        EXPECT_TRUE(recorder.calls.isEmpty()) << c.what << ": no lamp before the names";

        ProcessAlphaTable(RelayNames(c.relayNames));
        // The names fix the size of the table: states kept beyond them are cut off, and the lamp
        // is set only if the alarm relay is still inside.
        EXPECT_EQ(V.RelayStates.size(), c.relayNames) << c.what;
        EXPECT_EQ(recorder.calls.contains(u"SetAlarmLamp"_s), c.lampSet) << c.what;
        EXPECT_EQ(recorder.alarmLamp, c.lamp) << c.what;
        if (c.relay < c.relayNames) {
            EXPECT_EQ(V.RelayStates[c.relay], c.state > 2 ? 0 : c.state) << c.what;
        }
    }
    EXPECT_TRUE(ErrorLog().isEmpty());
}

TEST_F(Crosspoints, RelayNoneBeforeTheNamesIsNotKept)
{
    ReceiveRelayState(Framed("F7 28 01 00 7F 7F 01"));
    // The pair 7F 7F is 16383, the wire's "none". Keeping it would stretch the table far beyond
    // its 257 start-up entries.
    EXPECT_EQ(V.RelayStates, QVector<qint16>(257, 0));
}

TEST_F(Crosspoints, RefusedRelayReports)
{
    V.RelayCount = 8;
    struct Case {
        const char* what;
        QByteArray frame;
        bool lengthError;
    };
    // A wrong table byte or checksum is passed over quietly; a frame whose size does not fit its
    // count is logged. None of them stores a state or clears the request.
    const Case cases[] = {
        { "table byte", Framed("F7 29 01 00 01 00 01"), false },
        { "checksum", Hex("F7 28 02 00 01 00 01 05 00 03 35 FF"), false },
        { "length", Framed("F7 28 02 00 01 00 01"), true },
        { "no count", Framed("F7 28 01"), true },
    };
    for (const Case& c : cases) {
        QFile::remove(PathOf(QStringLiteral("Errorlog.txt")));
        ReceiveRelayState(c.frame);
        EXPECT_EQ(V.RelayStates[1], 0) << c.what;
        EXPECT_EQ(V.PendingReq1 & RelayStatesBit, RelayStatesBit) << c.what;
        EXPECT_EQ(ErrorLog().contains("Relay States Length Error"), c.lengthError) << c.what;
    }
    EXPECT_TRUE(recorder.calls.isEmpty());
}

TEST_F(Crosspoints, AlarmLampFollowsTheAlarmRelay)
{
    struct Case {
        qint16 alarmRelay;
        const char* report;
        bool lampSet;
        quint32 lamp;
    };
    // Only state 1 turns the lamp red; 0 and 2 both give grey. Alarm relay 8 is relay 7, the last
    // of the eight.
    const Case cases[] = {
        { 2, "F7 28 01 00 01 00 01", true, LampRed },
        { 2, "F7 28 01 00 01 00 00", true, LampGrey },
        { 2, "F7 28 01 00 01 00 02", true, LampGrey },
        { 8, "F7 28 01 00 07 00 01", true, LampRed },
        { 9, "F7 28 01 00 08 00 01", false, 0 }, // beyond the relay table
        { UndefinedChannel, "F7 28 01 00 01 00 01", false, 0 },
    };
    for (const Case& c : cases) {
        V.RelayStates.fill(0);
        V.RelayCount = 8;
        V.AlarmRelay = c.alarmRelay;
        recorder.calls.clear();
        recorder.alarmLamp = 0;
        ReceiveRelayState(Framed(c.report));
        EXPECT_EQ(recorder.calls.contains(u"SetAlarmLamp"_s), c.lampSet) << c.alarmRelay << c.report;
        EXPECT_EQ(recorder.alarmLamp, c.lamp) << c.alarmRelay << c.report;
    }
}

TEST_F(Crosspoints, AlarmRelayBelowOneIsReportedNotIndexed)
{
    V.RelayCount = 8;
    V.AlarmRelay = 0;
    ReceiveRelayState(Framed("F7 28 01 00 00 00 01"));
    // The reported state is stored before the alarm relay is looked at, so it stays although
    // AlarmRelay 0 would lead to index -1.
    EXPECT_EQ(V.RelayStates[0], 1);
    EXPECT_TRUE(recorder.calls.isEmpty());
    EXPECT_TRUE(ErrorLog().contains("Error Receiving Relay/Opto State"));
}

TEST_F(Crosspoints, SendCrosspointFrames)
{
    struct Case {
        qint16 dest, source, level;
        const char* bytes;
    };
    // The source goes out before the destination, both lowered by one: source 3 and destination 5
    // become 02 00 and 04 00. Source 16384 becomes 16383, sent as 7F 7F, which is allowed for a
    // source but not for a destination.
    const Case cases[] = {
        { 5, 3, LevelRoute, "FE 04 00 02 00 04 00 0A FF" },
        { 2, 1, LevelLatchRelay, "FE 44 00 00 00 01 00 45 FF" },
        { 2, 1, LevelReleaseRelay, "FE 40 00 00 00 01 00 41 FF" },
        { 7, 16384, LevelClear, "FE 00 00 7F 7F 06 00 04 FF" },
        { 7, 16384, LevelRoute, "FE 04 00 7F 7F 06 00 08 FF" },
        { 16383, 1, LevelRoute, "FE 04 00 00 00 7E 7F 01 FF" },
    };
    for (const Case& c : cases) {
        socket.writes.clear();
        SendCrosspoint(c.dest, c.source, c.level);
        EXPECT_EQ(socket.writes, QList<QByteArray> { Hex(c.bytes) }) << c.bytes;
    }
}

TEST_F(Crosspoints, UndefinedTakesAreNotSent)
{
    struct Case {
        qint16 dest, source, level;
    };
    // 16384 as a destination would go out as 7F 7F, the wire's "none".
    const Case cases[] = { { 0, 3, LevelRoute }, { 5, 0, LevelRoute }, { -1, 3, LevelRoute },
        { 16385, 3, LevelRoute }, { 5, 16385, LevelRoute }, { 16384, 1, LevelRoute },
        { 16384, 16384, LevelClear }, { 16384, 1, LevelLatchRelay }, { 16384, 1, LevelReleaseRelay } };
    for (const Case& c : cases) {
        QFile::remove(PathOf(QStringLiteral("Errorlog.txt")));
        SendCrosspoint(c.dest, c.source, c.level);
        const QByteArray log = ErrorLog();
        EXPECT_TRUE(log.contains("Error Sending Crosspoint Change"))
            << c.dest << " " << c.source << " " << c.level;
        // A refusal leaves exactly one entry, not a second one from a later step.
        EXPECT_EQ(log.count("Error #"), 1) << c.dest << " " << c.source << " " << c.level;
    }
    EXPECT_TRUE(socket.written.isEmpty());
}

} // namespace
