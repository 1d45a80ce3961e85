#pragma once
// The configuration file zalconfig.ini.

#include <QString>

// Reads the settings and the monitored outputs. Ends, when the file was
// read or is missing, with the main window's UpdateOutputs.
bool ReadConfigFile();
bool WriteConfigFile();
// True for four dot-separated parts; the normalised address is left in
// ParsedIPAddress.
bool ValidateIPAddress(const QString& Text);
