#include "link/Decoder.h"
#include "records/Variables.h"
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
        const qsizetype rule = log.indexOf(QByteArray(QByteArray(80, '-') + "\r\n"));
        if (rule < 0)
            return {};
        QList<QByteArray> lines = log.mid(rule + 82).split('\n');
        lines.removeAll(QByteArray());
        return lines;
    }
};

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
        V.UnansweredPolls = 9;
        V.RecvBuffer = Hex(c.buffer);
        ProcessReceiveBuffer();
        EXPECT_EQ(V.RecvBuffer.toHex(' '), Hex(c.left).toHex(' ')) << c.name;
        EXPECT_EQ(socket.written.toHex(' '), Hex(c.written).toHex(' ')) << c.name;
        EXPECT_EQ(V.UnansweredPolls, c.polls) << c.name;
        const QList<QByteArray> entries = LogEntries();
        ASSERT_EQ(entries.size(), c.log.size()) << c.name;
        for (qsizetype i = 0; i < entries.size(); ++i)
            EXPECT_TRUE(entries[i].trimmed().endsWith(c.log[i])) << c.name << ": " << entries[i].constData();
    }
}

TEST_F(Decoder, FrameCompletedLaterIsTakenWhole)
{
    V.RecvBuffer = Hex("81 64");
    ProcessReceiveBuffer();
    EXPECT_EQ(V.RecvBuffer, Hex("81 64"));
    EXPECT_TRUE(socket.written.isEmpty());
    V.RecvBuffer += Hex("64 FF");
    ProcessReceiveBuffer();
    EXPECT_TRUE(V.RecvBuffer.isEmpty());
    EXPECT_EQ(socket.written, Hex(Handshake));
}

} // namespace
