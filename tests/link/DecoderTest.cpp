/*
 * Tests how received bytes become commands. AppendReceived collects them in V.RecvBuffer under a
 * size cap, and ProcessReceiveBuffer handles at most one poll or complete frame per call, after
 * dropping and logging the garbage in front of it. The fixture reads the error log back as
 * separate entries, so tests can check which bytes were given up and in what order. The last tests
 * push the buffer to its cap and then decode the largest map through it.
 */
#include "link/Decoder.h"
#include "records/Variables.h"
#include "support/FakeSwitcher.h"
#include "support/SocketEnv.h"
#include "support/TestEnv.h"

#include <QFile>

namespace {

class Decoder : public SocketEnv {
protected:
    // The lines of the error log after its heading.
    QList<QByteArray> LogEntries() const
    {
        const QByteArray log = ReadFile(QStringLiteral("Errorlog.txt"));
        // The heading ends with a line of 80 dashes; with its line break that is the 82 bytes
        // skipped below. If there is no such line, the list is empty.
        const qsizetype rule = log.indexOf(QByteArray(QByteArray(80, '-') + "\r\n"));
        if (rule < 0)
            return {};
        // Splitting at the line feed leaves a carriage return on each entry, so the tests trim
        // entries before they compare the end.
        QList<QByteArray> lines = log.mid(rule + 82).split('\n');
        lines.removeAll(QByteArray());
        return lines;
    }
};

// The answer to an accepted type request: three frames, sent in this order.
const char* const Handshake = "81 20 01 21 FF"
                              " F2 00 07 04 18 00 00 00 00 00 00 00 00 00 00 23 FF"
                              " CD 7F 00 02 00 5A 00 5B 00 36 FF";

TEST_F(Decoder, OneCallTable)
{
    struct Case {
        const char* name;
        const char* buffer;
        const char* left; // RecvBuffer after one call
        const char* written; // sent to the switcher
        QList<QByteArray> log; // error-log messages, in order
        qint16 polls; // UnansweredPolls after the call (was 9)
    };
    // A command byte inside an unfinished frame counts as data until an end byte arrives. Only
    // then is the frame known to be broken, dropped up to that command byte and logged, and
    // decoding goes on from there in the same call. F6 01 F5 02 FF thus logs F6, answers the poll
    // F5 with F4 and leaves 02 FF.
    const Case cases[] = {
        { "only data bytes", "00 01 02", "", "", { "Invalid Data 3 bytes" }, 9 },
        { "data then poll answer", "05 06 F4", "", "", { "Invalid Data 2 bytes" }, 0 },
        { "one poll per call", "F5 F5", "F5", "F4", {}, 0 },
        { "F1 like a poll answer", "F1 81", "81", "", {}, 0 },
        { "F3 like a poll answer", "F3", "", "", {}, 0 },
        { "poll inside a frame is data", "F7 28 F5", "F7 28 F5", "", {}, 9 },
        { "incomplete frame waits", "F7 28 00 00", "F7 28 00 00", "", {}, 9 },
        { "broken frame, next command has no handler", "CB 0A 01 85 00 00 FF", "", "",
            { "Incomplete Message CB" }, 9 },
        { "broken frame, poll answered at once", "F6 01 F5 02 FF", "02 FF", "F4", { "Incomplete Message F6" },
            0 },
        { "type request skips the bit-7 check", "81 64 90 74 FF", "", Handshake, {}, 9 },
        { "type request cut at its first end byte", "81 64 64 FF 80", "80", Handshake, {}, 9 },
        { "lone end byte dropped", "FF 00", "00", "", {}, 9 },
        { "unknown command dropped whole", "E0 01 02 03 FF F4", "F4", "", {}, 9 },
        { "info request ignored", "F2 00 00 FF", "", "", {}, 9 },
        { "data, broken frame, then a whole one", "07 C0 01 81 64 64 FF", "", Handshake,
            { "Invalid Data 1 bytes", "Incomplete Message C0" }, 9 },
    };
    for (const Case& c : cases) {
        QFile::remove(PathOf(QStringLiteral("Errorlog.txt")));
        socket.written.clear();
        // Starts at 9 so that a reset to 0 can be told from a counter left alone.
        V.UnansweredPolls = 9;
        V.RecvBuffer = Hex(c.buffer);
        ProcessReceiveBuffer();
        EXPECT_EQ(V.RecvBuffer.toHex(' '), Hex(c.left).toHex(' ')) << c.name;
        EXPECT_EQ(socket.written.toHex(' '), Hex(c.written).toHex(' ')) << c.name;
        EXPECT_EQ(V.UnansweredPolls, c.polls) << c.name;
        const QList<QByteArray> entries = LogEntries();
        // The loop indexes both lists by the same i, so a different size must stop the test first.
        ASSERT_EQ(entries.size(), c.log.size()) << c.name;
        for (qsizetype i = 0; i < entries.size(); ++i)
            EXPECT_TRUE(entries[i].trimmed().endsWith(c.log[i])) << c.name << ": " << entries[i].constData();
    }
}

TEST_F(Decoder, FrameCompletedLaterIsTakenWhole)
{
    V.RecvBuffer = Hex("81 64");
    // Without an end byte the call must neither consume nor answer anything.
    ProcessReceiveBuffer();
    EXPECT_EQ(V.RecvBuffer, Hex("81 64"));
    EXPECT_TRUE(socket.written.isEmpty());
    V.RecvBuffer += Hex("64 FF");
    ProcessReceiveBuffer();
    EXPECT_TRUE(V.RecvBuffer.isEmpty());
    EXPECT_EQ(socket.written, Hex(Handshake));
}

// Bytes counting up from first modulo 127, so that a test can tell which
// were kept.
QByteArray Counting(qsizetype n, int first = 0)
{
    // The period is 127 and not 128 because shifts by powers of two would go unseen with 128; a
    // shift of 65536 bytes moves this pattern by 4. The values also stay below 0x80, so they are
    // all data bytes.
    QByteArray period(127, Qt::Uninitialized);
    for (int i = 0; i < 127; ++i)
        period[i] = char((first + i) % 127);
    return period.repeated(n / 127 + 1).first(n);
}

TEST_F(Decoder, ReceiveBufferCapDropsTheOldestBytes)
{
    struct Case {
        const char* name;
        qsizetype held, arriving;
        QList<QByteArray> log;
    };
    const qsizetype cap = RecvBufferCap;
    // The excess is dropped from the front: cap - 100 + 65536 is 65436 too many. In the last case
    // the 5 held bytes go, and the first 3 of the arriving ones.
    const Case cases[] = {
        { "below the cap", cap - 10, 9, {} },
        { "up to the cap", cap - 10, 10, {} },
        { "one byte over", cap, 1, { "Invalid Data 1 bytes" } },
        { "a chunk over", cap - 100, 65536, { "Invalid Data 65436 bytes" } },
        { "more than the cap at once", 5, cap + 3, { "Invalid Data 8 bytes" } },
    };
    for (const Case& c : cases) {
        QFile::remove(PathOf(QStringLiteral("Errorlog.txt")));
        V.RecvBuffer = Counting(c.held);
        // Continues the count where the held bytes stop, so held and new bytes form one sequence.
        AppendReceived(Counting(c.arriving, int(c.held % 127)));
        const qsizetype total = c.held + c.arriving;
        const qsizetype kept = qMin(total, cap);
        EXPECT_EQ(V.RecvBuffer.size(), kept) << c.name;
        // Compared inside EXPECT_TRUE so that a failure does not print megabytes of buffer.
        EXPECT_TRUE(V.RecvBuffer == Counting(kept, int((total - kept) % 127)))
            << c.name << ": the newest bytes stay";
        const QList<QByteArray> entries = LogEntries();
        ASSERT_EQ(entries.size(), c.log.size()) << c.name;
        for (qsizetype i = 0; i < entries.size(); ++i)
            EXPECT_TRUE(entries[i].trimmed().endsWith(c.log[i])) << c.name << ": " << entries[i].constData();
    }
}

TEST_F(Decoder, EndlessFrameStaysUnderTheCap)
{
    // A command byte, then 48 MiB of data bytes that never end the frame,
    // while no decode tick comes.
    const QByteArray chunk(65536, char(0x01));
    AppendReceived(Hex("F6"));
    qsizetype largestBlock = 0;
    for (int arrival = 1; arrival <= 768; ++arrival) {
        AppendReceived(chunk);
        ASSERT_LE(V.RecvBuffer.size(), RecvBufferCap) << arrival;
        if (arrival > 300) { // memory flat once the cap is reached
            ASSERT_LE(V.RecvBuffer.capacity(), largestBlock) << arrival;
        }
        largestBlock = qMax(largestBlock, V.RecvBuffer.capacity());
    }
    EXPECT_LE(largestBlock, 2 * RecvBufferCap + chunk.size());
    QList<QByteArray> entries = LogEntries();
    // The cap holds 256 chunks. With the command byte in front, the 256th chunk is one byte too
    // many, and each of the 512 after it pushes out a whole chunk: 1 + 512 entries.
    ASSERT_EQ(entries.size(), 513);
    EXPECT_TRUE(entries[0].trimmed().endsWith("Invalid Data 1 bytes")) << entries[0].constData();
    EXPECT_EQ(entries.count(entries[1]), 512) << entries[1].constData();
    EXPECT_TRUE(entries[1].trimmed().endsWith("Invalid Data 65536 bytes")) << entries[1].constData();

    // The command byte went first: the next tick drops what is left.
    ProcessReceiveBuffer();
    EXPECT_TRUE(V.RecvBuffer.isEmpty());
    entries = LogEntries();
    EXPECT_TRUE(entries.last().trimmed().endsWith("Invalid Data 16777216 bytes"))
        << entries.last().constData();
}

TEST_F(Decoder, MaximalCrosspointMapStillDecodes)
{
    using namespace SwitcherFrames;
    // Back to the default size, so the image has to grow to 16383 outputs through the names alone.
    SizeDefaultSwitcher();
    V.PendingReq1 = 0x280; // map and output names asked for
    QByteArray names = QByteArray(1, char(20)) + char(1) + Pair(16383) + Pair(0);
    for (int o = 0; o < 16383; ++o)
        names += char('A' + o % 26) + Pair(o);
    // Every output with 64 three-word entries, each behind a flag byte.
    QByteArray map = QByteArray(1, char(0x4A)) + Pair(16383) + Pair(0);
    for (int o = 0; o < 16383; ++o) {
        // Each output takes 3 bytes and 64 entries of 7 bytes, 451 in all, so 16383 outputs come
        // to about 7.4 million bytes, which still fit under the cap.
        map += Pair(64) + char(0);
        for (int k = 0; k < 64; ++k)
            map += char(0) + Pair((o + k) % 16383) + Pair(k) + Pair(0);
    }
    // The names go first because the map is refused while the image is smaller than its outputs.
    const QByteArray wire = Frame(0xFC, names) + Frame(0xF6, map);
    ASSERT_GT(wire.size(), 7'000'000);
    for (qsizetype at = 0; at < wire.size(); at += 32768)
        AppendReceived(wire.mid(at, 32768));
    // One frame per call: the names first, then the map.
    ProcessReceiveBuffer();
    ProcessReceiveBuffer();
    EXPECT_TRUE(V.RecvBuffer.isEmpty());
    EXPECT_EQ(V.PendingReq1, 0);
    ASSERT_EQ(V.Crosspoints.size(), 16383);
    EXPECT_EQ(V.Crosspoints[16382].SourceCount, 64);
    EXPECT_EQ(V.Crosspoints[16382].Sources[63], (16382 + 63) % 16383);
    EXPECT_EQ(V.Crosspoints[16382].ParamA[63], 63);
    EXPECT_TRUE(LogEntries().isEmpty());
}

} // namespace
