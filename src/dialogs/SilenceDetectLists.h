#pragma once
// The lists of the silence-detect dialog and how their entries map to the
// settings an output's detectors keep on the switcher.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QVector>

inline constexpr qint16 TopThreshold = 1224;
inline constexpr qint16 BottomThreshold = 514;
inline constexpr int ThresholdEntries = 72; // besides "Undefined"
inline constexpr int LongestTime = 500;

// Device types, bits 0-1 of DetectFlags.
inline constexpr int DeviceNone = 0;
inline constexpr int DeviceMsgOnly = 1;
inline constexpr int DeviceRelay = 2;
inline constexpr int DeviceOpto = 3;

// DetectFlags bits besides the device type.
inline constexpr qint16 FlagActionOn = 8;
inline constexpr qint16 FlagAssocPeak = 128;
inline constexpr qint16 FlagSilenceEnabled = 256;
inline constexpr qint16 FlagPeakEnabled = 512;

// "Undefined", then "20 dB" for 1224 down to "-51 dB" for 514.
QStringList ThresholdTexts();
// "0 Seconds" .. "500 Seconds".
QStringList TimeTexts();
QString TimeText(int seconds);

// The entry showing a threshold code: 0 for 16383 and for codes outside
// 514 .. 1224, else the nearest entry (halves to the even one).
int ThresholdEntry(int code);
// The code of a threshold entry; 16383 for "Undefined" and entries beyond the list.
qint16 ThresholdCode(int entry);
// True for a code the list holds.
bool IsThresholdCode(int code);

// What Send stores from a list's entry (-1: none selected), given the value
// the dialog was loaded with. A threshold not in the list sends 16383.
qint16 ThresholdToSend(int entry, qint16 loaded);
qint16 TimeToSend(int entry, qint16 loaded);

// The entry a time selects on loading; -1 when the list cannot show it.
int TimeEntry(int seconds);

// The device list of one device type. Entries 1 .. Known are the switcher's
// relays or optos; a device beyond them gets a placeholder after them.
struct DeviceList {
    QStringList Texts; // entry 0 "Undefined"
    int Known = 0;
    int Placeholder = -1; // its entry, -1 when there is none
    int PlaceholderIndex = 0; // the DeviceListIndex it stands for
    bool NamesShort = false; // fewer names than the count says
};

// For Relay and Opto the entries of the names (count of them); for None and
// Msg Only "Undefined" alone. deviceListIndex beyond the names gets the placeholder.
DeviceList BuildDeviceList(int type, const QVector<QString>& names, int count, int deviceListIndex);
QString DeviceEntryText(int type, const QString& name, int n);
// The entry showing deviceListIndex; beyond the list when none does.
int DeviceEntryOf(const DeviceList& list, int deviceListIndex);
// The DeviceListIndex an entry stands for.
int DeviceIndexOf(const DeviceList& list, int entry);
// DeviceListIndex of a stored DeviceNumber: 0 for 16383, else number + 1.
qint16 DeviceListIndexOf(qint16 deviceNumber);
// What Send stores: 16383 for None, Msg Only and "Undefined"; a list left
// with no entry selected keeps deviceListIndex.
qint16 DeviceToSend(int type, const DeviceList& list, int entry, int deviceListIndex);

// "Configure Silence Detect for " name " [nnnn]" of a switcher output from 0.
QString SilenceDetectCaption(const QString& name, int output);
// The status line of a SilenceState.
QString SilenceStatusText(quint8 state);
qint16 DetectFlagsOf(bool silenceEnabled, bool peakEnabled, bool assocPeak, bool actionOn, int type);
