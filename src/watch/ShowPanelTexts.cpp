/*
 * Fills the texts of a show panel by looking channel numbers up in the name tables. A number that
 * fails the lookup goes into one shared list and is shown as undefined, so several bad numbers
 * cost a single error-log line at the end. A show index out of range is logged and returns before
 * any lookup.
 */
#include "watch/ShowPanelTexts.h"

#include "link/OutputNames.h"
#include "records/Logs.h"
#include "records/Variables.h"

#include <QStringList>
#include <optional>

namespace {

const QString NotDefined = QStringLiteral("Not Defined");

// Name n of a table of Count names; Bad collects the numbers outside it.
QString NameOf(const QVector<QString>& Table, qint16 Count, qint16 n, QStringList& Bad)
{
    // Tested before the lookup so that an undefined channel is not collected as a bad number.
    if (n == UndefinedChannel)
        return NotDefined;
    if (const std::optional<QString> name = NameInTable(Table, Count, n))
        return *name;
    Bad << QString::number(n);
    return NotDefined;
}

} // namespace

ShowPanelText ShowPanelTexts(qint16 iShow)
{
    const QString location = QStringLiteral("Error Updating Show Status - ");
    ShowPanelText t { QString(), NotDefined, NotDefined, NotDefined };
    if (!InRange(V.Shows, iShow)) {
        ReportError(location, QStringLiteral("Display Error"), MakeError(ErrBadIndex, QStringLiteral("show %1").arg(iShow)));
        return t;
    }
    const ShowRecord& s = V.Shows[iShow];
    t.Title = s.Title;
    QStringList bad;
    if (s.ShowOutputCount > s.OutputsLeft.size())
        bad << QStringLiteral("%1 show outputs counted").arg(s.ShowOutputCount);
    // A count of 5 over a list of 3 gives 3; a negative count gives 0 and leaves the output texts
    // at their defaults.
    const int outputs = qBound(0, int(s.ShowOutputCount), int(s.OutputsLeft.size()));
    if (outputs > 0)
        t.Output = t.OutputTip = NameOf(V.OutputAlphas, V.SwitcherOutputCount, s.OutputsLeft[0], bad);
    for (int k = 1; k < outputs; ++k) {
        // Later undefined outputs are skipped, while an undefined first one still appears in the
        // tip.
        if (s.OutputsLeft[k] != UndefinedChannel)
            t.OutputTip += QStringLiteral(", ") + NameOf(V.OutputAlphas, V.SwitcherOutputCount, s.OutputsLeft[k], bad);
    }
    t.Source = NameOf(V.InputAlphas, V.SwitcherInputCount, s.DownlinkSource, bad);
    if (!bad.isEmpty())
        ReportError(location + s.Title, QStringLiteral("Display Error"),
            MakeError(ErrBadIndex, QStringLiteral("show %1: ").arg(iShow) + bad.join(QStringLiteral(", "))));
    return t;
}
