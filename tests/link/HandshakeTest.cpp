/*
 * Checks the opening exchange with the switcher: the answer to its type request, the information
 * requests that follow, and the password reply. Each request that goes out is noted as a bit in
 * PendingReq1 to PendingReq4, 28 request types to a mask, and a reply clears its bit. Tests
 * therefore compare both the bytes written and the masks. Frames that are refused must leave
 * unrelated bits alone.
 */
#include "link/Handshake.h"
#include "records/Variables.h"
#include "support/SocketEnv.h"
#include "support/TestEnv.h"

#include <QFile>

namespace {

class Handshake : public SocketEnv { };

TEST_F(Handshake, TypeRequestAcceptedOrIgnored)
{
    // The second frame carries 0x3010380 in groups of seven bits, lowest first: 00 07 04 18. The
    // third asks for types 0x5A and 0x5B, which are 90 and 91, the two bits 0xC0 of PendingReq4.
    const QByteArray answer = Hex("81 20 01 21 FF"
                                  "F2 00 07 04 18 00 00 00 00 00 00 00 00 00 00 23 FF"
                                  "CD 7F 00 02 00 5A 00 5B 00 36 FF");
    struct Case {
        const char* frame;
        bool accepted;
    };
    // Accepted are frames of four or five bytes with 0x64 as byte 1 and a matching checksum; the
    // others get no answer and set no pending bit.
    const Case cases[] = {
        { "81 64 64 FF", true },
        { "81 64 05 69 FF", true },
        { "81 65 65 FF", false }, // byte 1 not 0x64
        { "81 64 00 FF", false }, // bad checksum
        { "81 64 00 00 64 FF", false }, // six bytes
        { "81 64 FF", false }, // three bytes
        { "81 FF", false },
    };
    for (const Case& c : cases) {
        socket.written.clear();
        V.PendingReq1 = V.PendingReq4 = 0;
        ProcessTypeRequest(Hex(c.frame));
        EXPECT_EQ(socket.written.toHex(' '), c.accepted ? answer.toHex(' ') : QByteArray()) << c.frame;
        EXPECT_EQ(V.PendingReq1, c.accepted ? 0x3010380 : 0) << c.frame;
        EXPECT_EQ(V.PendingReq4, c.accepted ? 0xC0 : 0) << c.frame;
    }
}

TEST_F(Handshake, InfoRequestMasksAndDownLink)
{
    socket.connected = false;
    V.PendingReq4 = 0x40;
    SendInfoRequest(0x0FFFFFFF, 0x1234567, 0x0ABCDEF);
    // The bits are noted without regard to the link, so they do not prove that the switcher was
    // asked.
    EXPECT_TRUE(socket.written.isEmpty());
    EXPECT_EQ(V.PendingReq1, 0x0FFFFFFF); // pending even though nothing went out
    EXPECT_EQ(V.PendingReq2, 0x1234567);
    EXPECT_EQ(V.PendingReq3, 0x0ABCDEF);
    EXPECT_EQ(V.PendingReq4, 0x40);

    socket.connected = true;
    // The second mask shows the grouping: 0x1234567 goes out as 67 0A 0D 09. PendingReq3 above
    // still holds the whole third mask.
    SendInfoRequest(0x0FFFFFFF, 0x1234567, 0x0ABCDEF);
    // Mask3 carries only its two lowest groups.
    EXPECT_EQ(socket.written, Hex("F2 7F 7F 7F 7F 67 0A 0D 09 6F 1B 00 00 00 00 0D FF"));
}

TEST_F(Handshake, PasswordReply)
{
    V.PendingReq1 = 0x3010382;
    V.PendingReq2 = 0x10;
    V.PendingReq3 = 0x20;
    V.PendingReq4 = 0xC0;
    // Length 3, three characters and a checksum: 03 + 61 + 62 + 63 is 0x129, cut to 0x29.
    ReceivePassword(Hex("80 00 03 61 62 63 29 FF"));
    EXPECT_TRUE(socket.written.isEmpty());
    // Bit 0x02 is the password request. Only this one is cleared.
    EXPECT_EQ(V.PendingReq1, 0x3010380);
    EXPECT_EQ(V.PendingReq2, 0x10);
    EXPECT_EQ(V.PendingReq3, 0x20);
    EXPECT_EQ(V.PendingReq4, 0xC0);
}

TEST_F(Handshake, RefusedPasswordAsksAgainAndKeepsOtherRequests)
{
    // In the second frame the checksum is right for its bytes, so only the length check can refuse
    // it.
    const char* const refused[] = {
        "80 00 03 61 62 63 00 FF", // bad checksum
        "80 00 04 61 62 63 2A FF", // length byte says one more
        "80 00 FF", // too short for its length
        "80 FF",
    };
    for (const char* frame : refused) {
        socket.written.clear();
        V.PendingReq1 = 0x3010380;
        V.PendingReq2 = 0x10;
        V.PendingReq3 = 0x20;
        V.PendingReq4 = 0xC0;
        ReceivePassword(Hex(frame));
        // The new request names the password alone. Its bit is added to PendingReq1 and does not
        // replace what was there.
        EXPECT_EQ(socket.written, Hex("F2 02 00 00 00 00 00 00 00 00 00 00 00 00 00 02 FF")) << frame;
        EXPECT_EQ(V.PendingReq1, 0x3010382) << frame;
        EXPECT_EQ(V.PendingReq2, 0x10) << frame;
        EXPECT_EQ(V.PendingReq3, 0x20) << frame;
        EXPECT_EQ(V.PendingReq4, 0xC0) << frame;
    }
}

TEST_F(Handshake, DetermineRequestValues)
{
    V.AdvancedRequests = { AdvancedRequest { 5, 1, 2 } };
    // With no bits set the list is left as it was, so the returned count tells how many entries
    // are valid and not the size of the list.
    EXPECT_EQ(DetermineRequestValues(0, 0, 0, 0), 0);
    ASSERT_EQ(V.AdvancedRequests.size(), 1);
    EXPECT_EQ(V.AdvancedRequests[0].ReqType, 5);

    // A type is 28 times the mask's position plus the bit number: bits 0 and 27 of the first mask,
    // bit 0 of the third (56), bits 6 and 7 of the fourth (84 + 6 and 84 + 7).
    EXPECT_EQ(DetermineRequestValues(0x8000001, 0, 0x1, 0xC0), 5);
    ASSERT_EQ(V.AdvancedRequests.size(), 5);
    const qint16 types[] = { 0, 27, 56, 90, 91 };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(V.AdvancedRequests[i].ReqType, types[i]);
        // The old entry had the range 1 to 2; rebuilt entries ask without a range.
        EXPECT_EQ(V.AdvancedRequests[i].RangeFirst, UndefinedChannel);
        EXPECT_EQ(V.AdvancedRequests[i].RangeLast, UndefinedChannel);
    }
    EXPECT_EQ(DetermineRequestValues(0, 0, 0, 0x80), 1);
    EXPECT_EQ(V.AdvancedRequests.size(), 1); // shrinks to the count
    EXPECT_EQ(V.AdvancedRequests[0].ReqType, 91);
}

