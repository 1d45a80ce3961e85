#pragma once
// What the channel-set editor decides: a show's left, right and cue
// channel triples (its show outputs or its studio sources), their row
// texts, and the edits of the triples in the working copy.

#include "records/Variables.h"

#include <QMetaType>
#include <QString>
#include <QVector>

struct ChannelTriple {
    qint16 Left = UndefinedChannel;
    qint16 Right = UndefinedChannel;
    qint16 Cue = UndefinedChannel;
    qint16& operator[](int side) { return side == 0 ? Left : side == 1 ? Right : Cue; }
    qint16 operator[](int side) const { return side == 0 ? Left : side == 1 ? Right : Cue; }
    bool operator==(const ChannelTriple&) const = default;
};

// What a row of the editor's list keeps: the entry it shows and its channels.
struct ChannelRow {
    int Entry = 0;
    ChannelTriple Channels;
};
Q_DECLARE_METATYPE(ChannelRow)

// The channels a mode lists: its names and their count.
struct ChannelTable {
    const QVector<QString>* Alphas;
    qint16 Count;
};
// Mode 1 show outputs, otherwise studio sources.
ChannelTable ChannelsOf(qint16 Mode);

// "name(nnnn)" with the number from 1, or "Not Defined(16383)".
QString ChannelPart(qint16 Channel, const ChannelTable& Table);
// The three parts joined by ",  ".
QString ChannelSetRowText(const ChannelTriple& t, qint16 Mode);

// TempShows(CurrentShow) when it exists and the mode is 1 or 2; else none.
ShowRecord* ChannelSetShow(qint16 Mode);

// Entries of the mode that the show's arrays hold; a count beyond them
// is cut to what they hold.
int EntriesHeld(const ShowRecord& Show, qint16 Mode);
// Entry k, which must be held by all three arrays.
ChannelTriple EntryOf(const ShowRecord& Show, qint16 Mode, int k);
// A count beyond the arrays, or a listed channel beyond the mode's table.
bool BeyondTables(const ShowRecord& Show, qint16 Mode);
// Any index of all three arrays, also the unused entry of an empty list.
bool EntryExists(const ShowRecord& Show, qint16 Mode, int k);
void SetChannel(ShowRecord& Show, qint16 Mode, int k, int Side, qint16 Channel);

// A new entry of three undefined channels at the end; its index.
int AddEntry(ShowRecord& Show, qint16 Mode);
// Entry k removed, the later ones moved down.
void RemoveEntry(ShowRecord& Show, qint16 Mode, int k);
// The entries replaced by these. Studio channels keep their other fields;
// new ones hold no monitor output.
void StoreEntries(ShowRecord& Show, qint16 Mode, const QVector<ChannelTriple>& Entries);
