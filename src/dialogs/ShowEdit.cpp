/*
 * Turns a show record into the rows, texts and fault notes an editor displays, turns typed text
 * back into stored values, and runs the working copy V.TempShows. OpenWork has to come first: it
 * fills TempShows from V.Shows and sets up the matching Origin list. From then on AddShow and
 * RemoveShow change TempShows, Origin and NumShows together, so that entry n of one list describes
 * entry n of the other. MoveTo only computes an index; the caller stores it.
 */
#include "dialogs/ShowEdit.h"

#include "dialogs/ChannelLists.h"
#include "dialogs/SilenceDetectLists.h"
#include "dialogs/TimeEntry.h"
#include "link/OutputNames.h"
#include "records/Constants.h"
#include "records/Variables.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace {

const QString DateFormat = QStringLiteral("MM/dd/yyyy");

// The names of three channels joined by ", "; the channels beyond their table go to Bad.
QString Triple(
    std::initializer_list<qint16> Channels, const QVector<QString>& Names, qint16 Count, QStringList& Bad)
{
    QStringList names;
    for (const qint16 n : Channels) {
        // Tested before the table lookup, so that a channel left undefined gets its own text and
        // is not reported in Bad.
        if (n == UndefinedChannel) {
            names << QStringLiteral("Not Defined");
            continue;
        }
        const std::optional<QString> name = NameInTable(Names, Count, n);
        if (!name)
            Bad << QString::number(n);
        names << name.value_or(UnknownName());
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

QString NavigationText(int iShow, int NumShows)
{
    return QString::number(NumShows > 0 ? iShow + 1 : 1) + QStringLiteral(" of ") + QString::number(NumShows);
}

QString ChannelRowKey(int i)
{
    return QStringLiteral("Ch.") + Format0000(i);
}

QString WindowRowKey(int i)
{
    return QStringLiteral("Huh") + QString::number(i);
}

ShowLists ListsOf(const ShowRecord& Show)
{
    ShowLists lists;
    // Limited by the shortest of the three lists, because one index reads all of them below: a
    // count of 5 over lists of 5, 4 and 5 entries gives 4 rows, and a negative count gives none.
    const int outputs = qBound(0, int(Show.ShowOutputCount),
        int(qMin(Show.OutputsLeft.size(), qMin(Show.OutputsRight.size(), Show.OutputsCue.size()))));
    const int studios = qBound(0, int(Show.StudioSourceCount),
        int(qMin(Show.StudioLeft.size(), qMin(Show.StudioRight.size(), Show.StudioCue.size()))));
    const int windows = qBound(0, int(Show.IgnoreWindowCount), int(Show.IgnoreWindows.size()));
    // The message gives the stored counts, not the limited ones, and one mismatch is enough to
    // report all three.
    if (outputs != Show.ShowOutputCount || studios != Show.StudioSourceCount || windows != Show.IgnoreWindowCount)
        lists.Faults << QStringLiteral("counts %1, %2, %3")
                            .arg(Show.ShowOutputCount)
                            .arg(Show.StudioSourceCount)
                            .arg(Show.IgnoreWindowCount);
    // Shared by the output and studio loops, so their unnamed channels end up in one fault line; a
    // channel met twice is listed twice.
    QStringList bad;
    for (int i = 0; i < outputs; ++i)
        lists.Outputs << ListRow { Triple({ Show.OutputsLeft[i], Show.OutputsRight[i], Show.OutputsCue[i] },
                                       V.OutputAlphas, V.SwitcherOutputCount, bad),
            ChannelRowKey(i), i };
    for (int i = 0; i < studios; ++i)
        lists.Studios << ListRow { Triple({ Show.StudioLeft[i].Source, Show.StudioRight[i].Source,
                                              Show.StudioCue[i].Source },
                                       V.InputAlphas, V.SwitcherInputCount, bad),
            ChannelRowKey(i), i };
    for (int i = 0; i < windows; ++i) {
        const IgnoreWindow& w = Show.IgnoreWindows[i];
        lists.Windows << ListRow { w.StartTime + QStringLiteral(" - ") + w.EndTime, WindowRowKey(i), i };
    }
    if (!bad.isEmpty())
        lists.Faults << QStringLiteral("channels ") + bad.join(QStringLiteral(", "));
    return lists;
}

QStringList UnshownValues(const ShowRecord& Show)
{
    QStringList unshown;
    const qint16 d = Show.DownlinkSource;
    // Undefined means no downlink and is no fault. Otherwise the channel must be an index below
    // the input count: with 64 inputs, 63 passes and 64 is reported.
    if (d != UndefinedChannel && (d < 0 || d >= V.SwitcherInputCount))
        unshown << QStringLiteral("downlink %1").arg(d);
    if (TimeEntry(Show.DetectTime) < 0 || TimeEntry(Show.ReturnTime) < 0)
        unshown << QStringLiteral("times %1, %2").arg(Show.DetectTime).arg(Show.ReturnTime);
    return unshown;
}

std::optional<QDate> ShowDateOf(const QString& Text)
{
    // An impossible day such as 02/30/2024 parses to an invalid date and so ends as no value.
    const QDate d = QDate::fromString(Text, DateFormat);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QString ShowDateText(const QDate& Date)
{
    return Date.toString(DateFormat);
}

QString TimeToStore(const QString& Typed, const QString& Stored)
{
    return ReadTime(Typed).value_or(Stored);
}

QString TitleToStore(const QString& Typed)
{
    return Typed.left(MaxTitleLength);
}

bool OpenWork(ShowWork& Work, qint16 CurrentShow)
{
    // Shows can hold more entries than ShowCount, since CommitShows keeps a spare one when no show
    // is left. It can also hold fewer, and then the copy stops at its end and the result is false.
    const qint16 held = qint16(qBound(0, int(V.ShowCount), int(V.Shows.size())));
    V.TempShows = V.Shows.mid(0, held);
    Work.NumShows = held;
    Work.Origin.clear();
    for (qint16 i = 0; i < held; ++i)
        Work.Origin << i;
    // Index 0 also counts as known when there are no shows, so opening an empty list is not an
    // error.
    const bool known = CurrentShow >= 0 && (CurrentShow < held || (held == 0 && CurrentShow == 0));
    Work.CurShow = known ? CurrentShow : qint16(0);
    return held == V.ShowCount && known;
}

qint16 MoveTo(Move To, qint16 CurShow, qint16 NumShows)
{
    // Also protects the clamps below: without a show their upper bound would be -1, below the
    // lower bound 0, which std::clamp does not allow.
    if (NumShows <= 0)
        return 0;
    switch (To) {
    case Move::First: return 0;
    // With 3 shows, Back from 0 clamps -1 to 0, and Back from a stray 9 clamps 8 to 2, the last
    // show.
    case Move::Back: return qint16(std::clamp(CurShow - 1, 0, NumShows - 1));
    case Move::Forward: return qint16(std::clamp(CurShow + 1, 0, NumShows - 1));
    case Move::Last: return qint16(NumShows - 1);
    }
    return CurShow;
}

void AddShow(ShowWork& Work)
{
    // A fresh entry: an entry left over from a removal would bring its run-time state along.
    V.TempShows.resize(Work.NumShows);
    V.TempShows.append(ShowRecord {});
    // Brought to the same length as TempShows first, so that the marker for the added show lands
    // at the index of its record.
    Work.Origin.resize(Work.NumShows);
    Work.Origin.append(UndefinedChannel);
    // NumShows is still the old count here and so the index of the appended record: with 3 shows
    // the new one is 3, and the count then becomes 4. The record has to exist before InitNewShow
    // gets its index.
    qint16 index = Work.NumShows;
    InitNewShow(index);
    Work.CurShow = index;
    ++Work.NumShows;
}

bool RemoveShow(ShowWork& Work)
{
    if (Work.NumShows <= 0)
        return false;
    // An index outside the working entries removes nothing; it is only put back to 0, so that a
    // later call starts from a usable one.
    if (!InRange(V.TempShows, Work.CurShow) || Work.CurShow >= Work.NumShows) {
        Work.CurShow = 0;
        return false;
    }
    V.TempShows.remove(Work.CurShow);
    // Dropping the same position keeps the later entries tied to their source: Origin 0, 1, 2
    // without entry 1 becomes 0, 2.
    if (InRange(Work.Origin, Work.CurShow))
        Work.Origin.remove(Work.CurShow);
    Work.CurShow = 0;
    --Work.NumShows;
    return true;
}
