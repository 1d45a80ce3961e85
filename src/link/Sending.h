#pragma once
// The socket the link uses, and whole messages written to it.

#include <QByteArray>

class SocketWrench;

// The socket the link procedures use (the main window's sckSwitcher).
SocketWrench* SwitcherSocket();
void SetSwitcherSocket(SocketWrench* socket);

// Writes the whole message; nothing while the link is down.
void SendToSwitcher(const QByteArray& Message);
