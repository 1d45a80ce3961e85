#pragma once
// Shared records and the program-wide state.
//
// Everything the windows and modules share lives in one `Variables` object,
// `V`. ResetVariables() puts it back to its start values in one step.

#include "records/Constants.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>
#include <QVector>
#include <array>

struct EventRecord {
    QString Time = QString();          // "hh:mm:ss"
    qint16 Active = FlagFalse;
    qint16 DisplayOptions = 0;
    qint16 Days = 0;                   // bit 0 Monday .. bit 6 Sunday
    qint16 TakeSource = FlagFalse;
    QString Label = QString();
    qint16 Source = 0;                 // input from 1; 16383 = none
};

struct OutputRecord {
    qint16 Dest = 0;                   // switcher output from 1; 16383 = none
    qint16 AlarmState = AlarmStateNormal;
    qint16 DisplayOptions = 0;
    QString Label = QString();
    QVector<EventRecord> Events;
    qint16 EventCount = 0;
    qint16 Active = FlagFalse;
    qint16 NextEvent = 0;
    qint16 EventHold = 0;
    // The lamp colour the lamp rules last gave, read back by them to know
    // whether the output was already in alarm.
    quint32 RuleColour = LampGrey;
};

struct StudioChannel {
    qint16 Source = 0;                 // input from 0; 16383 = undefined
    qint16 MonitorOutput = 0;          // pool output; 16383 = none
    quint8 SilenceState = 0;
};

struct IgnoreWindow {
    QString StartTime = QString();
    QString EndTime = QString();
};

struct ShowRecord {
    QString Title = QString();
    QString StartTime = QString();
    QString EndTime = QString();
    QString StartDate = QString();
    QString EndDate = QString();
    qint16 Days = 0;
    qint16 DownlinkSource = 0;
    qint16 DownlinkMonitorOutput = 0;
    quint8 ShowSilenceState = 0;
    qint16 ShowOutputCount = 0;
    QVector<qint16> OutputsLeft;
    QVector<qint16> OutputsRight;
    QVector<qint16> OutputsCue;
    qint16 StudioSourceCount = 0;
    QVector<StudioChannel> StudioLeft;
    QVector<StudioChannel> StudioRight;
    QVector<StudioChannel> StudioCue;
    qint16 IgnoreWindowCount = 0;
    QVector<IgnoreWindow> IgnoreWindows;
    qint16 DetectTime = 0;
    qint16 ReturnTime = 0;
    qint16 Threshold = 0;
    quint8 Active = 0;
    quint8 WasActive = 0;
    quint8 DownlinkAlarm = 0;
    qint16 AlarmCancelled = FlagFalse;
    // Kinds of unreadable field already written to the error log, so that
    // a bad record is reported once, not on every tick.
    quint8 FaultsReported = 0;
};

struct SilenceOutRecord {
    qint16 Output = 0;                 // switcher output from 0
    qint16 MonitoredSource = 0;        // input from 0; 16383 = free
    quint8 HandledState = 0;
    quint8 SilenceState = 0;
    qint16 DetectTime = 0;
    qint16 ReturnTime = 0;
    qint16 Threshold = 0;
    qint16 ShowIndex = 0;
    quint8 Role = RoleFree;
};

struct CrosspointRecord {
    std::array<qint16, 64> Sources{};
    quint8 MapByte = 0;
    quint8 SourceCount = 0;
    std::array<qint16, 64> ParamA{};
    std::array<qint16, 64> ParamB{};
    std::array<qint16, 33> ExtSources{};   // used from index 1 to 32
    std::array<qint16, 33> ExtParamA{};
    std::array<qint16, 33> ExtParamB{};
    quint8 ExtCount = 0;
};

struct OutputSilenceRecord {
    quint8 SilenceState = 0;           // bit 0 silence, bit 1 peak
    qint16 DetectFlags = 0;
    qint16 SilenceThreshold = 0;
    qint16 DetectTime = 0;
    qint16 ReturnTime = 0;
    qint16 DeviceNumber = 0;
    qint16 PeakThreshold = 0;
    qint16 HoldTime = 0;
};

struct AdvancedRequest {
    qint16 ReqType = 0;
    qint16 RangeFirst = UndefinedChannel;
    qint16 RangeLast = UndefinedChannel;
};

