#pragma once
// The pending-request bit of a request type: bit t mod 28 of mask t div 28 + 1.

#include "records/Variables.h"

inline qint32& PendingMaskOf(int ReqType)
{
    switch (ReqType / 28) {
    case 0:
        return V.PendingReq1;
    case 1:
        return V.PendingReq2;
    case 2:
        return V.PendingReq3;
    default:
        return V.PendingReq4;
    }
}

// Marks a request as asked for and not yet answered. Types 0 to 111 only.
inline void MarkPendingRequest(int ReqType)
{
    if (ReqType >= 0 && ReqType < 112)
        PendingMaskOf(ReqType) |= qint32(1) << (ReqType % 28);
}

// Marks a request as answered. Types 0 to 111 only.
inline void ClearPendingRequest(int ReqType)
{
    if (ReqType >= 0 && ReqType < 112)
        PendingMaskOf(ReqType) &= ~(qint32(1) << (ReqType % 28));
}

// True while a request is asked for and not yet answered. Types 0 to 111 only.
inline bool RequestPending(int ReqType)
{
    return ReqType >= 0 && ReqType < 112 && (PendingMaskOf(ReqType) & (qint32(1) << (ReqType % 28))) != 0;
}
