#pragma once
// The switcher's name tables: inputs, outputs, optos and relays.

#include <QByteArray>

void ProcessAlphaTable(const QByteArray& Message);
