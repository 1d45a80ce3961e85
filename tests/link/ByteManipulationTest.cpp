/*
 * Checks the byte-level helpers of the link against fixed inputs: checksums, two-byte numbers,
 * cutting bytes off the receive buffer and minutes of the week. Bad input gives a fallback result
 * instead of a failure. Where such input must also be reported, the test looks for the message in
 * the error log.
 */
#include "link/ByteManipulation.h"
#include "records/Variables.h"
#include "support/TestEnv.h"

namespace {

class Bytes : public TestEnv {};

TEST_F(Bytes, Checksums)
{
    struct Case { const char* frame; int sum; };
    // The command byte is not summed and the result is cut to seven bits: 7F + 7F + 06 is 0x104,
    // which leaves 0x04.
    const Case cases[] = {
        {"F2 00 07 04 18 00 00 00 00 00 00 00 00 00 00", 0x23},
        {"FE 7F 7F 06", 0x04},
        {"81 20 01", 0x21},
        {"81", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalcChecksum(Hex(c.frame), 0), c.sum) << c.frame;
    EXPECT_TRUE(ChecksumOk(Hex("81 20 01 21 FF")));
    EXPECT_FALSE(ChecksumOk(Hex("81 64 00 FF")));
}

TEST_F(Bytes, Pairs)
{
    EXPECT_EQ(BytesToInteger(0x7F, 0x7F), 16383);
    // The low byte comes first: 0x20 + 1 * 128 is 160.
    EXPECT_EQ(BytesToInteger(0x20, 0x01), 160);
    EXPECT_EQ(BytesToInteger(0xFF, 0xFF), UndefinedChannel);  // beyond 32767: reported
    EXPECT_TRUE(ReadFile(QStringLiteral("Errorlog.txt")).contains("Invalid data in Message"));

    QByteArray f;
    EXPECT_TRUE(AppendPair(f, 160));
    EXPECT_TRUE(AppendPair(f, 16383));
    EXPECT_EQ(f, Hex("20 01 7F 7F"));
    for (int bad : {-1, 16384, 40000}) {
        EXPECT_FALSE(AppendPair(f, bad));
        EXPECT_EQ(f.size(), 4);
    }
}

TEST_F(Bytes, FindAndTrim)
{
    // The result is a length that includes the end byte, so 0 is free to mean that no end was
    // found.
    EXPECT_EQ(FindEOM(Hex("F7 28 FF 00")), 3);
    EXPECT_EQ(FindEOM(Hex("F7 28")), 0);
    V.RecvBuffer = Hex("01 02 03");
    EXPECT_EQ(TrimBuffer(1), Hex("01"));
    EXPECT_EQ(V.RecvBuffer, Hex("02 03"));
    EXPECT_EQ(TrimBuffer(2), Hex("02 03"));
    EXPECT_TRUE(V.RecvBuffer.isEmpty());
    V.RecvBuffer = Hex("01 02");
    EXPECT_EQ(TrimBuffer(9), Hex("01 02"));
    EXPECT_TRUE(V.RecvBuffer.isEmpty());
    V.RecvBuffer = Hex("01 02");
    EXPECT_TRUE(TrimBuffer(-1).isEmpty());
    EXPECT_EQ(V.RecvBuffer, Hex("01 02"));
    EXPECT_TRUE(ReadFile(QStringLiteral("Errorlog.txt")).contains("Error Trimming Buffer"));
}

TEST_F(Bytes, MinuteOfWeek)
{
    EXPECT_EQ(MinuteOfWeek(QTime(0, 0, 59), 0), 0);
    // The last minute of the week: 6 * 1440 + 1439. Days run from 0 to 6, so 7 is refused below.
    EXPECT_EQ(MinuteOfWeek(QTime(23, 59, 0), 6), 10079);
    EXPECT_EQ(MinuteOfWeek(QTime(10, 30, 0), 2), 2 * 1440 + 630);
    EXPECT_EQ(MinuteOfWeek(QTime(), 2), 0);
    EXPECT_EQ(MinuteOfWeek(QTime(10, 30, 0), 7), 0);
    EXPECT_EQ(ReadFile(QStringLiteral("Errorlog.txt")).count("Error Converting Minutes"), 2);
}

} // namespace
