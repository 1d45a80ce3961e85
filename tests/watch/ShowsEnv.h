#pragma once
// Shows, a silence-monitor pool and a switcher image of 256 outputs, with
// a fake socket for the frames and a window that fits its show panels to
// the on-air list as the real one does.

#include "records/Clock.h"
#include "records/Variables.h"
#include "support/SocketEnv.h"
#include "watch/ShowLamps.h"

#include <QList>

// Fits its show panels to the on-air list on UpdateShows, as the window
// does, never more than it has.
class PanelWindow : public RecorderWindow {
public:
    void UpdateShows() override
    {
        RecorderWindow::UpdateShows();
        V.ShowDisplaysLoaded = qMin(V.ActiveShowCount, MaxShowPanels);
    }
};

class ShowsEnv : public SocketEnv {
protected:
    void SetUp() override
    {
        SocketEnv::SetUp();
        SizeDefaultSwitcher();
        V.Connected = FlagTrue;
        V.ShowDisplaysLoaded = 1;
        SetMainWindow(&window);
        At(QDate(2025, 6, 2), QTime(10, 0, 0)); // a Monday
    }

    // The clock of a tick.
    void At(const QDate& d, const QTime& t)
    {
        SetNow(QDateTime(d, t));
        Clock::TakeClock();
    }

    // A show on air on Mondays from 08:00:00 to 12:00:00 of 2025, with the
    // new-show settings (threshold 824, detect 8 s, return 5 s).
    static ShowRecord Show(const QString& title, qint16 downlink, const QList<qint16>& studios = {})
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

    static void SetShows(const QVector<ShowRecord>& shows)
    {
        V.Shows = shows;
        V.ShowCount = qint16(shows.size());
    }

    // A pool of these switcher outputs, all free, as the shows file gives it.
    static void Pool(const QList<qint16>& outputs)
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

    // Lines of the error log that hold text.
    int ErrorLines(const QString& text) const
    {
        int n = 0;
        for (const QByteArray& line : ReadFile(QStringLiteral("Errorlog.txt")).split('\n'))
            n += line.contains(text.toLatin1()) ? 1 : 0;
        return n;
    }

    // What went to the switcher since the last call, as hex.
    QString Sent()
    {
        const QString hex = QString::fromLatin1(socket.written.toHex(' ').toUpper());
        socket.written.clear();
        socket.writes.clear();
        return hex;
    }

    PanelWindow window;
};