TEST_F(Handshake, AdvancedRequestFrames)
{
    struct Case {
        QVector<AdvancedRequest> requests;
        qint16 count;
        const char* frame;
        qint32 pending1, pending4;
    };
    // A request with a range has 8192 added to its type and is followed by first and last: 91 +
    // 8192 goes out as 5B 40, then 03 00 and 05 00. Type 7 belongs to the first mask and sets 0x80
    // there; type 91 sets 0x80 in the fourth.
    const Case cases[] = {
        { { { 90, UndefinedChannel, UndefinedChannel }, { 91, UndefinedChannel, UndefinedChannel } }, 2,
            "CD 7F 00 02 00 5A 00 5B 00 36 FF", 0, 0xC0 },
        { { { 91, 3, 5 } }, 1, "CD 7F 00 01 00 5B 40 03 00 05 00 23 FF", 0, 0x80 },
        { { { 7, UndefinedChannel, UndefinedChannel }, { 200, UndefinedChannel, UndefinedChannel } }, 2,
            "CD 7F 00 02 00 07 00 48 01 51 FF", 0x80, 0 }, // type 200 is not tracked
        { { { 91, 3, 5 } }, 0, "CD 7F 00 00 00 7F FF", 0, 0 }, // only the first Count entries
    };
    for (const Case& c : cases) {
        socket.written.clear();
        V.PendingReq1 = V.PendingReq4 = 0;
        SendAdvancedInfoRequest(c.requests, c.count);
        EXPECT_EQ(socket.written.toHex(' '), Hex(c.frame).toHex(' ')) << c.frame;
        EXPECT_EQ(V.PendingReq1, c.pending1) << c.frame;
        EXPECT_EQ(V.PendingReq4, c.pending4) << c.frame;
    }
}

TEST_F(Handshake, AdvancedRequestRefusesWhatCannotBeSent)
{
    struct Case {
        QVector<AdvancedRequest> requests;
        qint16 count;
        qint32 pending4;
    };
    // A bad count is refused before any entry is looked at, so no bit is set. A bad entry is found
    // only on the way through the list, after type 90 has set 0x40. Either way nothing is written,
    // not even the entries that were in order.
    const Case cases[] = {
        { { { 90, UndefinedChannel, UndefinedChannel }, { 9000, 1, 2 } }, 2, 0x40 }, // 9000 + 8192 > 16383
        { { { 90, -5, 2 } }, 1, 0x40 }, // negative range
        { { { 90, UndefinedChannel, UndefinedChannel } }, 2, 0 }, // count beyond the array
        { { { 90, UndefinedChannel, UndefinedChannel } }, -1, 0 },
        { QVector<AdvancedRequest>(16384, { 200, UndefinedChannel, UndefinedChannel }), 16384,
            0 }, // count beyond a pair
    };
    for (const Case& c : cases) {
        QFile::remove(PathOf(QStringLiteral("Errorlog.txt")));
        socket.written.clear();
        V.PendingReq4 = 0;
        SendAdvancedInfoRequest(c.requests, c.count);
        EXPECT_TRUE(socket.written.isEmpty()) << c.count;
        EXPECT_EQ(V.PendingReq4, c.pending4) << c.count; // bits set before the refusal stay
        const QByteArray log = ErrorLog();
        EXPECT_TRUE(log.contains("Error Sending Advanced Info Request")) << c.count << log.constData();
        // One refusal makes one entry in the log, whatever the reason.
        EXPECT_EQ(log.count("Error #"), 1) << c.count << log.constData();
    }
}

} // namespace
