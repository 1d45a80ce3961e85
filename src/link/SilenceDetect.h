#pragma once
// Silence-detect reports from the switcher and configurations sent to it.

#include <QByteArray>
#include <QtGlobal>

void ReceiveSilenceDetect(const QByteArray& Message);
void SendSilenceDetectConfig(qint16 Mode, qint16 First, qint16 Count);
void SendSilenceOutConfig(qint16 Index);
