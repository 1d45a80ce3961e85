// Feeds arbitrary bytes to the events reader as the content of ZALEvents.dat.

#include "FileFuzz.h"
#include "records/EventsFile.h"

#include <cstddef>
#include <cstdint>

namespace {

OutputRecord Configured(qint16 eventCount, qsizetype entries)
{
    OutputRecord o;
    o.Dest = 1;
    o.EventCount = eventCount;
    o.Events = QVector<EventRecord>(entries);
    return o;
}

// Four outputs as the configuration leaves them: counts that agree with the
// file or not, and one output without any entry.
void SetUp()
{
    FileFuzz::Fresh();
    V.Outputs = { Configured(2, 2), Configured(0, 1), Configured(5, 5), Configured(0, 0) };
    V.OutputCount = 4;
    V.DisplaysLoaded = 1;
}

// Every used event lies within its output's entries, in time order.
void Check()
{
    for (const OutputRecord& o : V.Outputs) {
        if (o.EventCount < 0 || o.EventCount > o.Events.size() || o.Events.isEmpty())
            std::abort();
        for (qint16 j = 1; j < o.EventCount; ++j)
            if (o.Events[j - 1].Time > o.Events[j].Time)
                std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    FileFuzz::ReadBackStable(
        input, SetUp,
        [](const QByteArray& bytes) {
            ReadEventsBytes(bytes);
            Check();
        },
        EventsFileBytes);
    return 0;
}