// What the loss-alarm relay rule last asked of the switcher.
inline constexpr quint8 AlarmRelayNothing = 0;
inline constexpr quint8 AlarmRelayLatched = 1;
inline constexpr quint8 AlarmRelayReleased = 2;
struct AlarmRelayRule {
    quint8 want = AlarmRelayNothing;
    bool sent = false;      // its command is out and not yet due again
    bool announced = false; // its line is written for the present difference
};

struct Variables {
    // Files and settings.
    QString AppPath;
    QString ServerIP;
    qint32 ServerPort = 0;
    qint32 MaxLogFileSize = 0;
    qint16 MaxDisplay = 0;
    qint16 AlarmRelay = UndefinedChannel;
    quint8 DefaultView = DefaultViewNormal;
    qint16 ProgramMode = ProgramModeOutput;
    // The mode the window was started in; a mode stored by Setup waits for the next start.
    qint16 RunningMode = ProgramModeOutput;

    // Monitored outputs and their panels.
    qint16 OutputCount = 0;
    QVector<OutputRecord> Outputs;
    qint16 DisplaysLoaded = 0;
    qint16 ShowDisplaysLoaded = 0;
    qint16 LargeView = FlagFalse;
    quint8 WideLayout = 0;

    // Link.
    qint16 Connected = FlagFalse;
    QByteArray RecvBuffer;
    qint16 UnansweredPolls = 0;
    qint16 PollTick = 0;
    qint16 InfoRequestDelay = 0;
    qint32 PendingReq1 = 0;
    qint32 PendingReq2 = 0;
    qint32 PendingReq3 = 0;
    qint32 PendingReq4 = 0;
    QVector<AdvancedRequest> AdvancedRequests;
    // A crosspoint map was refused for outputs beyond the image: asked for
    // again once the output names have grown it.
    bool MapRefusedBeyondImage = false;

    // Clock as of the last poll tick.
    QTime CurrentTime;
    qint16 Today = 0;                  // 0 Monday .. 6 Sunday
    QDate CurrentDate;                 // the date of the same sample

    // Selections handed between windows.
    qint16 SelectedOutput = 0;
    qint16 ConfigChanged = FlagFalse;
    // Setup's panel editor and pool picker edit the live lists, so their
    // edits stay on a Cancel; these tell the opener to save them.
    qint16 PanelsChanged = FlagFalse;
    qint16 PoolChanged = FlagFalse;
    QString ParsedIPAddress;
    qint16 CurrentShow = 0;
    qint16 ChannelSelectMode = 0;
    qint16 ConfigOutput = 0;           // silence-detect dialog: switcher output from 0
    qint16 DeviceListIndex = 0;        // its device entry: 0 none, n = relay or opto n

    // Shows.
    qint16 ShowCount = 0;
    QVector<ShowRecord> Shows;
    QVector<ShowRecord> TempShows;
    qint16 ActiveShowCount = 0;
    QVector<qint16> ActiveShows;
    qint16 MaxRequiredMonitors = 0;
    qint16 ShowAlarmCount = 0;
    qint16 ShowSilenceStatusOpen = FlagFalse;
    AlarmRelayRule AlarmRule;

    // Silence-monitor pool.
    qint16 SilenceOutCount = 0;
    QVector<SilenceOutRecord> SilenceOuts;
    QVector<qint16> SilenceOutTable;
    qint16 OutputTableResized = FlagFalse;

    // Switcher image.
    QVector<QString> InputAlphas;
    QVector<QString> OutputAlphas;
    QVector<QString> OptoAlphas;
    QVector<QString> RelayAlphas;
    qint16 SwitcherInputCount = 0;
    qint16 SwitcherOutputCount = 0;
    qint16 OptoCount = 0;
    qint16 RelayCount = 0;
    QVector<qint16> RelayStates;
    QVector<CrosspointRecord> Crosspoints;
    QVector<OutputSilenceRecord> OutputSilence;
};

extern Variables V;

// V and the activity rows back to the start values of a fresh run (before
// start-up). The rest of the run-time state goes back with
// ResetProgramState().
void ResetVariables();

// The switcher image of a default switcher of 256 inputs and outputs, with
// the default output names, until the switcher sends its own tables.
void SizeDefaultSwitcher();

// New-show defaults for TempShows(Index); an index outside TempShows is
// reported and changes nothing.
void InitNewShow(qint16& Index);

// Rebuilds SilenceOutTable from the pool.
void BuildSilenceOutTable();

// True when i indexes v.
template <typename Vec>
inline bool InRange(const Vec& v, qsizetype i) { return i >= 0 && i < v.size(); }
