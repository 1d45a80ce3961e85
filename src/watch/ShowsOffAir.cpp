/*
 * Releases the show's monitors, then updates the on-air list, its count and the Active flag
 * together so that they agree.
 */
#include "watch/ShowsOffAir.h"

#include "records/Variables.h"
#include "watch/SilenceMonitors.h"

bool TakeShowOffAir(qint16 iShow)
{
    const qsizetype p = V.ActiveShows.indexOf(iShow);
    if (p < 0 || p >= V.ActiveShowCount || !InRange(V.Shows, iShow))
        return false;
    FreeSilenceOuts(iShow);
    V.ActiveShows.remove(p);
    V.ActiveShowCount = qint16(V.ActiveShowCount - 1);
    V.Shows[iShow].Active = 0;
    return true;
}
