#pragma once
// The crosspoint map, relay states and crosspoint changes.

#include <QByteArray>
#include <QtGlobal>

void ProcessCrosspointMap(const QByteArray& Message);
void ReceiveRelayState(const QByteArray& Message);
void SendCrosspoint(qint16 Dest, qint16 Source, qint16 Level);
