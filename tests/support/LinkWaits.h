#pragma once
// What the tests over a real link wait for before they begin.

#include "records/Variables.h"

// The link is up and requests 1 and 4 are answered.
inline bool LinkReady()
{
    return V.Connected && V.PendingReq1 == 0 && V.PendingReq4 == 0;
}

// The link is up, the image holds outputs outputs and no request is pending.
inline bool ImageComplete(int outputs)
{
    return V.Connected && V.SwitcherOutputCount == outputs && V.PendingReq1 == 0 && V.PendingReq2 == 0
        && V.PendingReq3 == 0 && V.PendingReq4 == 0;
}
