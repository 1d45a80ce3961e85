#include "records/Logs.h"
#include "records/Variables.h"
#include "support/RelayFrames.h"
#include "support/SocketEnv.h"
#include "watch/LossAlarm.h"

namespace {

const QString Location = QStringLiteral("Error updating status");

// The relay rule against a switcher that answers only when a case says so.
class RelayBurst : public SocketEnv {
protected:
    void SetUp() override
    {
        SocketEnv::SetUp();
        ResetAlarmRelayRule();
        ActivityRows().setStringList({});
        V.MaxDisplay = 100;
        V.AlarmRelay = 2;
        V.RelayStates = QVector<qint16>(8);
    }
    void TearDown() override
    {
        ActivityRows().setStringList({});
        SocketEnv::TearDown();
    }
    // L latch, R release (nothing in alarm), C the operator's Cancel, T a
    // poll tick, 1 and 0 the switcher reporting the relay latched or released.
    void Run(const char* steps)
    {
        for (const char* s = steps; *s; ++s) {
            switch (*s) {
            case 'L': LatchAlarmRelay(Location); break;
            case 'R': ReleaseAlarmRelay(Location); break;
            case 'C': CancelLossAlarm(); break;
            case 'T': AlarmRelayTick(); break;
            case '1':
            case '0':
                V.RelayStates[1] = *s == '1' ? 1 : 0;
                AlarmRelayReportArrived();
                break;
            default: ADD_FAILURE() << "step " << *s; break;
            }
        }
    }
    // The commands sent, one letter each.
    QString Sent() const
    {
        QString sent;
        for (const QByteArray& m : socket.writes)
            sent += m == LatchRelay2 ? QLatin1Char('L')
                : m == ReleaseRelay2 ? QLatin1Char('R')
                                     : QLatin1Char('?');
        return sent;
    }
};

TEST_F(RelayBurst, SentOnceUntilATickOrAReportAndWrittenOncePerDifference)
{
    const QString On = QStringLiteral("Loss Alarm Report On"), Off = QStringLiteral("Loss Alarm Report Off"),
                  Canceled = QStringLiteral("Loss Alarm Report Canceled");
    struct Case {
        const char* steps;
        const char* sent;
        QStringList lines;
    };
    const Case table[] = {
        { "LLLL", "L", { On } },                        // a burst of new alarms
        { "LTL", "LL", { On } },                        // again after a tick, without a line
        { "LTTLL", "LL", { On } },
        { "L0L", "LL", { On } },                        // a report that still disagrees
        { "L1L", "L", { On } },                         // taken
        { "L1TL", "L", { On } },
        { "L10L", "LL", { On, On } },                   // released from elsewhere: a new difference
        { "L1RR", "LR", { On, Off } },
        { "L1RTR", "LRR", { On, Off } },
        { "L1R0R", "LR", { On, Off } },
        { "LR1R", "LR", { On, Off } },                  // the latch taken late, when nothing wants it
        { "L1RL0L", "LRL", { On, Off, On } },           // a new alarm while the release is out
        { "L1CR", "LR", { On, Canceled } },             // Cancel's release is out already
        { "L1CTR", "LRR", { On, Canceled } },
        { "L1C0L", "LRL", { On, Canceled, On } },
        { "CC", "RR", { Canceled, Canceled } },         // the operator's Cancel always goes out
        { "R", "", {} },                                // nothing to release
        { "1L", "", {} },                               // latched already
    };
    for (const Case& c : table) {
        ResetAlarmRelayRule();
        V.RelayStates[1] = 0;
        socket.writes.clear();
        ActivityRows().setStringList({});
        Run(c.steps);
        EXPECT_EQ(Sent(), QString::fromLatin1(c.sent)) << c.steps;
        EXPECT_EQ(ActivityLines(), c.lines) << c.steps;
    }
}

TEST_F(RelayBurst, RelayBeyondTheTableSendsNothing)
{
    for (const qint16 relay : { qint16(0), qint16(9), UndefinedChannel }) {
        ResetAlarmRelayRule();
        V.AlarmRelay = relay;
        Run("L1RTL0R");
        EXPECT_EQ(Sent(), QString()) << relay;
        EXPECT_TRUE(ActivityLines().isEmpty()) << relay;
    }
}

} // namespace
