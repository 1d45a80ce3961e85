// Pictures of the main window in both views with a filled switcher image,
// written to the build folder (screenshots/normal.png and large.png).

#include "monitor/Lamp.h"
#include "PanelFixture.h"
#include "records/Logs.h"

#include <QDir>
#include <QPixmap>

namespace {

// Fills the shared record V with made-up names, routes, panels and silence states, has the main
// window redraw from it, and saves what the window then shows as PNG files. FillSwitcher has to
// run before Save, and each test saves the normal view first and then toggles the same data into
// the large view. The one thing checked is that each picture could be written, so how it looks has
// to be judged by eye.
class Screenshots : public PanelFixture {
protected:
    void FillSwitcher(int outputs)
    {
        LinkUp();
        const char* names[] = { "PGM L", "PGM R", "Studio 1", "Studio 2", "Sat Rx A", "Sat Rx B", "Newsroom",
            "Booth 3", "Line In 9", "Codec 10" };
        for (int n = 0; n < 64; ++n) {
            V.OutputAlphas[n] = QString::fromLatin1(names[n % 10]) + QStringLiteral(" %1").arg(n + 1);
            V.InputAlphas[n] = QStringLiteral("Src %1").arg(n + 1);
        }
        for (int n = 0; n < 64; n += 3) { // the active-source panels: some routed, some not
            // With n a multiple of 3, n % 4 is 0 at 0, 12, 24 and so on, so every fourth entry
            // filled here stays without a source.
            V.Crosspoints[n + 1].SourceCount = n % 4 == 0 ? 0 : 1;
            V.Crosspoints[n + 1].Sources[0] = qint16(n + 11);
        }
        V.OutputCount = qint16(outputs);
        V.Outputs.resize(outputs);
        for (int k = 0; k < outputs; ++k) {
            OutputRecord& o = V.Outputs[k];
            o.Dest = qint16(k + 1);
            o.Active = FlagTrue;
            o.DisplayOptions = qint16(k % 3);
            o.Label = QStringLiteral("Custom %1").arg(k + 1);
        }
        // One panel without an output; this index needs outputs to be at least 5.
        V.Outputs[4].Dest = UndefinedChannel;
        // Lamps green, red, yellow (cancelled), cyan and grey (no detector) in turn.
        const quint8 states[] = { 0, 1, 1, 2, 0 };
        for (int d = 0; d < outputs; ++d)
            V.OutputSilence[d] = { states[d % 5], qint16(d % 5 == 4 ? 0 : 1) };
        w->UpdateOutputs();
        // Starts at 2 and steps by 5 to match the third entry of states, a silent one.
        for (int k = 2; k < outputs; k += 5)
            V.Outputs[k].AlarmState = AlarmStateCancelled;
        w->UpdateStatus();
        DisplayMessage(QStringLiteral("PGM L 1 [0001] Loss Alarm Canceled - User"));
        DisplayMessage(QStringLiteral("Loss Alarm Report On"));
        w->SetAlarmLamp(LampRed);
    }

    void Save(const QString& name)
    {
        QDir().mkpath(QStringLiteral(QM_SCREENSHOT_DIR));
        const QString path = QStringLiteral(QM_SCREENSHOT_DIR "/") + name;
        EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
    }
};

TEST_F(Screenshots, BothViews)
{
    FillSwitcher(40);
    Save(QStringLiteral("normal.png"));
    w->mnuToggle_Click();
    Save(QStringLiteral("large.png"));
}

TEST_F(Screenshots, EveryPanel)
{
    FillSwitcher(132);
    Save(QStringLiteral("normal-wide.png"));
    w->mnuToggle_Click();
    Save(QStringLiteral("large-full.png"));
}

} // namespace
