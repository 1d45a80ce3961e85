#pragma once
// What the show silence status window shows of one show and what its take
// sends: the colours of the downlink and of each studio source's left
// channel, the captions of the studio boxes, and the takes of one studio
// source to all of the show's outputs.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QVector>

struct ShowRecord;

struct ShowStatusColours {
    quint32 Downlink = 0;
    QVector<quint32> Studios;   // one per studio source
    QString Bad;                // what could not be read, for the error log; empty when all was read
};

// Takes the states the switcher reports for the monitor outputs of show
// iShow into their pool entries and into the studio channels, and colours
// them: red silent, green audio, light grey for any other state and for a
// channel without a monitor output. The downlink's ShowSilenceState is
// left to the show lamps. Nothing is logged here.
ShowStatusColours FollowShowStatus(qint16 iShow);

// The names of the studio sources' left inputs; "Not specified" for an
// undefined one, and for one beyond the input names (named in Bad).
QStringList StudioCaptions(qint16 iShow, QString* Bad);

// One crosspoint change as sent: destination and source from 1, 16384
// for no source.
struct StudioTake {
    qint16 Dest;
    qint16 Source;
    bool operator==(const StudioTake&) const = default;
};

// Studio source k to every show output: its left, right and cue channels
// to the output's left, right and cue destinations, one output after the
// other. Destinations of 16383 are left out; so are channels missing from
// the show's lists (named in Bad).
QVector<StudioTake> StudioTakes(const ShowRecord& Show, int k, QString* Bad);

// Sends the takes of studio source k of show iShow at level 4. A show or a
// studio source that is not there, or a channel missing from its list, is
// logged as "Error sending show source change"; what can be sent is sent.
void TakeStudio(qint16 iShow, int k);
