#pragma once
// The lamp rules of the monitored outputs and the loss-alarm relay they
// drive. The rules keep each output's colour in its RuleColour; the window
// paints it.

#include <QtGlobal>
#include <QVector>

struct StatusPass {
    bool Ran = false;          // false while the silence-detect requests are outstanding
    QVector<qint16> Changed;   // outputs whose RuleColour changed
};

// Colours every monitored output by the first rule that applies, then
// latches the alarm relay for a new alarm and releases it when nothing is
// left in alarm.
StatusPass DecideOutputStatus();
