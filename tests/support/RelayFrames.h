#pragma once
// The frames that latch and release switcher relay 2, the alarm relay the
// tests set up.

#include "support/TestEnv.h"

#include <QByteArray>

inline const QByteArray LatchRelay2 = Hex("FE 44 00 00 00 01 00 45 FF");
inline const QByteArray ReleaseRelay2 = Hex("FE 40 00 00 00 01 00 41 FF");
