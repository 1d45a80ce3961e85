#pragma once
// The show editor's OK: the edited shows become the live list while the
// live run-time state (on air, alarm, monitor outputs) stays with the
// shows it belongs to.

#include <QtGlobal>
#include <QVector>

struct ShowRecord;

// True when the edit changes what the show's silence monitors carry or how
// their detectors are set: downlink, studio sources (left channels),
// threshold, detect or return time.
bool MonitorSettingsChanged(const ShowRecord& Live, const ShowRecord& Edited);

// Makes Edited (Origin[n]: the index in Shows that entry n came from,
// 16383 for an added show) the live list and sets ShowCount.
//
// Every show that was removed, or whose monitor settings changed, gives its
// pool outputs back first and leaves the on-air list, so that the next
// on-air pass creates its monitors anew; every other surviving show keeps
// its run-time state. ActiveShows and the pool entries follow the shows to
// their new indices, and the window is asked to fit the show panels.
// The shows file is not written here.
void CommitShows(const QVector<ShowRecord>& Edited, const QVector<qint16>& Origin);
