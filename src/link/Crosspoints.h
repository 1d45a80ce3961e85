#pragma once
// The crosspoint map, relay states and crosspoint changes.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

void ProcessCrosspointMap(const QByteArray& Message);
// After the output names have grown the image: a map refused for outputs
// beyond the old image, and still asked for, is asked for again at once.
void AskAgainForRefusedMap();
// A new connection starts with no refused map.
void ForgetRefusedMap();
void ReceiveRelayState(const QByteArray& Message);
// The alarm lamp shows the reported state of the alarm relay, once the
// relay names cover it. A relay below 1 is reported at Location.
void ShowAlarmRelay(const QString& Location);
void SendCrosspoint(qint16 Dest, qint16 Source, qint16 Level);
