#pragma once
// What the pool picker decides: its row texts, the counters, and the pool
// that its Ok puts in place of the old one.

#include "records/Variables.h"

#include <QString>
#include <QVector>

// "Ch." and the output's number from 1, "0000".
QString ChannelKey(qint16 Output);
// The output's name, " (", its key, ")".
QString PoolRowText(qint16 Output);

// The pool's outputs as the picker lists them: in pool order, each output
// once. Names the outputs beyond the switcher's in beyond.
QVector<qint16> ListedPool(QVector<qint16>* beyond = nullptr);

// Pool outputs that the on-air shows need now: one for each show's
// downlink and one for each of its studio sources. Bad entries of the
// on-air list are logged at Location and not counted.
int RequiredMonitors(const QString& Location);

// The pool of these outputs, in this order. An output already in the pool
// keeps the state of its entry (of the entry in use, when two name it);
// another is free.
QVector<SilenceOutRecord> NewPool(const QVector<qint16>& Outputs);

// On-air shows that monitor on an output the new pool no longer holds.
QVector<qint16> ShowsLosingOutputs(const QVector<qint16>& Outputs);

// Ok: the shows that lose an output are taken off the air first (their
// monitors freed), then the pool and SilenceOutTable are replaced, and
// PoolChanged is set.
void ReplacePool(const QVector<qint16>& Outputs);
