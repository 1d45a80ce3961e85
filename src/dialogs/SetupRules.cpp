/*
 * Turns what the operator left in the Setup dialog into settings, in two steps. ConfirmSetup
 * checks the entries against the current V and returns either a fault or a complete SetupResult;
 * StoreSetup then writes that result to V. Keeping the steps apart means a fault leaves the stored
 * settings as they were. The RelayList given to ConfirmSetup must be the one the combo box shows,
 * since RelayOf turns the selected entry back into a relay by its position.
 */
#include "dialogs/SetupRules.h"

#include "dialogs/ChannelLists.h"
#include "link/Connection.h"
#include "records/ConfigFile.h"
#include "records/Variables.h"

#include <limits>

namespace {

constexpr char16_t Backspace = 8;
// One past the largest qint32, 2147483648: a number stopped here still reads as too large, and ten
// times it plus 9 fits a qint64.
constexpr qint64 Enough = qint64(std::numeric_limits<qint32>::max()) + 1;

bool Digit(char16_t key)
{
    return key >= u'0' && key <= u'9';
}

template <class T> T Clamped(qint64 value)
{
    // For a qint16, 40000 becomes 32767.
    return T(qBound(qint64(0), value, qint64(std::numeric_limits<T>::max())));
}

} // namespace

bool AddressKey(char16_t key)
{
    return Digit(key) || key == u'.' || key == Backspace;
}

bool NumberKey(char16_t key)
{
    return (key >= 47 && key <= 57) || key == Backspace;
}

qint64 LeadingDigits(const QString& text)
{
    qint64 n = 0;
    for (const QChar c : text) {
        if (!Digit(c.unicode()))
            break;
        n = qMin(n * 10 + (c.unicode() - u'0'), Enough);
    }
    return n;
}

RelayList BuildRelayList(const QVector<QString>& names, int count, qint16 alarmRelay)
{
    RelayList list;
    list.Known = qMax(count, 0);
    list.Texts = ChannelTexts(names, list.Known, &list.NamesShort);
    // With 4 relays known and 9 stored, entries 0 to 4 are taken and the placeholder becomes entry
    // 5, so a confirm can keep relay 9.
    if (alarmRelay != UndefinedChannel && (alarmRelay < 1 || alarmRelay > list.Known)) {
        list.Placeholder = int(list.Texts.size());
        list.PlaceholderRelay = alarmRelay;
        list.Texts << ChannelText(alarmRelay, QString());
    }
    return list;
}

int RelayEntryOf(const RelayList& list, qint16 relay)
{
    if (relay == UndefinedChannel)
        return 0;
    if (list.Placeholder >= 0 && relay == list.PlaceholderRelay)
        return list.Placeholder;
    return relay >= 1 && relay <= list.Known ? relay : 0;
}

qint16 RelayOf(const RelayList& list, int entry)
{
    if (entry < 1 || entry >= list.Texts.size())
        return UndefinedChannel;
    // The placeholder's position is not its relay: in the example of 4 known relays, entry 5 gives
    // 9.
    return entry == list.Placeholder ? list.PlaceholderRelay : qint16(entry);
}

SetupResult ConfirmSetup(const SetupEntries& entries, const RelayList& relays)
{
    SetupResult r;
    r.ServerIP = V.ServerIP;
    if (entries.Address != V.ServerIP) {
        if (!ValidateIPAddress(entries.Address)) {
            r.Fault = SetupFault::Address;
            return r;
        }
        // ValidateIPAddress leaves the address it read in V, so it is fetched right after the
        // call.
        r.ServerIP = V.ParsedIPAddress;
        r.CloseLink = true;
    }
    // Text after the digits is ignored: "80x" gives 80, while an empty box gives 0 and so a fault.
    const qint64 port = LeadingDigits(entries.Port);
    if (port < 1 || port > 65535) {
        r.Fault = SetupFault::Port;
        return r;
    }
    r.ServerPort = qint32(port);
    r.CloseLink = r.CloseLink || r.ServerPort != V.ServerPort;
    r.AlarmRelay = RelayOf(relays, entries.RelayEntry);
    r.MaxLogFileSize = Clamped<qint32>(LeadingDigits(entries.MaxSize));
    r.MaxDisplay = Clamped<qint16>(LeadingDigits(entries.MaxDisplay));
    r.DefaultView = entries.LargeView ? DefaultViewLarge : DefaultViewNormal;
    r.ProgramMode = entries.ShowMonitor ? ProgramModeShow : ProgramModeOutput;
    return r;
}

void StoreSetup(const SetupResult& result)
{
    if (result.Fault != SetupFault::None)
        return;
    V.AlarmRelay = result.AlarmRelay;
    V.MaxLogFileSize = result.MaxLogFileSize;
    V.MaxDisplay = result.MaxDisplay;
    V.ServerIP = result.ServerIP;
    V.ServerPort = result.ServerPort;
    // V already holds the new server when the old link is closed.
    if (result.CloseLink)
        CloseConnection();
    V.DefaultView = result.DefaultView;
    V.ProgramMode = result.ProgramMode;
    V.ConfigChanged = FlagTrue;
}
