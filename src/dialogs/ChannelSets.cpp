/*
 * Reads and edits the left, right and cue channels that a show keeps in three parallel arrays, one
 * set for show outputs and one for studio sources. Mode picks the set and the count that goes with
 * it. The stored count may disagree with the array sizes, so listing, adding and removing start
 * from EntriesHeld, which trusts neither alone. The edits change all three arrays first and write
 * the count last.
 */
#include "dialogs/ChannelSets.h"

#include "dialogs/ChannelLists.h"
#include "link/OutputNames.h"

#include <array>

namespace {

const StudioChannel NewStudio { UndefinedChannel, UndefinedChannel, 0 };

std::array<QVector<qint16>*, 3> Outputs(ShowRecord& s)
{
    return { &s.OutputsLeft, &s.OutputsRight, &s.OutputsCue };
}

std::array<QVector<StudioChannel>*, 3> Studios(ShowRecord& s)
{
    return { &s.StudioLeft, &s.StudioRight, &s.StudioCue };
}

qint16& CountOf(ShowRecord& s, qint16 Mode)
{
    return Mode == ChannelSelectShowOutputs ? s.ShowOutputCount : s.StudioSourceCount;
}

qint16 CountOf(const ShowRecord& s, qint16 Mode)
{
    return Mode == ChannelSelectShowOutputs ? s.ShowOutputCount : s.StudioSourceCount;
}

// An index below this size is valid in all three arrays.
qsizetype ShortestArray(const ShowRecord& s, qint16 Mode)
{
    if (Mode == ChannelSelectShowOutputs)
        return qMin(s.OutputsLeft.size(), qMin(s.OutputsRight.size(), s.OutputsCue.size()));
    return qMin(s.StudioLeft.size(), qMin(s.StudioRight.size(), s.StudioCue.size()));
}

// Each of the mode's three arrays given to f.
template <class F> void EachArray(ShowRecord& s, qint16 Mode, F f)
{
    // The two sets have different element types, so f must be generic; it gets each array with the
    // value of an unused entry.
    if (Mode == ChannelSelectShowOutputs) {
        for (QVector<qint16>* a : Outputs(s))
            f(*a, UndefinedChannel);
    } else {
        for (QVector<StudioChannel>* a : Studios(s))
            f(*a, NewStudio);
    }
}

} // namespace

ChannelTable ChannelsOf(qint16 Mode)
{
    if (Mode == ChannelSelectShowOutputs)
        return { &V.OutputAlphas, V.SwitcherOutputCount };
    return { &V.InputAlphas, V.SwitcherInputCount };
}

QString ChannelPart(qint16 Channel, const ChannelTable& Table)
{
    // 16383 is tested first because it marks the absence of a channel and must not be looked up as
    // one.
    if (Channel == UndefinedChannel)
        return QStringLiteral("Not Defined(16383)");
    // Channels are stored from 0 and shown from 1: stored 4 reads "(0005)".
    return ChannelAlpha(*Table.Alphas, Table.Count, Channel) + QLatin1Char('(') + Format0000(Channel + 1)
        + QLatin1Char(')');
}

QString ChannelSetRowText(const ChannelTriple& t, qint16 Mode)
{
    const ChannelTable table = ChannelsOf(Mode);
    const QString gap = QStringLiteral(",  ");
    return ChannelPart(t.Left, table) + gap + ChannelPart(t.Right, table) + gap + ChannelPart(t.Cue, table);
}

ShowRecord* ChannelSetShow(qint16 Mode)
{
    const bool known = Mode == ChannelSelectShowOutputs || Mode == ChannelSelectStudioSources;
    // The pointer leads into V.TempShows itself, so edits made through it change the working copy
    // at once.
    return known && InRange(V.TempShows, V.CurrentShow) ? &V.TempShows[V.CurrentShow] : nullptr;
}

