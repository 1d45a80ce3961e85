/*
 * Checks that SendToSwitcher carries on after partial writes and gives up on errors, using a fake
 * socket whose writeLimits set the outcome of successive writes.
 */
#include "link/Sending.h"
#include "support/SocketEnv.h"
#include "support/TestEnv.h"

namespace {

class Sending : public SocketEnv {
protected:
};

TEST_F(Sending, WholeMessage)
{
    SendToSwitcher(Hex("81 20 01 21 FF"));
    EXPECT_EQ(socket.written, Hex("81 20 01 21 FF"));
}

TEST_F(Sending, NotConnectedWritesNothing)
{
    socket.connected = false;
    SendToSwitcher(Hex("F5"));
    EXPECT_TRUE(socket.written.isEmpty());
    EXPECT_TRUE(ReadFile(QStringLiteral("Errorlog.txt")).isEmpty());
}

TEST_F(Sending, PartialWritesSendOnlyTheRest)
{
    // The limits let through 2 + 1 + 5 = 8 of the nine bytes, so one more write must follow.
    socket.writeLimits = {2, 0, 0, 1, 5};
    SendToSwitcher(Hex("FE 04 00 02 00 04 00 0A FF"));
    EXPECT_EQ(socket.written, Hex("FE 04 00 02 00 04 00 0A FF"));
}

TEST_F(Sending, OtherErrorDropsTheMessage)
{
    socket.writeLimits = {-1};
    SendToSwitcher(Hex("F5"));
    EXPECT_TRUE(socket.written.isEmpty());
}

TEST_F(Sending, EndlessWouldBlockGivesUp)
{
    // The sender must give up before these 2000 refusals run out.
    socket.writeLimits = QList<qint32>(2000, 0);
    SendToSwitcher(Hex("F5"));
    EXPECT_TRUE(socket.written.isEmpty());
    EXPECT_TRUE(ReadFile(QStringLiteral("Errorlog.txt")).contains("Error sending to switcher"));
}

} // namespace
