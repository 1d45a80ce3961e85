// Pictures of the main window in both views with a filled switcher image,
// written to the build folder (screenshots/normal.png and large.png).

#include "PanelFixture.h"

#include "FileAccess.h"
#include "Lamp.h"

#include <QDir>
#include <QPixmap>

namespace {

class Screenshots : public PanelFixture {
protected:
    void FillSwitcher(int outputs)
    {
        const char* names[] = { "PGM L", "PGM R", "Studio 1", "Studio 2", "Sat Rx A", "Sat Rx B", "Newsroom",
            "Booth 3", "Line In 9", "Codec 10" };
        for (int n = 0; n < 64; ++n) {
            V.OutputAlphas[n] = QString::fromLatin1(names[n % 10]) + QStringLiteral(" %1").arg(n + 1);
            V.InputAlphas[n] = QStringLiteral("Src %1").arg(n + 1);
        }
        V.Crosspoints[2].SourceCount = 1;
        V.Crosspoints[2].Sources[0] = 11;
        V.OutputCount = qint16(outputs);
        V.Outputs.resize(outputs);
        for (int k = 0; k < outputs; ++k) {
            OutputRecord& o = V.Outputs[k];
            o.Dest = qint16(k + 1);
            o.Active = FlagTrue;
            o.DisplayOptions = qint16(k % 3);
            o.Label = QStringLiteral("Custom %1").arg(k + 1);
        }
        V.Outputs[4].Dest = UndefinedChannel;
        w->UpdateOutputs();
        const quint32 colours[] = { LampGreen, LampRed, LampYellow, LampCyan, LampGrey };
        for (int k = 0; k < outputs; ++k) {
            if (k < w->SmallPanels.size())
                w->SmallPanels[k].shStatus->SetFillColor(colours[k % 5]);
            w->LargePanels[k].shAltStatus->SetFillColor(colours[k % 5]);
        }
        DisplayMessage(QStringLiteral("PGM L 1 [0001] Loss Alarm Canceled - User"));
        DisplayMessage(QStringLiteral("Loss Alarm Report On"));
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
