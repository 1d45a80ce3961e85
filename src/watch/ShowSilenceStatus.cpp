/*
 * Reads the monitor states behind a show's status colours and sends one studio source to the
 * show's outputs. FollowShowStatus goes through Follow, which also updates the pool entries, and
 * turns each state into a colour. StudioTakes works out the crosspoint changes through AddTake
 * without sending them; TakeStudio sends them. A channel that cannot be read adds a phrase to a
 * Bad string and the work goes on with the next one; TakeStudio logs that string, the other
 * functions hand it to their caller.
 */
#include "watch/ShowSilenceStatus.h"

#include "link/Crosspoints.h"
#include "link/OutputNames.h"
#include "records/Logs.h"
#include "records/Variables.h"
#include "watch/ShowLamps.h"
#include "watch/SilenceMonitors.h"

#include <exception>
#include <optional>

namespace {

const QString NotSpecified = QStringLiteral("Not specified");

// A null Bad drops the note; otherwise the comma goes in front of the second and later notes.
void Note(QString* Bad, const QString& What)
{
    if (Bad)
        *Bad += (Bad->isEmpty() ? QString() : QStringLiteral(", ")) + What;
}

// The state of monitor output o, copied into its pool entry; none without one.
std::optional<quint8> Follow(qint16 o, const QString& Whose, QString& Bad)
{
    // FollowMonitor gives none both for an output without an entry and for one beyond its table,
    // so the slot is asked here to tell them apart.
    if (MonitorSlotOf(o).Bad)
        Note(&Bad, QStringLiteral("%1 monitor output %2").arg(Whose).arg(o));
    return FollowMonitor(o);
}

// The source of channel k of a studio list, from 1 (16384 none); none when
// the list lacks it.
std::optional<qint16> SentSource(const QVector<StudioChannel>& List, int k)
{
    if (!InRange(List, k))
        return std::nullopt;
    // Input 0 becomes 1 as sent, and the undefined 16383 becomes 16384, which stands for no
    // source.
    return qint16(List[k].Source + 1);
}

void AddTake(QVector<StudioTake>& Takes, const QVector<qint16>& Dests, int j,
    const QVector<StudioChannel>& Sources, int k, const char* Channel, QString* Bad)
{
    if (!InRange(Dests, j)) {
        Note(Bad, QStringLiteral("show output %1 has no %2 destination").arg(j).arg(QLatin1String(Channel)));
        return;
    }
    // Leaves before the source is looked up, so a source channel missing from the list is not
    // noted for an output that has no destination.
    if (Dests[j] == UndefinedChannel)
        return;
    const std::optional<qint16> source = SentSource(Sources, k);
    if (!source) {
        Note(Bad, QStringLiteral("studio source %1 has no %2 channel").arg(k).arg(QLatin1String(Channel)));
        return;
    }
    Takes << StudioTake { qint16(Dests[j] + 1), *source };
}

} // namespace

ShowStatusColours FollowShowStatus(qint16 iShow)
{
    ShowStatusColours c { LampGrey, {}, {} };
    if (!InRange(V.Shows, iShow)) {
        c.Bad = QStringLiteral("show %1").arg(iShow);
        return c;
    }
    ShowRecord& show = V.Shows[iShow];
    c.Downlink = StateColour(Follow(show.DownlinkMonitorOutput, QStringLiteral("downlink"), c.Bad));
    for (int k = 0; k < StudioSourcesHeld(show); ++k) {
        StudioChannel& left = show.StudioLeft[k];
        const std::optional<quint8> state = Follow(left.MonitorOutput, QStringLiteral("studio %1").arg(k), c.Bad);
        // Without a state the channel keeps the SilenceState it had.
        if (state)
            left.SilenceState = *state;
        // Added even without a state, so that index k of Studios stays studio source k.
        c.Studios << StateColour(state);
    }
    return c;
}

QStringList StudioCaptions(qint16 iShow, QString* Bad)
{
    QStringList captions;
    if (!InRange(V.Shows, iShow)) {
        Note(Bad, QStringLiteral("show %1").arg(iShow));
        return captions;
    }
    const ShowRecord& show = V.Shows[iShow];
    for (int k = 0; k < StudioSourcesHeld(show); ++k) {
        const qint16 s = show.StudioLeft[k].Source;
        const std::optional<QString> name = NameInTable(V.InputAlphas, V.SwitcherInputCount, s);
        // An undefined input is an ordinary gap and gets its caption without a note.
        if (!name && s != UndefinedChannel)
            Note(Bad, QStringLiteral("studio source %1 is input %2").arg(k).arg(s));
        captions << name.value_or(NotSpecified);
    }
    return captions;
}

QVector<StudioTake> StudioTakes(const ShowRecord& Show, int k, QString* Bad)
{
    QVector<StudioTake> takes;
    if (Show.ShowOutputCount > Show.OutputsLeft.size())
        Note(Bad, QStringLiteral("%1 show outputs counted").arg(Show.ShowOutputCount));
    // With 4 outputs counted and 2 listed, the 4 is noted and the loop runs over 2.
    const int outputs = qBound(0, int(Show.ShowOutputCount), int(Show.OutputsLeft.size()));
    for (int j = 0; j < outputs; ++j) {
        AddTake(takes, Show.OutputsLeft, j, Show.StudioLeft, k, "left", Bad);
        AddTake(takes, Show.OutputsRight, j, Show.StudioRight, k, "right", Bad);
        AddTake(takes, Show.OutputsCue, j, Show.StudioCue, k, "cue", Bad);
    }
    return takes;
}

void TakeStudio(qint16 iShow, int k)
{
    const QString location = QStringLiteral("Error sending show source change");
    try {
        QString bad;
        // The show index has to be tested first, because the test of k reads the show.
        if (!InRange(V.Shows, iShow) || k < 0 || k >= StudioSourcesHeld(V.Shows[iShow])) {
            Note(&bad, QStringLiteral("show %1, studio source %2").arg(iShow).arg(k));
        } else {
            for (const StudioTake& t : StudioTakes(V.Shows[iShow], k, &bad))
                SendCrosspoint(t.Dest, t.Source, LevelRoute);
        }
        // Reported after the sending, so a bad channel does not hold back the good takes.
        if (!bad.isEmpty())
            ReportError(location, QStringLiteral("Display Error"), MakeError(ErrBadIndex, bad));
    } catch (const std::exception& e) {
        ReportError(location, QStringLiteral("Display Error"), MakeError(ErrBadFormat, QString::fromLocal8Bit(e.what())));
    }
}
