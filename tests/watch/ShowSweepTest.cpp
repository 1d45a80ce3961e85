// Counts, channel numbers and indexes from a damaged file or a shrunk
// switcher image, thrown at every show procedure: none may read outside
// its records (run under the sanitizers).

#include "watch/OnAirShows.h"
#include "watch/PollTick.h"
#include "watch/ShowAlarm.h"
#include "watch/ShowLamps.h"
#include "watch/ShowPanelTexts.h"
#include "watch/ShowsEnv.h"
#include "watch/ShowSilenceStatus.h"
#include "watch/SilenceMonitors.h"

#include <random>

namespace {

using namespace Qt::StringLiterals;

class ShowSweep : public ShowsEnv { };

TEST_F(ShowSweep, DamagedValuesStayInsideTheRecords)
{
    V.AppPath = u"/nonexistent-quellmark-sweep/"_s; // error lines go nowhere
    // The fixed seed makes a failing round come back on the next run of the same build. Another
    // standard library may draw other values, since it is free in how it maps the generator's
    // output to a range.
    std::mt19937 rng(11);
    // Draws one value with equal chance. The distribution includes both ends, hence size - 1, and
    // the list must not be empty.
    const auto pick = [&rng](std::initializer_list<int> values) {
        return qint16(*(values.begin() + std::uniform_int_distribution<int>(0, int(values.size()) - 1)(rng)));
    };
    // Values around the edges: 255 is the last of 256 outputs and 256 the first beyond, 16383 is
    // the undefined channel, and 32767 is the largest qint16, so adding one no longer fits.
    const std::initializer_list<int> channels { -1, 0, 5, 10, 255, 256, 300, 16382, 16383, 32767 };
    const std::initializer_list<int> counts { -2, 0, 1, 2, 3, 5 };
    for (int round = 0; round < 400; ++round) {
        // Starts each round from a full image, so that the resizes below do not build on those of
        // the round before.
        SizeDefaultSwitcher();
        V.SilenceOutTable.resize(pick({ 0, 8, 256 }));
        V.OutputSilence.resize(pick({ 0, 12, 257 }));
        V.OutputAlphas.resize(pick({ 0, 3, 257 }));
        V.AlarmRelay = pick({ 0, 1, 4, 16383 });
        V.Connected = pick({ 0, -1 });
        QVector<ShowRecord> shows;
        for (int k = pick({ 0, 1, 3 }); k > 0; --k) {
            ShowRecord s = Show(u"S"_s, pick(channels), { pick(channels), pick(channels) });
            s.DownlinkMonitorOutput = pick(channels);
            // Drawn apart from the list sizes, so a count of 5 may meet a list of two entries, or
            // -2 an empty one.
            s.StudioSourceCount = pick(counts);
            s.StudioLeft.resize(pick({ 0, 1, 2 }));
            for (StudioChannel& c : s.StudioLeft)
                c.MonitorOutput = pick(channels);
            s.ShowOutputCount = pick(counts);
            s.OutputsLeft = QVector<qint16>(pick({ 0, 1, 2 }), pick(channels));
            s.OutputsRight = QVector<qint16>(pick({ 0, 1, 2 }), pick(channels));
            s.StudioCue.resize(pick({ 0, 1, 2 }));
            s.IgnoreWindowCount = pick(counts);
            s.IgnoreWindows = QVector<IgnoreWindow>(pick({ 0, 1 }), IgnoreWindow { u"09:00:00"_s, u"11:00:00"_s });
            s.Active = quint8(pick({ 0, 1 }));
            shows << s;
        }
        SetShows(shows);
        // Comes after SetShows so that the count can disagree with the list, which holds three
        // shows at most.
        V.ShowCount = pick({ 0, 1, 3, 4 });
        QList<qint16> pool;
        for (int j = pick({ 0, 1, 4 }); j > 0; --j)
            pool << pick(channels);
        V.SilenceOuts.clear();
        for (qint16 o : pool)
            V.SilenceOuts << SilenceOutRecord { o, pick(channels), 0, 0, 0, 0, 0, 0, 0 };
        V.SilenceOutCount = pick({ 0, 2, 5 });
        for (qint16& t : V.SilenceOutTable)
            t = pick({ 0, 3, 16383 });
        // One entry against a count of up to 2, and an index that may name no show.
        V.ActiveShows = { pick({ -1, 0, 2, 7 }) };
        V.ActiveShowCount = pick({ 0, 1, 2 });
        V.ShowDisplaysLoaded = pick({ 0, 1, 30 });

        MonitorShows();
        // Must stop the test on failure, as the loop below indexes ActiveShows up to this count.
        ASSERT_LE(V.ActiveShowCount, V.ActiveShows.size()) << round;
        for (int p = 0; p < V.ActiveShowCount; ++p) {
            const qint16 s = V.ActiveShows[p];
            // Checked before the record is read: the on-air list has to be rebuilt from valid
            // shows, whatever stale index it held before.
            ASSERT_TRUE(InRange(V.Shows, s) && s < V.ShowCount) << round;
            EXPECT_EQ(V.Shows[s].DownlinkAlarm, V.Shows[s].ShowSilenceState) << round;
        }
        EXPECT_LE(V.ShowAlarmCount, V.ActiveShowCount) << round;
        // Runs from below the first index to past the largest count, 4. Results are not compared;
        // a bad access is what would show here.
        for (int i = -1; i <= 5; ++i) {
            const qint16 show = qint16(i);
            UpdateShowSilenceDisplay(show);
            ShowLampColour(show);
            ShowPanelTexts(show);
            FollowShowStatus(show);
            StudioCaptions(show, nullptr);
            // Studio lists have two entries at most, so -1 and 2 lie outside on either side.
            for (int k = -1; k <= 2; ++k)
                TakeStudio(show, k);
            // Creating first gives the freeing step monitor outputs to give back, next to the
            // damaged ones.
            CreateSilenceMonitors(show);
            FreeSilenceOuts(show);
        }
        FindSilenceDetectMonitorOutput(pick(channels));
        CheckSilenceAlarm();
    }
}

} // namespace
