#pragma once
// Shows, a silence-monitor pool and a switcher image of 256 outputs, with
// a fake socket for the frames and a window that fits its show panels to
// the on-air list as the real one does.

#include "records/Clock.h"
#include "records/Variables.h"
#include "support/ShowRecords.h"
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

    static ShowRecord Show(const QString& title, qint16 downlink, const QList<qint16>& studios = {})
    {
        return MakeShow(title, downlink, studios);
    }
    static void Pool(const QList<qint16>& outputs) { SetPool(outputs); }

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
