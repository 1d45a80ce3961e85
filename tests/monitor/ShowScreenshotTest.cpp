// Pictures of the main window in Show Monitor mode with 1, 7 and 24 shows
// on air, written to the build folder (screenshots/shows-N.png).

#include "ShowFixture.h"

#include <QDir>

namespace {

using namespace Qt::StringLiterals;

class ShowScreenshots : public ShowFixture {
protected:
    // n shows on air with names, show outputs and lamps green, red and
    // light grey (state unknown) in turn.
    void Fill(int n)
    {
        const char* titles[] = { "Morning News", "Drive Time", "Sports Hour", "Late Jazz", "Talk Back",
            "Weekend Mix" };
        SetOutputs(4);
        ShowMode();
        OnAir(n);
        for (int k = 0; k < n; ++k) {
            ShowRecord& s = V.Shows[k];
            s.Title = QString::fromLatin1(titles[k % 6]) + (k < 6 ? QString() : u" %1"_s.arg(k / 6 + 1));
            s.ShowOutputCount = 2;
            s.OutputsLeft = { qint16(40 + 2 * k), qint16(41 + 2 * k) };
            V.OutputAlphas[40 + 2 * k] = u"TX %1 L"_s.arg(k + 1);
            V.OutputAlphas[41 + 2 * k] = u"TX %1 R"_s.arg(k + 1);
            V.InputAlphas[20 + k] = u"Sat Rx %1"_s.arg(k + 1);
            V.OutputSilence[100 + k].SilenceState = quint8(k % 3);
        }
        V.Shows[0].DownlinkSource = UndefinedChannel;
        w->UpdateShows();
        Tick();
    }
    void Save(int n)
    {
        QDir().mkpath(QStringLiteral(QM_SCREENSHOT_DIR));
        const QString path = QStringLiteral(QM_SCREENSHOT_DIR "/shows-%1.png").arg(n);
        EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
    }
};

TEST_F(ShowScreenshots, OneSevenAndTwentyFourOnAir)
{
    for (const int n : { 1, 7, 24 }) {
        Fill(n);
        EXPECT_EQ(Elements(w, "frShowDisplay"), n);
        Save(n);
    }
}

} // namespace
