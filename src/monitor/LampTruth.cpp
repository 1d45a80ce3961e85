/*
 * Holds the lamps stale from a link change until a status pass runs while connected with
 * silenceAsked_ set, either by a request pending at the change or by an earlier waiting pass.
 */
#include "monitor/LampTruth.h"

#include "records/Variables.h"

#include <utility>

LampTruth::LampTruth(std::function<void(bool stale)> stale) : stale_(std::move(stale))
{
    SetTrue(false);
}

void LampTruth::NoteLinkState()
{
    SetTrue(false);
    silenceAsked_ = V.Connected && V.PendingReq4 != 0;
}

void LampTruth::NoteStatusPass(bool ran)
{
    if (lampsTrue_ || !V.Connected)
        return;
    if (!ran) {
        silenceAsked_ = true;
        return;
    }
    if (silenceAsked_)
        SetTrue(true);
}

void LampTruth::SetTrue(bool lampsTrue)
{
    lampsTrue_ = lampsTrue;
    stale_(!lampsTrue);
}
