/*
 * Opens and closes the link through the shared SwitcherSocket. Both paths empty V.RecvBuffer and
 * forget a refused crosspoint map, so half a message from the old link can't run into the first
 * one of the next.
 */
#include "link/Connection.h"

#include "link/Crosspoints.h"
#include "link/Sending.h"
#include "link/SocketWrench.h"
#include "records/Logs.h"
#include "records/MainWindowPort.h"
#include "records/Variables.h"

#include <QHostAddress>

namespace {

// The socket takes only an IPv4 address and a port from 1 to 65535.
bool ServerSettingsOk()
{
    // Text that is not an address gives a null QHostAddress, which has no IPv4 protocol, so a host
    // name fails here too.
    const QHostAddress address(V.ServerIP);
    return address.protocol() == QAbstractSocket::IPv4Protocol && V.ServerPort >= 1 && V.ServerPort <= 65535;
}

} // namespace

void ConnectToSwitcher()
{
    SocketWrench* s = SwitcherSocket();
    if (!s)
        return;
    // The old link goes before the settings are checked, so bad settings leave the program
    // disconnected.
    s->Disconnect();
    V.RecvBuffer.clear();
    ForgetRefusedMap();
    if (!ServerSettingsOk()) {
        ReportError(QStringLiteral("Error Connecting to Switcher"), QStringLiteral("Connection Error"),
            MakeError(ErrBadFormat, V.ServerIP + QStringLiteral(":") + QString::number(V.ServerPort)));
        return;
    }
    s->HostAddress = V.ServerIP;
    s->RemotePort = V.ServerPort;
    if (s->Connect() != 0) {
        s->Close();
        s->Disconnect();
    }
}

void CloseConnection()
{
    if (SocketWrench* s = SwitcherSocket())
        s->Disconnect();
    V.Connected = FlagFalse;
    V.RecvBuffer.clear();
    ForgetRefusedMap();
    MainWindow().SetLinkStatus(QStringLiteral("Kordane Not Connected"));
}
