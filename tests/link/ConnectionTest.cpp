/*
 * Drives opening and closing of the switcher link against a fake socket that counts calls, so no
 * network is used. The fixture registers the socket and sets an address and port that are
 * accepted; each test then changes what it needs. Checked are the calls made, the link state left
 * behind and whether the error log stays empty.
 */
#include "link/Connection.h"
#include "link/Sending.h"
#include "records/Variables.h"
#include "support/FakeSocket.h"
#include "support/TestEnv.h"

namespace {

class Connection : public TestEnv {
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        SetSwitcherSocket(&socket);
        V.ServerIP = QStringLiteral("127.0.0.1");
        V.ServerPort = 1250;
    }
    void TearDown() override
    {
        // The socket is a member of the fixture, so it is unregistered before it is destroyed and
        // before the base class cleans up.
        SetSwitcherSocket(nullptr);
        TestEnv::TearDown();
    }
    FakeSocket socket;
};

TEST_F(Connection, ConnectStartsAnAttempt)
{
    V.RecvBuffer = Hex("F7 28");
    V.UnansweredPolls = 201;
    ConnectToSwitcher();
    EXPECT_EQ(socket.disconnects, 1);
    EXPECT_EQ(socket.connects, 1);
    EXPECT_EQ(socket.closes, 0);
    EXPECT_EQ(socket.HostAddress, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(socket.RemotePort, 1250);
    EXPECT_TRUE(V.RecvBuffer.isEmpty());
    EXPECT_EQ(V.UnansweredPolls, 201);
    EXPECT_EQ(V.Connected, FlagFalse); // only the connected event sets it
    EXPECT_TRUE(ErrorLog().isEmpty());
}

TEST_F(Connection, ConnectFailingAtOnceClosesQuietly)
{
    socket.connectResult = 24061;
    ConnectToSwitcher();
    EXPECT_EQ(socket.closes, 1);
    // One disconnect comes before the attempt, as in the test above, and the second from closing
    // after the failure.
    EXPECT_EQ(socket.disconnects, 2);
    EXPECT_EQ(V.Connected, FlagFalse);
    EXPECT_TRUE(ErrorLog().isEmpty());
}

TEST_F(Connection, RejectedServerSettingsAreReported)
{
    struct Case {
        const char* ip;
        qint32 port;
    };
    const Case cases[] = { { "", 1250 }, { "kordane", 1250 }, { "300.1.1.1", 1250 }, { "::1", 1250 },
        { "127.0.0.1", 0 }, { "127.0.0.1", 70000 } };
    for (const Case& c : cases) {
        V.ServerIP = QString::fromLatin1(c.ip);
        V.ServerPort = c.port;
        // The log grows from case to case, so each case is measured against the count before it.
        const auto before = ErrorLog().count("Error Connecting to Switcher");
        ConnectToSwitcher();
        EXPECT_EQ(ErrorLog().count("Error Connecting to Switcher"), before + 1) << c.ip << ":" << c.port;
    }
    EXPECT_EQ(socket.connects, 0);
}

TEST_F(Connection, CloseMarksTheLinkDown)
{
    for (int round = 0; round < 2; ++round) { // also when already down
        V.Connected = round == 0 ? FlagTrue : FlagFalse;
        V.RecvBuffer = Hex("CB 01");
        V.UnansweredPolls = 7;
        V.PendingReq1 = 0x80;
        recorder.linkStatus.clear();
        CloseConnection();
        EXPECT_EQ(V.Connected, FlagFalse);
        EXPECT_TRUE(V.RecvBuffer.isEmpty());
        // Closing empties only the receive buffer; the poll counter and the pending requests
        // outlive the link.
        EXPECT_EQ(V.UnansweredPolls, 7);
        EXPECT_EQ(V.PendingReq1, 0x80);
        EXPECT_EQ(recorder.linkStatus, QStringLiteral("Kordane Not Connected"));
        EXPECT_EQ(socket.disconnects, round + 1);
    }
}

} // namespace