int EntriesHeld(const ShowRecord& Show, qint16 Mode)
{
    // A negative count gives 0, and a count of 5 over arrays of 4, 3 and 6 elements gives 3.
    return int(qBound(qsizetype(0), qsizetype(CountOf(Show, Mode)), ShortestArray(Show, Mode)));
}

bool BeyondTables(const ShowRecord& Show, qint16 Mode)
{
    const int n = EntriesHeld(Show, Mode);
    const qint16 channels = ChannelsOf(Mode).Count;
    bool beyond = CountOf(Show, Mode) > n;
    for (int k = 0; k < n; ++k) {
        const ChannelTriple t = EntryOf(Show, Mode, k);
        // Channels count from 0, so one equal to the table's count is already beyond it; an
        // undefined channel is allowed.
        for (int side = 0; side < 3; ++side)
            beyond = beyond || (t[side] != UndefinedChannel && (t[side] < 0 || t[side] >= channels));
    }
    return beyond;
}

bool EntryExists(const ShowRecord& Show, qint16 Mode, int k)
{
    // Tests the array sizes and not the count, so index 0 passes when the count is 0 but one
    // element remains.
    return k >= 0 && k < ShortestArray(Show, Mode);
}

ChannelTriple EntryOf(const ShowRecord& Show, qint16 Mode, int k)
{
    if (Mode == ChannelSelectShowOutputs)
        return { Show.OutputsLeft[k], Show.OutputsRight[k], Show.OutputsCue[k] };
    return { Show.StudioLeft[k].Source, Show.StudioRight[k].Source, Show.StudioCue[k].Source };
}

// Side is 0 left, 1 right, 2 cue. Neither k nor Side is checked here, so the caller must pass an
// entry that exists.
void SetChannel(ShowRecord& Show, qint16 Mode, int k, int Side, qint16 Channel)
{
    if (Mode == ChannelSelectShowOutputs)
        (*Outputs(Show)[Side])[k] = Channel;
    else
        (*Studios(Show)[Side])[k].Source = Channel;
}

int AddEntry(ShowRecord& Show, qint16 Mode)
{
    const int c = EntriesHeld(Show, Mode);
    EachArray(Show, Mode, [c](auto& a, const auto& fresh) {
        // This also cuts off spare elements past the held entries, leaving the three arrays
        // equally long.
        a.resize(c + 1);
        // The element may be an old one that was already there, so it is overwritten even when
        // resize added nothing.
        a[c] = fresh;
    });
    CountOf(Show, Mode) = qint16(c + 1);
    return c;
}

void RemoveEntry(ShowRecord& Show, qint16 Mode, int k)
{
    const int n = EntriesHeld(Show, Mode);
    if (k < 0 || k >= n)
        return;
    // The arrays keep their size, so an emptied list still holds its one unused entry.
    EachArray(Show, Mode, [k, n](auto& a, const auto&) {
        // With n = 4 and k = 1, entries 2 and 3 move to 1 and 2; old entry 3 stays in place past
        // the new count.
        for (int i = k; i + 1 < n; ++i)
            a[i] = a[i + 1];
    });
    CountOf(Show, Mode) = qint16(n - 1);
}

void StoreEntries(ShowRecord& Show, qint16 Mode, const QVector<ChannelTriple>& Entries)
{
    const qsizetype n = Entries.size();
    EachArray(Show, Mode, [n](auto& a, const auto& fresh) {
        const qsizetype kept = qMin(a.size(), n);
        // An empty list still keeps one element, which the loop below resets because kept is then
        // 0.
        a.resize(qMax<qsizetype>(n, 1));
        for (qsizetype i = kept; i < a.size(); ++i)
            a[i] = fresh;
    });
    // SetChannel indexes without a check, so the arrays must have their new size by now.
    for (qsizetype k = 0; k < n; ++k) {
        for (int side = 0; side < 3; ++side)
            SetChannel(Show, Mode, int(k), side, Entries[k][side]);
    }
    CountOf(Show, Mode) = qint16(n);
}
