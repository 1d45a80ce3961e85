/*
 * Maps the silence-detect settings to dialog list entries and back. Loading turns a stored code,
 * time or device number into an entry, and sending turns the entry back, falling back on the
 * loaded value when the entry is -1. The functions keep no state of their own: what
 * BuildDeviceList works out travels in the DeviceList that the device lookups take.
 */
#include "dialogs/SilenceDetectLists.h"

#include "link/OutputNames.h"
#include "records/Constants.h"

QStringList ThresholdTexts()
{
    QStringList texts { QStringLiteral("Undefined") };
    for (int i = 1; i <= ThresholdEntries; ++i)
        texts << QString::number((ThresholdCode(i) - ThresholdZeroDb) / 10) + QStringLiteral(" dB");
    return texts;
}

QString TimeText(int seconds)
{
    return QString::number(seconds) + QStringLiteral(" Seconds");
}

QStringList TimeTexts()
{
    QStringList texts;
    for (int i = 0; i <= LongestTime; ++i)
        texts << TimeText(i);
    return texts;
}

int ThresholdEntry(int code)
{
    if (code < BottomThreshold || code > TopThreshold)
        return 0;
    // Entry 1 is the top code and each entry is 10 lower. Code 1219 gives steps 0 and rest 5, and
    // odd entry 1 moves on to 2; code 1209 gives steps 1 and rest 5, and even entry 2 stays.
    const int steps = (TopThreshold - code) / 10;
    const int rest = (TopThreshold - code) % 10;
    int entry = steps + 1;
    if (rest > 5 || (rest == 5 && entry % 2 == 1))
        ++entry;
    return entry;
}

qint16 ThresholdCode(int entry)
{
    if (entry < 1 || entry > ThresholdEntries)
        return UndefinedChannel;
    return qint16(TopThreshold - 10 * (entry - 1));
}

bool IsThresholdCode(int code)
{
    return code >= BottomThreshold && code <= TopThreshold && (TopThreshold - code) % 10 == 0;
}

qint16 ThresholdToSend(int entry, qint16 loaded)
{
    if (entry < 0)
        return IsThresholdCode(loaded) ? loaded : UndefinedChannel;
    return ThresholdCode(entry);
}

int TimeEntry(int seconds)
{
    return seconds >= 0 && seconds <= LongestTime ? seconds : -1;
}

qint16 TimeToSend(int entry, qint16 loaded)
{
    // Unlike a threshold, a loaded time the list cannot show goes back unchanged.
    return entry >= 0 && entry <= LongestTime ? qint16(entry) : loaded;
}

QString DeviceEntryText(int type, const QString& name, int n)
{
    if (type == DeviceOpto)
        return name + QStringLiteral("[ ") + Format0000(n) + QStringLiteral("]");
    return name + QStringLiteral(" [") + Format0000(n) + QStringLiteral("]");
}

DeviceList BuildDeviceList(int type, const QVector<QString>& names, int count, int deviceListIndex)
{
    DeviceList list;
    list.Texts << QStringLiteral("Undefined");
    if (type != DeviceRelay && type != DeviceOpto)
        return list;
    // A count of 5 with 3 names gives Known 3 and NamesShort true; a negative count gives Known 0.
    list.Known = qBound(0, count, int(names.size()));
    list.NamesShort = count > names.size();
    for (int n = 1; n <= list.Known; ++n)
        list.Texts << DeviceEntryText(type, names[n - 1], n);
    // With Known 3 and index 7 the placeholder becomes entry 4, has no name and shows the number
    // 7.
    if (deviceListIndex > list.Known) {
        list.Placeholder = int(list.Texts.size());
        list.PlaceholderIndex = deviceListIndex;
        list.Texts << DeviceEntryText(type, QString(), deviceListIndex);
    }
    return list;
}

int DeviceEntryOf(const DeviceList& list, int deviceListIndex)
{
    if (deviceListIndex >= 0 && deviceListIndex <= list.Known)
        return deviceListIndex;
    if (list.Placeholder >= 0 && deviceListIndex == list.PlaceholderIndex)
        return list.Placeholder;
    return int(list.Texts.size());
}

int DeviceIndexOf(const DeviceList& list, int entry)
{
    // The test for entry >= 0 keeps "none selected" (-1) from matching a Placeholder of -1.
    return entry == list.Placeholder && entry >= 0 ? list.PlaceholderIndex : entry;
}

qint16 DeviceListIndexOf(qint16 deviceNumber)
{
    return deviceNumber < 0 || deviceNumber >= UndefinedChannel ? qint16(0) : qint16(deviceNumber + 1);
}

qint16 DeviceToSend(int type, const DeviceList& list, int entry, int deviceListIndex)
{
    if (type != DeviceRelay && type != DeviceOpto)
        return UndefinedChannel;
    const int index = entry < 0 ? deviceListIndex : DeviceIndexOf(list, entry);
    // Stored numbers count from 0, so index 7 sends 6.
    return index < 1 || index > UndefinedChannel ? UndefinedChannel : qint16(index - 1);
}

QString SilenceDetectCaption(const QString& name, int output)
{
    return QStringLiteral("Configure Silence Detect for ") + name + QStringLiteral(" [")
        + Format0000(output + 1) + QStringLiteral("]");
}

QString SilenceStatusText(quint8 state)
{
    QString line;
    if (state & 1)
        line += QStringLiteral("Channel is Silent.  ");
    if (state & 2)
        line += QStringLiteral("Peak Detected");
    return line;
}

qint16 DetectFlagsOf(bool silenceEnabled, bool peakEnabled, bool assocPeak, bool actionOn, int type)
{
    // The flags share no bits, so adding them equals or-ing them: silence enabled, action on and a
    // relay give 256 + 8 + 2 = 266.
    return qint16((silenceEnabled ? FlagSilenceEnabled : 0) + (peakEnabled ? FlagPeakEnabled : 0)
        + (assocPeak ? FlagAssocPeak : 0) + (actionOn ? FlagActionOn : 0) + (type & 3));
}
