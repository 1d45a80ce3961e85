/*
 * Works out the silence-output pool from a chosen list of outputs and puts it in place of
 * V.SilenceOuts. ListedPool gives the starting list and RequiredMonitors the number the on-air
 * shows need. ReplacePool then finds the shows that lose an output, takes them off the air, builds
 * the new entries from the old ones, and only then swaps the pool. Reads of the old pool stop at
 * PoolHeld, so the count and the vector may disagree.
 */
#include "dialogs/PoolPicker.h"

#include "dialogs/ChannelLists.h"
#include "link/OutputNames.h"
#include "records/Logs.h"
#include "records/MainWindowPort.h"
#include "watch/ShowsOffAir.h"
#include "watch/SilenceMonitors.h"

namespace {

int PoolHeld()
{
    return qBound(0, int(V.SilenceOutCount), int(V.SilenceOuts.size()));
}

// The entry of the old pool for output o: the first in use, else the first; -1 none.
int EntryFor(qint16 o)
{
    int first = -1;
    for (int j = 0; j < PoolHeld(); ++j) {
        const SilenceOutRecord& e = V.SilenceOuts[j];
        if (e.Output != o)
            continue;
        // An entry with a monitored source is in use and wins at once, even over an earlier free
        // entry for the same output.
        if (e.MonitoredSource != UndefinedChannel)
            return j;
        if (first < 0)
            first = j;
    }
    return first;
}

bool Loses(qint16 o, const QVector<qint16>& Outputs)
{
    // An undefined output was never held, so it cannot be lost.
    return o != UndefinedChannel && !Outputs.contains(o);
}

} // namespace

QString ChannelKey(qint16 Output)
{
    return QStringLiteral("Ch.") + Format0000(Output + 1);
}

QString PoolRowText(qint16 Output)
{
    return ChannelAlpha(V.OutputAlphas, V.SwitcherOutputCount, Output) + QStringLiteral(" (")
        + ChannelKey(Output) + QStringLiteral(")");
}

QVector<qint16> ListedPool(QVector<qint16>* beyond)
{
    QVector<qint16> outputs;
    for (int j = 0; j < PoolHeld(); ++j) {
        const qint16 o = V.SilenceOuts[j].Output;
        // Skipping repeats before the range test also keeps them from being added to beyond again.
        if (outputs.contains(o))
            continue;
        outputs << o;
        if (beyond && (o < 0 || o >= V.SwitcherOutputCount))
            *beyond << o;
    }
    return outputs;
}

int RequiredMonitors(const QString& Location)
{
    int required = 0;
    for (int k = 0; k < V.ActiveShowCount; ++k) {
        // A position past the end of the list becomes show -1, so a count larger than the list is
        // logged for each missing position.
        const qint16 s = InRange(V.ActiveShows, k) ? V.ActiveShows[k] : qint16(-1);
        if (!InRange(V.Shows, s)) {
            ReportError(Location, QStringLiteral("Display Error"),
                MakeError(ErrBadIndex, QStringLiteral("on-air show %1 at position %2").arg(s).arg(k)));
            continue;
        }
        // A show with two studio sources adds 3; a negative source count adds only the downlink's
        // 1.
        required += 1 + qMax(0, int(V.Shows[s].StudioSourceCount));
    }
    return required;
}

QVector<SilenceOutRecord> NewPool(const QVector<qint16>& Outputs)
{
    QVector<SilenceOutRecord> pool;
    for (const qint16 o : Outputs) {
        const int j = EntryFor(o);
        SilenceOutRecord e;
        if (j >= 0) {
            // The whole record is copied, so monitoring in progress carries on in the new pool,
            // whatever its new position.
            e = V.SilenceOuts[j];
        } else {
            e.Output = o;
            e.MonitoredSource = UndefinedChannel;
        }
        pool << e;
    }
    return pool;
}

QVector<qint16> ShowsLosingOutputs(const QVector<qint16>& Outputs)
{
    QVector<qint16> shows;
    // Unlike RequiredMonitors, this stops at the shorter of count and list, and passes over bad
    // entries without logging them.
    const int n = qMin<int>(V.ActiveShowCount, int(V.ActiveShows.size()));
    for (int p = 0; p < n; ++p) {
        const qint16 s = V.ActiveShows[p];
        if (!InRange(V.Shows, s) || shows.contains(s))
            continue;
        const ShowRecord& show = V.Shows[s];
        bool loses = Loses(show.DownlinkMonitorOutput, Outputs);
        for (int k = 0; k < StudioSourcesHeld(show); ++k)
            loses = loses || Loses(show.StudioLeft[k].MonitorOutput, Outputs);
        if (loses)
            shows << s;
    }
    return shows;
}

void ReplacePool(const QVector<qint16>& Outputs)
{
    // Collected in full before any show is taken off, so the loop does not depend on ActiveShows
    // while it runs.
    const QVector<qint16> losing = ShowsLosingOutputs(Outputs);
    for (const qint16 s : losing)
        TakeShowOffAir(s);
    // Built after the shows are off the air, so that entries they have freed are copied as free.
    QVector<SilenceOutRecord> pool = NewPool(Outputs);
    V.SilenceOutCount = qint16(pool.size());
    // The count is already stored, so an empty pool has SilenceOutCount 0 but still holds one
    // blank record.
    if (pool.isEmpty())
        pool << SilenceOutRecord {};
    V.SilenceOuts = pool;
    // Comes after the new pool is stored, so the table is not built from the old one.
    BuildSilenceOutTable();
    V.PoolChanged = FlagTrue;
    if (!losing.isEmpty())
        MainWindow().UpdateShows();
}
