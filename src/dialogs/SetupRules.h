#pragma once
// The decisions of the Setup dialog's settings: which keys its text boxes
// take, how its numbers are read, the relay list, and what a confirm stores.

#include "records/Constants.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QVector>

// "0" to "9", "." and Backspace.
bool AddressKey(char16_t key);
// "/" and "0" to "9" (characters 47 to 57) and Backspace.
bool NumberKey(char16_t key);

// The number the text's leading digits make; 0 when it starts with no
// digit. Very long numbers stop growing past every setting's range.
qint64 LeadingDigits(const QString& text);

// The relay list: entry n stands for relay n; a stored relay beyond the
// relays known gets a placeholder entry "[nnnn] " after them.
struct RelayList {
    QStringList Texts;
    int Known = 0;
    int Placeholder = -1; // its entry, -1 when there is none
    qint16 PlaceholderRelay = UndefinedChannel;
    bool NamesShort = false;
};
RelayList BuildRelayList(const QVector<QString>& names, int count, qint16 alarmRelay);
// The entry showing a relay: 0 for 16383.
int RelayEntryOf(const RelayList& list, qint16 relay);
// The relay an entry stands for: 16383 below 1 (Undefined, or none selected).
qint16 RelayOf(const RelayList& list, int entry);

// What the operator left in the settings' controls.
struct SetupEntries {
    int RelayEntry = -1; // -1: the text typed over
    QString MaxSize;
    QString MaxDisplay;
    QString Address;
    QString Port;
    bool LargeView = false;
    bool ShowMonitor = false;
};

enum class SetupFault { None, Address, Port };

// The settings a confirm stores, or the fault that stores nothing.
struct SetupResult {
    SetupFault Fault = SetupFault::None;
    qint16 AlarmRelay = UndefinedChannel;
    qint32 MaxLogFileSize = 0;
    qint16 MaxDisplay = 0;
    QString ServerIP;
    qint32 ServerPort = 0;
    bool CloseLink = false;
    quint8 DefaultView = DefaultViewNormal;
    qint16 ProgramMode = ProgramModeOutput;
};

// Checks the address (only when its text differs from ServerIP) and then
// the port, against the settings as they stand.
SetupResult ConfirmSetup(const SetupEntries& entries, const RelayList& relays);
// Stores a result without fault, closes the link when the server changed
// and sets ConfigChanged.
void StoreSetup(const SetupResult& result);
