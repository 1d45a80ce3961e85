#pragma once
// A main window started against a simulated switcher over loopback TCP.

#include "monitor/frmMain.h"
#include "records/Clock.h"
#include "records/Logs.h"
#include "support/FakeSwitcher.h"
#include "support/LinkWaits.h"
#include "support/SimulatedSwitcher.h"
#include "support/TestEnv.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class LoopbackFixture : public TestEnv {
protected:
    LoopbackFixture(int inputs, int outputs, int relays)
        : peer { inputs, outputs, relays }
    {
    }
    void TearDown() override
    {
        w.reset();
        TestEnv::TearDown();
    }

    // Loads and shows the main window, then waits until ready holds.
    void Start(const std::function<bool()>& ready)
    {
        w = std::make_unique<frmMain>();
        w->Form_Load();
        w->show();
        ASSERT_TRUE(WaitFor(ready));
    }
    // From now on the clock runs from start, and stops on the last
    // millisecond of the second stop.
    static void RunClockUntil(const QDateTime& start, const QDateTime& stop)
    {
        QElapsedTimer run;
        run.start();
        const QDateTime last = stop.addMSecs(999);
        Clock::Set([start, last, run] { return qMin(start.addMSecs(run.elapsed()), last); });
    }
    // The activity rows that end with " - " and text.
    static int RowsWith(const QString& text)
    {
        int n = 0;
        for (const QString& r : ActivityRows().stringList())
            n += r.endsWith(QStringLiteral(" - ") + text) ? 1 : 0;
        return n;
    }

    SimulatedSwitcher peer;
    std::unique_ptr<frmMain> w;
};
