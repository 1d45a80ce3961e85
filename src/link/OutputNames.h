#pragma once
// Names of monitored outputs as the operator log lines write them.

#include "records/Variables.h"

#include <QString>

// n in "0000" form (wider numbers keep all their digits).
QString Format0000(int n);
// The name the output's display option chooses: its destination name, the
// name of the input routed to it, or its custom label. "Uknown" when the
// output or the routed input lies beyond its name table, "-Off-" when
// nothing is routed, as the panel shows them.
QString OutputDisplayName(const OutputRecord& Output);
// The name, then " [", Dest in "0000" form and "]".
QString OutputLogName(const OutputRecord& Output);
