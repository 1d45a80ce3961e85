#include "link/Sending.h"

#include "link/SocketWrench.h"
#include "records/Logs.h"

namespace {
SocketWrench* socketInUse = nullptr;
// A write that would block is tried again at once, this many times at most.
constexpr int MaxBlockedWrites = 1000;
} // namespace

SocketWrench* SwitcherSocket()
{
    return socketInUse;
}

void SetSwitcherSocket(SocketWrench* socket)
{
    socketInUse = socket;
}

void SendToSwitcher(const QByteArray& Message)
{
    SocketWrench* s = SwitcherSocket();
    qsizetype sent = 0;
    int blocked = 0;
    while (sent < Message.size()) {
        if (!s || !s->IsConnected())
            return;
        const qint32 taken = s->Write(Message.mid(sent));
        if (taken < 1) {
            if (s->LastError() != WouldBlock)
                return;
            if (++blocked > MaxBlockedWrites) {
                ReportError(QStringLiteral("Error sending to switcher"), QStringLiteral("Connection Error"),
                            MakeError(ErrSocket, QStringLiteral("write would block")));
                return;
            }
            continue;
        }
        sent += taken;  // a part taken: only the rest goes again
    }
}
