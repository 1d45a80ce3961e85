#pragma once
// The switcher's type request, information requests and password replies.

#include "records/Variables.h"

#include <QByteArray>
#include <QVector>

void ProcessTypeRequest(const QByteArray& Message);
void ProcessInfoRequest(const QByteArray& Message);
void ReceivePassword(const QByteArray& Message);
void SendInfoRequest(qint32 Mask1, qint32 Mask2, qint32 Mask3);
// An information request for one type of masks 1 to 3 (below 84); every
// other request stays pending.
void AskAgain(int ReqType);
qint16 DetermineRequestValues(qint32 Mask1, qint32 Mask2, qint32 Mask3, qint32 Mask4);
void SendAdvancedInfoRequest(const QVector<AdvancedRequest>& Requests, qint16 Count);
