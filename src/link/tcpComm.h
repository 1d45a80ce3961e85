#pragma once
// The switcher link: connection, sending, the receive decoder and the
// message handlers that keep the switcher image.

#include "Variables.h"

#include <QByteArray>

// Connection and sending.
void ConnectToSwitcher();
void CloseConnection();
void SendToSwitcher(const QByteArray& Message);

// Receive decoder: at most one message per call.
void ProcessReceiveBuffer();

// Handshake and information requests.
void ProcessTypeRequest(const QByteArray& Message);
void ProcessInfoRequest(const QByteArray& Message);
void ReceivePassword(const QByteArray& Message);
void SendInfoRequest(qint32 Mask1, qint32 Mask2, qint32 Mask3);
qint16 DetermineRequestValues(qint32 Mask1, qint32 Mask2, qint32 Mask3, qint32 Mask4);
void SendAdvancedInfoRequest(const QVector<AdvancedRequest>& Requests, qint16 Count);

// Name tables.
void ProcessAlphaTable(const QByteArray& Message);

// Silence-detect messages.
void ReceiveSilenceDetect(const QByteArray& Message);
void SendSilenceDetectConfig(qint16 Mode, qint16 First, qint16 Count);
void SendSilenceOutConfig(qint16 Index);

// Crosspoints and relays.
void ProcessCrosspointMap(const QByteArray& Message);
void ReceiveRelayState(const QByteArray& Message);
void SendCrosspoint(qint16 Dest, qint16 Source, qint16 Level);
