#include "watch/PollTick.h"
#include "watch/ShowsEnv.h"

namespace {

using namespace Qt::StringLiterals;

class MonitorShows : public ShowsEnv {
protected:
    void SetUp() override
    {
        ShowsEnv::SetUp();
        Pool({ 10 });
        SetShows({ Show(u"News"_s, 5) });
        V.AlarmRelay = 2;
        V.RelayStates = QVector<qint16>(4, 0);
    }
};

TEST_F(MonitorShows, StepsInOrder)
{
    V.ShowSilenceStatusOpen = FlagTrue;
    V.OutputSilence[10].SilenceState = 1;
    PollTick();
    EXPECT_EQ(window.calls,
        (QStringList { u"UpdateShows"_s, u"SetShowLamp"_s, u"RefreshShowSilenceStatus"_s }));
    EXPECT_EQ(window.showLamps.value(0), LampRed);
    // The alarm comes last: latch after the take and the set-up.
    EXPECT_TRUE(Sent().endsWith(u"CB 00 01 00 0A 00 09 02 7F 7F 38 06 08 00 05 00 00 08 00 00 67 FF FE 44 00 00 00 01 00 45 FF"_s));
    EXPECT_EQ(V.ShowAlarmCount, 1);

    V.ShowSilenceStatusOpen = FlagFalse;
    window.calls.clear();
    PollTick();
    EXPECT_EQ(window.calls, QStringList { u"SetShowLamp"_s });
}

TEST_F(MonitorShows, NothingWhileRequestsArePending)
{
    V.PendingReq4 = 0x80;
    V.InfoRequestDelay = 5;
    PollTick();
    EXPECT_EQ(V.ActiveShowCount, 0);
    EXPECT_TRUE(window.calls.isEmpty());
    EXPECT_EQ(Sent(), QString());
}

TEST_F(MonitorShows, OneClockSamplePerTick)
{
    // The last second of the show's last day; any later reading of the
    // clock in the same tick falls on the next day.
    V.Shows[0].Days = 0x7F;
    V.Shows[0].EndTime = u"23:59:59"_s;
    int readings = 0;
    Clock::Set([&readings] {
        return ++readings == 1 ? QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59, 900))
                               : QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0));
    });
    PollTick();
    EXPECT_EQ(readings, 1);
    EXPECT_EQ(V.ActiveShowCount, 1);
}

} // namespace
