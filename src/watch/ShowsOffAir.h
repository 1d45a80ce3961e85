#pragma once
// Taking an on-air show off the on-air list when what its monitors rely on
// changes under it.

#include <QtGlobal>

// Frees every monitor of show iShow (clearing its pool outputs on the
// wire) and takes it off the on-air list (Active 0, out of ActiveShows), so
// that the next on-air pass sees it go on air and gives it monitors anew.
// The caller asks the window to refit the show panels. A show not on air
// is left alone; false when it was not on air.
bool TakeShowOffAir(qint16 iShow);
