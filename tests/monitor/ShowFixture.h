#pragma once
// A loaded main window with shows, a silence-monitor pool, the alarm relay
// on switcher relay 2 and the link up, on a Monday at 10:00:00 of 2025.

#include "AlarmFixture.h"
#include "records/Clock.h"
#include "support/ShowRecords.h"
#include "support/WindowProbe.h"
#include "watch/PollTick.h"

class ShowFixture : public AlarmFixture {
protected:
    void SetUp() override
    {
        AlarmFixture::SetUp();
        V.Connected = FlagTrue;
        At(QTime(10, 0, 0));
    }

    void At(const QTime& t)
    {
        SetNow(QDateTime(QDate(2025, 6, 2), t));
        Clock::TakeClock();
    }
    // Show Monitor mode, as start-up gives it.
    void ShowMode()
    {
        V.ProgramMode = V.RunningMode = ProgramModeShow;
        w->DisplayShows();
    }
    // n shows on air, show k with downlink input 20 + k and a pool of n
    // outputs from 100 on.
    void OnAir(int n)
    {
        QVector<ShowRecord> shows;
        QList<qint16> pool;
        for (int k = 0; k < n; ++k) {
            shows << MakeShow(QStringLiteral("Show %1").arg(QChar(u'A' + k % 26)), qint16(20 + k));
            shows.last().StudioSourceCount = 0;
            pool << qint16(100 + k);
        }
        SetShows(shows);
        SetPool(pool);
        MonitorShows();
    }
    // The show step of a poll tick without a pending request.
    static void Tick() { MonitorShows(); }
    quint32 ShowLamp(int p) const { return ShowPanelOf(w, p).shShowtStatus->FillColor(); }
};
