/*
 * Hands log lines to a check that aborts on any character below 0x20, from static initialisation
 * on, so a fuzz run stops at a split line.
 */
#include "MemoryLogs.h"
#include "records/Logs.h"

#include <QString>
#include <algorithm>
#include <cstdlib>

namespace {

void keep(const QString&, const QString& line)
{
    const auto isControl = [](QChar c) { return c.unicode() < 0x20; };
    if (std::any_of(line.cbegin(), line.cend(), isControl))
        std::abort(); // one event is one line
}

const bool installed = [] {
    MemoryLogs::Install();
    return true;
}();

} // namespace

namespace MemoryLogs {

void Install()
{
    SendLogLinesTo(keep);
}

} // namespace MemoryLogs
