#pragma once
// The configuration file zalconfig.ini.

#include "records/Errors.h"

#include <QByteArray>
#include <QString>

// Reads the settings and the monitored outputs. Ends, also after a read
// error, with the main window's UpdateOutputs; false after a read error.
bool ReadConfigFile();
// The same reader, from the content of a present file.
bool ReadConfigBytes(const QByteArray& bytes);
bool WriteConfigFile();
// The content WriteConfigFile writes, or why it writes none.
AppError ConfigFileBytes(QByteArray& bytes);
// True for four dot-separated parts; the normalised address is left in
// ParsedIPAddress.
bool ValidateIPAddress(const QString& Text);
