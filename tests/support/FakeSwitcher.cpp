/*
 * Serves one TCP client from the event loop and turns its byte stream into messages. Accept
 * installs the client, ReadClient gathers its bytes, and CutMessages splits them, records each
 * message and hands it first to HandleMessage and then to OnMessage. Nothing arrives unless the
 * event loop runs, which is what WaitFor and Spin do for a test.
 */
#include "support/FakeSwitcher.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace SwitcherFrames {

QByteArray Frame(quint8 command, const QByteArray& data)
{
    // The sum leaves out the command byte and stays within 7 bits, so the checksum can't be
    // mistaken for the closing 0xFF. Data 7F 02 gives 01.
    int sum = 0;
    for (char b : data)
        sum = (sum + quint8(b)) & 0x7F;
    return QByteArray(1, char(command)) + data + char(sum) + char(0xFF);
}

QByteArray Pair(int value)
{
    QByteArray pair;
    // Seven bits per byte keep 0xFF out of the data: 824 is 6 * 128 + 56 and becomes 38 06.
    pair.append(char(value & 0x7F));
    pair.append(char((value >> 7) & 0x7F));
    return pair;
}

QByteArray TypeRequest()
{
    return Frame(0x81, QByteArray(1, char(0x64)));
}

QByteArray PasswordReply(const QByteArray& text)
{
    return Frame(0x80, QByteArray(1, '\0') + char(text.size()) + text);
}

bool IsSingleByte(quint8 c)
{
    return c == 0xF1 || c == 0xF3 || c == 0xF4 || c == 0xF5;
}

} // namespace SwitcherFrames

FakeSwitcher::FakeSwitcher(quint16 port)
    : server_(new QTcpServer(this))
{
    server_->listen(QHostAddress::LocalHost, port);
    connect(server_, &QTcpServer::newConnection, this, [this] { Accept(); });
}

FakeSwitcher::~FakeSwitcher()
{
    if (client_)
        client_->abort();
}

bool FakeSwitcher::Listening() const
{
    return server_->isListening();
}

quint16 FakeSwitcher::Port() const
{
    return server_->serverPort();
}

bool FakeSwitcher::HasClient() const
{
    // client_ still points to the old socket after a disconnect, so its state has to be asked too.
    return client_ && client_->state() == QAbstractSocket::ConnectedState;
}

void FakeSwitcher::Send(const QByteArray& bytes)
{
    if (client_) {
        client_->write(bytes);
        client_->flush();
    }
}

void FakeSwitcher::Drop()
{
    if (client_)
        client_->disconnectFromHost();
}

QList<QByteArray> FakeSwitcher::MessagesOf(quint8 command) const
{
    QList<QByteArray> found;
    for (const QByteArray& m : messages_)
        if (quint8(m[0]) == command)
            found << m;
    return found;
}

void FakeSwitcher::Clear()
{
    received_.clear();
    messages_.clear();
}

void FakeSwitcher::HandleMessage(const QByteArray& message)
{
    if (answerPolls && message == QByteArray(1, char(0xF5)))
        Send(QByteArray(1, char(0xF4)));
}

// A new client replaces the one before, as a switcher serves one monitor.
void FakeSwitcher::Accept()
{
    while (QTcpSocket* next = server_->nextPendingConnection()) {
        if (client_) {
            client_->abort();
            client_->deleteLater();
        }
        client_ = next;
        // Half a message left by the former client must not be joined to the first bytes of the
        // new one.
        pending_.clear();
        ++connections_;
        connect(client_, &QTcpSocket::readyRead, this, [this] { ReadClient(); });
        Connected();
    }
}

void FakeSwitcher::ReadClient()
{
    auto* from = qobject_cast<QTcpSocket*>(sender());
    // A socket that has been replaced may still signal; its bytes are not mixed in.
    if (from != client_)
        return;
    const QByteArray bytes = client_->readAll();
    received_ += bytes;
    pending_ += bytes;
    CutMessages();
}

void FakeSwitcher::CutMessages()
{
    while (!pending_.isEmpty()) {
        qsizetype n = 1;
        if (!SwitcherFrames::IsSingleByte(quint8(pending_[0]))) {
            // A message without its 0xFF yet stays in pending_ until more bytes come: F5 81 64
            // yields F5 and keeps 81 64.
            const qsizetype end = pending_.indexOf(char(0xFF));
            if (end < 0)
                return;
            n = end + 1;
        }
        const QByteArray message = pending_.first(n);
        // Removed before the handlers run, so a handler that spins the event loop and comes back
        // here doesn't meet the same message again.
        pending_.remove(0, n);
        messages_ << message;
        HandleMessage(message);
        if (OnMessage)
            OnMessage(message);
    }
}

bool WaitFor(const std::function<bool()>& cond, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!cond() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(1);
    }
    // Asked once more after the deadline, so a condition met by the last round of events still
    // counts.
    return cond();
}

void Spin(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(1);
    }
}
