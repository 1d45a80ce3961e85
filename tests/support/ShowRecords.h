#pragma once
// Shows and a silence-monitor pool as the shows file gives them.

#include "records/Variables.h"

#include <QList>
#include <QString>
#include <QVector>

// A show on air on Mondays from 08:00:00 to 12:00:00 of 2025, with the
// new-show settings (threshold 824, detect 8 s, return 5 s) and one show
// output that is not defined.
inline ShowRecord MakeShow(const QString& title, qint16 downlink, const QList<qint16>& studios = {})
{
    ShowRecord s;
    s.Title = title;
    s.StartTime = QStringLiteral("08:00:00");
    s.EndTime = QStringLiteral("12:00:00");
    s.StartDate = QStringLiteral("01/01/2025");
    s.EndDate = QStringLiteral("12/31/2025");
    s.Days = 1;
    s.DownlinkSource = downlink;
    s.DownlinkMonitorOutput = UndefinedChannel;
    s.ShowOutputCount = 1;
    s.OutputsLeft = s.OutputsRight = s.OutputsCue = { UndefinedChannel };
    s.StudioSourceCount = qint16(studios.size());
    for (qint16 source : studios)
        s.StudioLeft << StudioChannel { source, UndefinedChannel, 0 };
    if (s.StudioLeft.isEmpty())
        s.StudioLeft << StudioChannel { 0, UndefinedChannel, 0 };
    s.StudioRight = s.StudioCue = s.StudioLeft;
    s.IgnoreWindows = { IgnoreWindow {} };
    s.Threshold = 824;
    s.DetectTime = 8;
    s.ReturnTime = 5;
    return s;
}

inline void SetShows(const QVector<ShowRecord>& shows)
{
    V.Shows = shows;
    V.ShowCount = qint16(shows.size());
}

// A pool of these switcher outputs, all free.
inline void SetPool(const QList<qint16>& outputs)
{
    V.SilenceOuts.clear();
    for (qint16 o : outputs) {
        SilenceOutRecord e;
        e.Output = o;
        e.MonitoredSource = UndefinedChannel;
        V.SilenceOuts << e;
    }
    V.SilenceOutCount = qint16(outputs.size());
    BuildSilenceOutTable();
}
