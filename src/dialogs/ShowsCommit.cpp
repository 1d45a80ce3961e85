/*
 * Replaces the live show list with the edited one and moves what belongs to the running shows to
 * their new indices. CommitShows turns Origin into two maps, live to edited and edited to live,
 * takes the shows off air whose monitors cannot stay, and builds the new records, on-air list and
 * pool entries from those maps. The globals are replaced last, because TakeShowOffAir and the
 * copying of run-time state still work with the old indices.
 */
#include "dialogs/ShowsCommit.h"

#include "records/MainWindowPort.h"
#include "records/Variables.h"
#include "watch/ShowsOffAir.h"
#include "watch/SilenceMonitors.h"

#include <algorithm>

namespace {

QVector<qint16> LeftSources(const ShowRecord& Show)
{
    QVector<qint16> sources;
    for (int k = 0; k < StudioSourcesHeld(Show); ++k)
        sources << Show.StudioLeft[k].Source;
    return sources;
}

// The run-time fields of a show that holds nothing and is off air.
void ClearRunTime(ShowRecord& Show)
{
    // The edited records are copies that may hold state from the time the editor opened, so
    // CommitShows clears each one before it carries over the current state.
    Show.DownlinkMonitorOutput = UndefinedChannel;
    Show.ShowSilenceState = 0;
    for (QVector<StudioChannel>* list : { &Show.StudioLeft, &Show.StudioRight, &Show.StudioCue }) {
        for (StudioChannel& c : *list) {
            c.MonitorOutput = UndefinedChannel;
            c.SilenceState = 0;
        }
    }
    Show.Active = 0;
    Show.WasActive = 0;
    Show.DownlinkAlarm = 0;
    Show.AlarmCancelled = FlagFalse;
    Show.FaultsReported = 0;
}

void CarryRunTime(ShowRecord& To, const ShowRecord& From)
{
    To.DownlinkMonitorOutput = From.DownlinkMonitorOutput;
    To.ShowSilenceState = From.ShowSilenceState;
    // The edit may have added or removed studio sources, so only positions present in both lists
    // are carried.
    const qsizetype n = qMin(To.StudioLeft.size(), From.StudioLeft.size());
    for (qsizetype k = 0; k < n; ++k) {
        To.StudioLeft[k].MonitorOutput = From.StudioLeft[k].MonitorOutput;
        To.StudioLeft[k].SilenceState = From.StudioLeft[k].SilenceState;
    }
    To.Active = From.Active;
    To.WasActive = From.WasActive;
    To.DownlinkAlarm = From.DownlinkAlarm;
    To.AlarmCancelled = From.AlarmCancelled;
}

qint16 Remapped(const QVector<qint16>& NewIndex, qint16 i)
{
    return InRange(NewIndex, i) ? NewIndex[i] : UndefinedChannel;
}

} // namespace

bool MonitorSettingsChanged(const ShowRecord& Live, const ShowRecord& Edited)
{
    // Edits to other fields, such as the title or dates, give false and so leave a running show on
    // air.
    return Live.DownlinkSource != Edited.DownlinkSource || LeftSources(Live) != LeftSources(Edited)
        || Live.Threshold != Edited.Threshold || Live.DetectTime != Edited.DetectTime
        || Live.ReturnTime != Edited.ReturnTime;
}

void CommitShows(const QVector<ShowRecord>& Edited, const QVector<qint16>& Origin)
{
    const int live = qBound(0, int(V.ShowCount), int(V.Shows.size()));
    // Where each live show goes; 16383 when it was removed. A live show
    // claimed twice goes with its first claim; the others count as added.
    QVector<qint16> newIndex(live, UndefinedChannel);
    QVector<qint16> from(Edited.size(), UndefinedChannel);
    for (qsizetype n = 0; n < Edited.size(); ++n) {
        const qint16 i = InRange(Origin, n) ? Origin[n] : UndefinedChannel;
        // The second test lets only the first claim win. With three live shows and Origin 0, 2,
        // 16383, newIndex becomes 0, 16383, 1 and from becomes 0, 2, 16383.
        if (InRange(newIndex, i) && newIndex[i] == UndefinedChannel) {
            newIndex[i] = qint16(n);
            from[n] = i;
        }
    }

    // Shows whose monitors must go: removed, or set up otherwise now.
    QVector<bool> anew(live, false);
    // Decided for the whole list before the first show is taken off air, so that the comparison
    // sees live records that TakeShowOffAir has not touched.
    for (qint16 i = 0; i < live; ++i) {
        const qint16 n = newIndex[i];
        anew[i] = n == UndefinedChannel || MonitorSettingsChanged(V.Shows[i], Edited[n]);
    }
    for (qint16 i = 0; i < live; ++i) {
        if (anew[i])
            TakeShowOffAir(i);
    }

    QVector<ShowRecord> shows = Edited;
    for (qsizetype n = 0; n < shows.size(); ++n) {
        ShowRecord& s = shows[n];
        ClearRunTime(s);
        if (from[n] == UndefinedChannel)
            continue;
        // Read after the off-air pass, so a show just taken off air carries the state that pass
        // left, not its earlier one.
        CarryRunTime(s, V.Shows[from[n]]);
    }

    QVector<qint16> onAir;
    const int listed = qBound(0, int(V.ActiveShowCount), int(V.ActiveShows.size()));
    for (int p = 0; p < listed; ++p) {
        const qint16 i = V.ActiveShows[p];
        const qint16 n = Remapped(newIndex, i);
        if (n != UndefinedChannel)
            onAir << n;
    }
    // std::unique drops only neighbouring duplicates and therefore needs the sorted list.
    std::sort(onAir.begin(), onAir.end());
    onAir.erase(std::unique(onAir.begin(), onAir.end()), onAir.end());

    for (SilenceOutRecord& e : V.SilenceOuts) {
        if (e.ShowIndex == UndefinedChannel)
            continue;
        // An entry whose show was removed loses its index here and is then marked free; entries
        // without a show were skipped and keep their role.
        e.ShowIndex = Remapped(newIndex, e.ShowIndex);
        if (e.ShowIndex == UndefinedChannel)
            e.Role = RoleFree;
    }

    V.Shows = shows;
    // Taken from the new list before the spare entry is added, so that without shows the count is
    // 0 although V.Shows has one element.
    V.ShowCount = qint16(shows.size());
    if (V.Shows.isEmpty())
        V.Shows.resize(1); // the list is never without an entry
    V.ActiveShows = onAir;
    V.ActiveShowCount = qint16(onAir.size());
    // Called last, when the list, the counts and the on-air indices agree with each other again.
    MainWindow().UpdateShows();
}
