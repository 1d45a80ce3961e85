#pragma once
// A switcher peer on loopback TCP for tests: it listens on 127.0.0.1 at a
// port the system picks, accepts one client at a time, sends what a test
// scripts and records what the client sends, cut into messages.
//
// It knows the frames on its own (no program code), so a fault in the
// program's encoder is not mirrored here. Add a reply to a message by
// setting OnMessage or by deriving and overriding HandleMessage.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <functional>

class QTcpServer;
class QTcpSocket;

namespace SwitcherFrames {
// Command byte, data bytes, checksum (sum of the data And 0x7F), 0xFF.
QByteArray Frame(quint8 command, const QByteArray& data);
// A 14-bit value, low 7 bits first.
QByteArray Pair(int value);
QByteArray TypeRequest(); // 81 64 64 FF
QByteArray PasswordReply(const QByteArray& text);
bool IsSingleByte(quint8 c); // F1, F3, F4, F5
} // namespace SwitcherFrames

class FakeSwitcher : public QObject {
public:
    // Listens on 127.0.0.1 at port (0: a port the system picks).
    explicit FakeSwitcher(quint16 port = 0);
    bool Listening() const;
    ~FakeSwitcher() override;

    quint16 Port() const;
    bool HasClient() const;
    int Connections() const { return connections_; }

    void Send(const QByteArray& bytes);
    // Closes the client's connection from this side.
    void Drop();

    // Answer every poll 0xF5 with 0xF4 (off: stay silent).
    bool answerPolls = false;
    // Called for every complete message received, after the built-in replies.
    std::function<void(const QByteArray&)> OnMessage;

    // Everything received since the last Clear(), as bytes and as messages.
    const QByteArray& Received() const { return received_; }
    const QList<QByteArray>& Messages() const { return messages_; }
    // Messages whose first byte is command.
    QList<QByteArray> MessagesOf(quint8 command) const;
    void Clear();

protected:
    virtual void HandleMessage(const QByteArray& message);
    // A new client has connected.
    virtual void Connected() {}

private:
    void Accept();
    void ReadClient();
    void CutMessages();

    QTcpServer* server_ = nullptr;
    QTcpSocket* client_ = nullptr;
    int connections_ = 0;
    QByteArray received_;
    QByteArray pending_;
    QList<QByteArray> messages_;
};

// Runs the event loop until cond holds or ms pass; returns cond().
bool WaitFor(const std::function<bool()>& cond, int ms = 5000);
// Runs the event loop for ms.
void Spin(int ms);
