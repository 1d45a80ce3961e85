#include "MemoryLogs.h"
#include "records/Logs.h"

#include <QString>
#include <algorithm>
#include <cstdlib>

namespace {

qint64 lines = 0;

void keep(const QString&, const QString& line)
{
    const auto isControl = [](QChar c) { return c.unicode() < 0x20; };
    if (std::any_of(line.cbegin(), line.cend(), isControl))
        std::abort(); // one event is one line
    ++lines;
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

qint64 Lines()
{
    return lines;
}

} // namespace MemoryLogs
