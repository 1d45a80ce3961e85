/*
 * Ties the socket's events and two timers to the main window and carries received bytes to the
 * decoder. A read event appends to V.RecvBuffer and starts tmrDecode; each tick then handles at
 * most one message, and the timer stops at the first tick that finds the buffer empty.
 */
#include "link/Connection.h"
#include "link/Decoder.h"
#include "link/Sending.h"
#include "monitor/frmMain.h"
#include "records/Logs.h"
#include "records/Variables.h"

#include <exception>

void frmMain::WireLink()
{
    sckSwitcher.OnConnect = [this] { sckSwitcher_Connect(); };
    sckSwitcher.OnDisconnect = [this] { sckSwitcher_Disconnect(); };
    sckSwitcher.OnRead = [this](qint16 count) { sckSwitcher_Read(count); };
    SetSwitcherSocket(&sckSwitcher);
    connect(&tmrDecode, &QTimer::timeout, this, [this] { tmrDecode_Timer(); });
    connect(&tmrPoll, &QTimer::timeout, this, [this] { tmrPoll_Timer(); });
}

void frmMain::sckSwitcher_Connect()
{
    V.Connected = FlagTrue;
    V.UnansweredPolls = 0; // a fresh link is not held to the silence of the last one
    SetLinkStatus(QStringLiteral("Kordane Connected"));
}

void frmMain::sckSwitcher_Disconnect()
{
    CloseConnection();
}

void frmMain::sckSwitcher_Read(qint16 count)
{
    try {
        // Widened before adding, since a count of 32767 plus one does not fit 16 bits. The loop
        // must go on to an empty read: that read sets the WouldBlock tested below, and it also
        // collects bytes beyond the announced count.
        const qint32 ask = qint32(count) + 1;
        for (QByteArray part = sckSwitcher.Read(ask); !part.isEmpty(); part = sckSwitcher.Read(ask))
            V.RecvBuffer.append(part);
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("Error Receiving IP Message"), QStringLiteral("IP Error"),
            MakeError(ErrSocket, QString::fromLocal8Bit(e.what())));
        return;
    }
    // A running timer keeps its beat: arriving data must not hold it off.
    if (sckSwitcher.LastError() == WouldBlock && !tmrDecode.isActive())
        tmrDecode.start();
}

void frmMain::tmrDecode_Timer()
{
    if (V.RecvBuffer.isEmpty()) {
        tmrDecode.stop();
        return;
    }
    ProcessReceiveBuffer();
}
