/*
 * Runs TcpSocketWrench against a real local peer and counts its events. Connecting, reading and
 * closing are finished by the event loop, so the tests wait for a condition, or spin for a while
 * to show that no event comes.
 */
#include "link/TcpSocketWrench.h"
#include "support/FakeSwitcher.h"
#include "support/TestEnv.h"

#include <QTcpServer>

namespace {

class TcpSocket : public TestEnv {
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        socket.OnConnect = [this] { ++connects; };
        socket.OnDisconnect = [this] {
            ++disconnects;
            socket.Disconnect(); // as the link does: close from inside the event
        };
        socket.OnRead = [this](qint16 count) { counts << count; };
        socket.HostAddress = QStringLiteral("127.0.0.1");
        socket.RemotePort = peer.Port();
    }
    bool ConnectToPeer()
    {
        // A result of 0 from Connect means just that the attempt has begun. Both ends are awaited,
        // since the peer takes the connection on its own. The count must be exactly 1, so a second
        // call in one test needs connects reset.
        return socket.Connect() == 0 && WaitFor([this] { return connects == 1 && peer.HasClient(); });
    }

    // Declared before the socket, so it is destroyed after it.
    FakeSwitcher peer;
    TcpSocketWrench socket;
    int connects = 0, disconnects = 0;
    QList<qint16> counts;
};

TEST_F(TcpSocket, ConnectsWritesAndReadsEveryByteValue)
{
    ASSERT_TRUE(ConnectToPeer());
    EXPECT_TRUE(socket.IsConnected());

    EXPECT_EQ(socket.Write(Hex("81 20 01 21 FF")), 5);
    EXPECT_TRUE(WaitFor([this] { return peer.Received().size() == 5; }));
    EXPECT_EQ(peer.Received(), Hex("81 20 01 21 FF"));

    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    peer.Send(all);
    ASSERT_TRUE(WaitFor([this] { return !counts.isEmpty(); }));
    QByteArray got;
    // The bytes may arrive in several parts, and one read returns at most 100, so 256 bytes take
    // at least three.
    WaitFor([&] {
        for (QByteArray part = socket.Read(100); !part.isEmpty(); part = socket.Read(100))
            got += part;
        return got.size() >= 256;
    });
    EXPECT_EQ(got, all);
    EXPECT_GT(counts.first(), 0);
    EXPECT_TRUE(socket.Read(100).isEmpty());
    // An empty read with WouldBlock means nothing has come yet, as opposed to a closed connection.
    EXPECT_EQ(socket.LastError(), WouldBlock);
    EXPECT_EQ(disconnects, 0);
}

TEST_F(TcpSocket, PeerClosingRaisesDisconnectOnce)
{
    ASSERT_TRUE(ConnectToPeer());
    peer.Drop();
    EXPECT_TRUE(WaitFor([this] { return disconnects > 0; }));
    // Leaves time for a second event, which the Disconnect inside the handler could cause.
    Spin(50);
    EXPECT_EQ(disconnects, 1);
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_TRUE(socket.Read(10).isEmpty());
    EXPECT_NE(socket.LastError(), WouldBlock);
    EXPECT_LT(socket.Write(Hex("F5")), 1);
}

TEST_F(TcpSocket, ClosingLocallyRaisesNoEvent)
{
    for (int round = 0; round < 2; ++round) {
        // ConnectToPeer waits for a count of exactly 1, so the second round would fail without
        // this.
        connects = 0;
        ASSERT_TRUE(ConnectToPeer()) << round;
        if (round == 0)
            socket.Disconnect();
        else
            socket.Close();
        EXPECT_FALSE(socket.IsConnected());
        EXPECT_TRUE(WaitFor([this] { return !peer.HasClient(); }));
        Spin(50);
        EXPECT_EQ(disconnects, 0) << round;
    }
    socket.Disconnect(); // harmless with no connection
    socket.Close();
    EXPECT_EQ(disconnects, 0);
}

TEST_F(TcpSocket, RefusedOrRejectedAttemptsStayQuiet)
{
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    socket.RemotePort = probe.serverPort();
    // Listening on port 0 got a free port from the system; closing it leaves a port that refuses.
    probe.close(); // nobody listens there now
    // The attempt starts normally and is refused later, without an event. A bad address or port 0
    // below fails at once.
    EXPECT_EQ(socket.Connect(), 0);
    Spin(200);
    EXPECT_EQ(connects, 0);
    EXPECT_EQ(disconnects, 0);
    EXPECT_FALSE(socket.IsConnected());

    socket.HostAddress = QStringLiteral("not an address");
    EXPECT_NE(socket.Connect(), 0);
    socket.HostAddress = QStringLiteral("127.0.0.1");
    socket.RemotePort = 0;
    EXPECT_NE(socket.Connect(), 0);
}

} // namespace
