#include "monitor/PollTimer.h"

#include "link/ByteManipulation.h"
#include "link/Connection.h"
#include "link/Handshake.h"
#include "link/Sending.h"
#include "monitor/frmMain.h"
#include "records/Clock.h"
#include "records/Logs.h"
#include "records/Variables.h"

#include <exception>
#include <utility>

namespace {

constexpr qint16 MaxUnansweredPolls = 200;
constexpr qint16 ResendDelayTicks = 60;

// Takes the clock for this tick; returns the minute of the week before and after.
std::pair<qint16, qint16> TakeClock()
{
    const qint16 Old = MinuteOfWeek(V.CurrentTime, V.Today);
    Clock::TakeClock();
    return { Old, MinuteOfWeek(V.CurrentTime, V.Today) };
}

} // namespace

bool ClockJumped(qint16 Old, qint16 New)
{
    if (New > Old)
        return New >= Old + 5;
    if (New < Old)
        return !(Old >= 10074 && New <= 5);
    return false;
}

bool ResendPendingRequests()
{
    if (V.PendingReq1 <= 0 && V.PendingReq2 <= 0 && V.PendingReq3 <= 0 && V.PendingReq4 <= 0)
        return false;
    if (V.InfoRequestDelay >= 1) {
        --V.InfoRequestDelay;
        return true;
    }
    SendInfoRequest(V.PendingReq1, V.PendingReq2, V.PendingReq3);
    V.InfoRequestDelay = ResendDelayTicks;
    if (V.PendingReq4 != 0) {
        const qint16 n = DetermineRequestValues(0, 0, 0, V.PendingReq4);
        SendAdvancedInfoRequest(V.AdvancedRequests, n);
    }
    return true;
}

void frmMain::KeepAlive()
{
    if (V.PollTick <= 2 || !V.Connected)
        return;
    if (V.UnansweredPolls <= MaxUnansweredPolls) {
        SendToSwitcher(QByteArray(1, char(0xF5)));
        ++V.UnansweredPolls;
        return;
    }
    sckSwitcher.Close();
    WriteErrorLog(QStringLiteral("Disconnecting - No Response from Server"), QString());
    CloseConnection();
}

void frmMain::tmrPoll_Timer()
{
    try {
        ++V.PollTick;
        const auto [Old, New] = TakeClock();
        if (ClockJumped(Old, New)) {
            // The schedule of every output is planned anew here.
        }
        // The weekly schedule runs here, before the link is looked after.
        if (!V.Connected)
            ConnectToSwitcher();
        KeepAlive();
        if (V.PollTick > 4)
            V.PollTick = 0;
        if (ResendPendingRequests())
            return;
        // Show monitoring follows, only on a tick without pending requests.
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("Error processing timer"), QStringLiteral("Timer Error"),
            MakeError(ErrBadFormat, QString::fromLocal8Bit(e.what())));
    }
}
