#pragma once
// Opening and closing the link to the switcher.

// Starts a connection attempt to ServerIP:ServerPort; the socket's
// connected event completes it.
void ConnectToSwitcher();
// Drops the link, empties the receive buffer and shows the link state.
void CloseConnection();
